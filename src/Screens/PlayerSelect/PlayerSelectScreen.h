// The character selection before every arcade match: one or two players each choose a
// character on the grid, a skill, a level and (in Versus) a stance, and a player facing
// the computer also chooses the computer's level. Once everyone is ready it shows the
// VS display of both characters (not for the one-board modes nor two-board Practice),
// covers the picture with a block fade and builds the match: the arena and, directly
// above it, the mode screen of its GameMode. A story boss stage uses it only for the VS
// display (setStoryVS) and builds its battle itself, told through its stage link.
//
// Each player moves through the steps of a PlayerChoice; the odd steps are the short
// changes a choice shows (a portrait flashing in, a tab sliding) during which keys do
// nothing. Keys act on a fresh press only: S and A accept and go back for player 1, End
// and Delete for player 2, who steers with the keypad.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "Drawing/Owned.h"
#include "Screens/PlayerSelect/CharacterGrid.h"
#include "Screens/Screen.h"

class StageLink;

// Where a player is in the choice.
enum : int32_t {
  CHOICE_CHARACTER = 0,
  CHOICE_CHARACTER_FLASH = 1,  // the portrait flashes in after a move (10 frames)
  CHOICE_SKILL = 2,
  CHOICE_SKILL_CHANGE = 3,  // 3 frames
  CHOICE_STANCE = 4,
  CHOICE_STANCE_CHANGE = 5,  // 2 frames
  CHOICE_LEVEL = 6,
  CHOICE_LEVEL_CHANGE = 7,  // 2 frames
  CHOICE_CPU_LEVEL = 8,     // player 1 against the computer only
  CHOICE_CPU_LEVEL_CHANGE = 9,  // until the face has turned
  CHOICE_READY = 10,
};

struct PlayerChoice {
  int32_t step;
  int32_t slot;  // the cursor on the grid, 0 to 6
  int32_t skill;
  int32_t prevSkill;  // the skill before the last change, which the change shows
  int32_t stance;
  int32_t prevLevel;
  int32_t level;
  int32_t stepTimer;  // frames in a changing step
};

class PlayerSelectScreen : public Screen {
 public:
  PlayerSelectScreen(int mode, bool twoPlayers, bool stanceSelect, bool vsCPU);

  // A story boss stage's VS display: player 1 as the heroine against `opponent` (a
  // CharacterId), no choice, the fade after the display, then the story's link is told
  // to build the battle.
  void setStoryVS(int stage, int opponent, StageLink* link);

  void start() override;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;
  bool useGlobalBackground() override;

  void key_p1_up();
  void key_p1_down();
  void key_p1_left();
  void key_p1_right();
  void key_p1_ok();
  void key_p1_cancel();
  void key_p2_up();
  void key_p2_down();
  void key_p2_left();
  void key_p2_right();
  void key_p2_ok();
  void key_p2_cancel();

  // The computer's side: player 1's skill and stance, Normal, and any ordinary
  // character but player 1's.
  void chooseRandomAI();
  // Under the covering fade: the story stage builds its battle, or the arena and the
  // mode screen of the chosen match go in place of this screen.
  void gotoGameScreen();

  // The animations that the drawing shows move on: the title banner, the skill arrows
  // and the turning computer face, whose end closes the level change.
  void advancePictures();

  PlayerChoice& choice(int player) { return player == 0 ? player1 : player2; }

  int32_t introDelay;  // frames before the title banner starts
  int32_t storyStage;  // the story stage whose boss battle follows; 0 for an arcade match
  StageLink* stageLink;  // the story's, told when the battle is to be built; not owned

  // Pictures. Those of the second player's cursor and of the computer's side are loaded
  // only when the match has them.
  OwnedSurface background;
  OwnedSurface portrait[GRID_SLOTS];
  OwnedSurface portraitRight[GRID_SLOTS];  // player 2's form, facing left
  OwnedPalette portraitPalette[GRID_SLOTS];
  OwnedSurface cursor1P;
  OwnedPalette cursor1PPalette;
  OwnedSurface cursor2P;
  OwnedPalette cursor2PPalette;
  OwnedSurface gridPicture;
  OwnedSurface nameTag[GRID_SLOTS];
  OwnedSurface gameLogo[GRID_SLOTS];
  OwnedSurface skillTitle;
  OwnedSurface stanceTitle;
  OwnedSurface levelTitle;
  OwnedPalette stancePalette;  // of the shared stance strip
  OwnedSurface skillSpecs[3];
  OwnedSurface skillTabs[3];
  OwnedPalette skillTabsPalette[3];
  OwnedAnimation animSkillArrows;  // counter slot 0 for player 1, 1 for player 2
  OwnedSurface questionMark;
  OwnedPalette questionMarkPalette;
  OwnedSurface levelTabs[3];
  OwnedSurface levelInfo[3];
  OwnedSurface cpuPanel;
  OwnedSurface cpuFace[7];
  OwnedSurface cpuTag[7];
  OwnedAnimation animFaceTurn;
  OwnedAnimation animFaceTurnBack;
  OwnedSurface star;
  OwnedSurface starsBar;
  OwnedSurface topBar;  // in place of the stars at the highest level
  OwnedSurface hiddenFrame;

  int32_t hiddenProgress[2];  // presses of the hidden sequence made in order, per player
  int32_t mode;               // the GameMode of the match to build
  uint8_t twoPlayers;
  uint8_t stanceSelect;
  int32_t phase;  // 0 intro, 1 choosing, 2 VS display
  int32_t phaseFrame;
  uint8_t vsCPU;
  PlayerChoice player1;
  int32_t cpuLevel;  // 0 to 6; 6 is the computer opponent's fastest setting
  int32_t cpuRightPresses;  // presses of right at level 5 toward level 6
  uint8_t cpuTurnUp;
  uint8_t cpuTurnDown;
  PlayerChoice player2;  // without two players, the computer's side
  bool goCovered;    // set by the block fade: build the match
  bool backCovered;  // set by the slice fade: back to the main menu

 private:
  void direction(int player, GridDirection d);
  void moveOnGrid(int player, GridDirection d);
  void accept(int player);
  void cancel(int player);
  void changeCpuLevel(GridDirection d);
  void countStepTimer(PlayerChoice& c);
  // Moves on once every player is ready (to the VS display, or the computer's side
  // chosen); true while the block fade that ends the choice is due.
  bool fadeDue();
  // The other player's cursor, which a move keeps clear of; -1 with one player.
  int otherSlot(int player) const;

  void drawSide(SDL_Surface* target, int player);
  void drawSkillPanel(SDL_Surface* target, const PlayerChoice& c, int column, int arrowSlot);
  void drawLevelPanel(SDL_Surface* target, const PlayerChoice& c, int column);
  void drawStancePanel(SDL_Surface* target, const PlayerChoice& c, int column);
  void drawCpuPanel(SDL_Surface* target);
  void drawCursors(SDL_Surface* target);
  void drawVS(SDL_Surface* target);
  // A portrait flashing in from its screen edge at flash frame k (10: at rest).
  void drawSlideIn(SDL_Surface* target, int player, int k);
};
