// The screens of a running story stage: the launchers that build a stage's match (or a
// boss battle's character selection) under the map's covering transition, and the
// routines that end a stage, each of which takes its screens away again and tells the
// map how the stage went. The match screens are taken away by identity (the arena, its
// mode screen, a pause screen over them) and forgotten once gone.
#pragma once

class Screen;
class ScreenManager;
class StoryModeScreen;
class GameScreen;
class SinglePlayerScreen;
class TwoPlayerScreen;
struct StageResult;

// The manager and the map of the running story; NULL outside story mode.
extern ScreenManager* screen_manager;
extern StoryModeScreen* storyModeScreen;
// The screens of the running match; NULL whenever they are gone.
extern GameScreen* gs;
extern SinglePlayerScreen* spp;
extern TwoPlayerScreen* tpp;
// The pause menu's way back to the map: its own transition, kept apart from the screens
// it covers while it runs; NULL otherwise.
extern Screen* backToMapCover;

// The map's first frame: keeps the manager and the map, and starts with no stage.
void StoryManagerInit(ScreenManager* manager, StoryModeScreen* map);
// The pointers above NULL, as at program start.
void resetStageScreens();

// The heroine plays every story match; its boards stay hidden for this many frames.
const int CHARACTER_HEROINE = 4;
const int BOARDS_HIDDEN_FRAMES = 14;

// A one-board rule stage of the heroine on the running stage's world; skill and level
// default to Beginner, Normal.
int stage_Init_SinglePlayerScreen();
int stage_Init_SinglePlayerScreen(int skill);
int stage_Init_SinglePlayerScreen(int skill, int level);
// The character selection of a boss battle, straight to its versus display.
int stage_VS(int stage, int opponent);

// The End of the rule stages, polled every frame once the stage is cleared: once board 0
// has settled it pushes the result window (which pays the points) and keeps a better
// rank; once the window covers the picture it hands the map the result code and answers
// STAGE_MATCH_OVER: the match is then to be taken away (removeMatchScreens).
int stage_End();
// A won minigame of a story stage.
int stage_End_Minigame();
// The end of a minigame stage that was lost, or quit from the game's pause, once the
// game's covering transition has covered the screen; each removes the game and the game
// center under the transition.
int stage_End_Minigame_Lose();
int stage_End_Minigame_Quit();
// A lost one-board stage, once its covering transition has covered the picture.
int stage_End_Single_Lose();
// The pause menu's way back to the map, polled every frame once chosen: covers the
// picture, then takes the pause screen and the match away; nothing is recorded.
int stage_BackToMap();

// Shared by the ends of every kind of stage: takes the running match's screens away by
// identity; puts the map back into map mode, shown, in `mapState`, its counter restarted;
// after a won stage, back in its idle state with the stage's result to record.
void removeMatchScreens();
void returnToMap(int mapState);
void returnWithResult(const StageResult& result);
