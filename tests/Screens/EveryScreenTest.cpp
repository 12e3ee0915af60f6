// Every screen of the game, walked the same way: 30 frames without input, with the
// archive and without it, drawn and not drawn. Nothing may crash, every surface and
// counted allocation a screen made must be gone once it is removed, and a run without
// pictures must leave the same state as a drawn one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "Data/Globals.h"
#include "Dmalloc.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/BlockAnimation.h"
#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "FrameRateControl.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/FileSelection/FileSelectionScreen.h"
#include "Screens/Game/GameOverScreen.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/PuzzleScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Game/YouWinScreen.h"
#include "Screens/Logo/IntroScreen.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/MakingOf/MakingOfScreen.h"
#include "Screens/Menu/ConfigScreen.h"
#include "Screens/Menu/CreditsScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/MenuBackgroundScreen.h"
#include "Screens/Menu/OptionsDCScreen.h"
#include "Screens/Menu/OptionsScreen.h"
#include "Screens/Menu/OptionsScreenPC.h"
#include "Screens/Menu/SingleColorScreen.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/Minigames/DGPetScreen.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Screens/Minigames/RacerScreen.h"
#include "Screens/Minigames/ReraFreefallScreen.h"
#include "Screens/Minigames/RuziScreen.h"
#include "Screens/Minigames/SamuraiScreen.h"
#include "Screens/Minigames/SimonSaysScreen.h"
#include "Screens/Museum/MuseumScreen.h"
#include "Screens/Shop/ShopScreen.h"
#include "Screens/PlayerSelect/PlayerSelectScreen.h"
#include "Screens/Screen.h"
#include "Screens/Startup/LanguageScreen.h"
#include "Screens/Startup/StartupLogosScreen.h"
#include "Screens/Stats/StatsScreen.h"
#include "Screens/Story/StoryBlockFade.h"
#include "Screens/Story/StoryCutScene.h"
#include "Screens/Story/StoryHelpScreen.h"
#include "Screens/Story/StoryImages.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Screens/Story/StoryPictures.h"
#include "Screens/Story/StoryStageLink.h"
#include "Screens/Tutorial/MenuLayer.h"
#include "Screens/Tutorial/TutorialDemoScreen.h"
#include "Story/StoryStages.h"
#include "support/ManagerFixture.h"
#include "support/SharedState.h"
#include "support/TestPaths.h"

namespace {

// One screen of the walk: how to make it, and the fields of its own that its frames may
// change, written out so that two runs can be compared (none when left empty).
struct ScreenEntry {
  const char* name;
  std::function<Screen*()> make;
  std::function<std::string(Screen*)> fields;
};

// The fields of a screen of type S, written out by `show` as "a b c".
template <typename S>
std::function<std::string(Screen*)> fieldsOf(std::function<void(S*, std::ostream&)> show) {
  return [show](Screen* s) {
    std::ostringstream out;
    show(static_cast<S*>(s), out);
    return out.str();
  };
}

// The flag a covering transition sets at its covered moment; no owner reads it here.
bool covered = false;

// The arena of a one-board match as its mode screen sets it up, playing on its own.
GameScreen* arena() {
  auto* s = new GameScreen();
  s->SetCharacters(CHARACTER_VAZ, 36, 180, false);
  s->InitPuzzle(1);
  initPuzzleBoard(&s->board[0], 0, 96, 40, 1, 11, 0, 8, 3, 6, true, SKILL_BEGINNER, LEVEL_NORMAL, 2, true);
  s->SetCursor(0, true);
  s->autoPress = 1;
  return s;
}

// The tutorial from the main menu: its arena goes in below it, as the menu builds them.
TutorialDemoScreen* tutorial() {
  auto* arena = new GameScreen();
  globalScreenManager->addScreen(arena);
  return new TutorialDemoScreen(arena, -1);
}

// Puzzle Mode over the arena the main menu makes for it; the arena goes on first.
PuzzleScreen* puzzleMode() {
  auto* arena = new GameScreen();
  globalScreenManager->addScreen(arena);
  return new PuzzleScreen(arena, CHARACTER_VAZ);
}

// The pause over the arena of a one-board match, as the one-board screen pushes it.
PauseScreen* pauseOverArena() {
  GameScreen* match = arena();
  globalScreenManager->addScreen(match);
  return new PauseScreen(match);
}

std::function<std::string(Screen*)> selectionFields() {
  return fieldsOf<PlayerSelectScreen>([](PlayerSelectScreen* s, std::ostream& o) {
    o << s->introDelay << ' ' << s->phase << ' ' << s->phaseFrame << ' ' << s->player1.step << ' '
      << s->player1.stepTimer << ' ' << s->player2.step << ' ' << animPlayerSelect.counter[0];
  });
}

// A two-board match as the character selection builds it: the arena pushed first, then
// its mode screen, the walked one.
Screen* twoBoardMatch(bool versus, bool p2Cpu) {
  auto* arena = new GameScreen();
  globalScreenManager->addScreen(arena);
  return new TwoPlayerScreen(arena, CHARACTER_VAZ, SKILL_EXPERT, LEVEL_NORMAL, 2, CHARACTER_KEPH, SKILL_BEGINNER,
                             LEVEL_HARD, 0, false, false, versus, false, p2Cpu);
}

void showTwoBoardMatch(TwoPlayerScreen* s, std::ostream& o) {
  const GameScreen* g = s->gameScreen;
  o << s->phase << ' ' << s->round << ' ' << g->frame << ' ' << int(g->frameFrozen) << ' ' << int(g->cursorHidden);
  for (const PuzzleBoard& b : g->board) {
    o << " | " << b.score << ' ' << b.cursorCol << ' ' << b.cursorRow << ' ' << b.cursorEnabled << ' ' << b.rowEnd;
    for (int r = 0; r < BOARD_ROWS; r++)
      for (int c = 0; c < BOARD_COLS; c++) o << ' ' << b.kind[r][c] << ':' << b.state[r][c];
  }
}

// A one-board match: the arena pushed first, then its mode screen as the walk pushes it;
// in a story stage with a title wider than its ticker's box.
SinglePlayerScreen* onePlayer(bool story) {
  auto* match = new GameScreen();
  globalScreenManager->addScreen(match);
  auto* s = new SinglePlayerScreen(match, SKILL_BEGINNER, LEVEL_NORMAL, CHARACTER_VAZ, !story, story);
  if (story) {
    storyStages[0].title = "A stage title that runs past the ticker";
    STAGE_iCurrent = 0;
    sm_stage_clear = 101;
    match->timeLimit = 0;
    s->practice = 1;
    s->timeBattle = 0;
    match->story = 1;
    match->stageLink = storyStageLink();
    match->hideBoardsCountdown = 14;
  }
  return s;
}

const auto onePlayerFields = fieldsOf<SinglePlayerScreen>([](SinglePlayerScreen* s, std::ostream& o) {
  const PuzzleBoard& b = s->gameScreen->board[0];
  o << s->phase << ' ' << int(s->paused) << ' ' << s->tickerCounter << ' ' << int(s->helpShown) << ' '
    << s->gameScreen->frame << ' ' << s->gameScreen->shownScore[0] << ' ' << b.score << ' ' << b.cursorRow << ' '
    << b.cursorCol << ' ' << s->gameScreen->levelUpNotice << ' ' << s->gameScreen->cursorHidden;
});

// A game on the handheld as the game center starts it: the menu goes on first.
template <typename Game, typename... Args>
Screen* handheldGame(Args... args) {
  auto* menu = new MinigameMenuScreen();
  globalScreenManager->addScreen(menu);
  return new Game(menu, args...);
}

MenuBackgroundScreen* menuBackground() {
  auto* s = new MenuBackgroundScreen;
  s->tile.reset(CreateBuffer(16, 16));
  return s;
}

// Every screen the game has. A new screen joins with one entry: its name, how to make
// it as its callers do, and a fieldsOf hook that writes out its own fields (or nullptr).
const ScreenEntry kEveryScreen[] = {
    {"BlockFade", [] { return new BlockFade(&covered, true); },
     fieldsOf<BlockFade>([](BlockFade* s, std::ostream& o) { o << s->counter << ' ' << s->phase << ' ' << covered; })},
    {"ConfigScreen", [] { return new ConfigScreen(); },
     fieldsOf<ConfigScreen>([](ConfigScreen* s, std::ostream& o) { o << s->setupStep << ' ' << s->fadeAlpha; })},
    {"CreditsScreen", [] { return new CreditsScreen(); },
     fieldsOf<CreditsScreen>([](CreditsScreen* s, std::ostream& o) { o << s->frame << ' ' << s->covered; })},
    {"FileSelectionScreen", [] { return new FileSelectionScreen(); },
     fieldsOf<FileSelectionScreen>([](FileSelectionScreen* s, std::ostream& o) {
       o << s->active << ' ' << s->fadeStep << ' ' << s->pressed << ' ' << s->length;
     })},
    {"GameOverScreen", [] { return new GameOverScreen(1); },
     fieldsOf<GameOverScreen>([](GameOverScreen* s, std::ostream& o) { o << s->fade << ' ' << s->selection; })},
    {"GameScreen", arena, fieldsOf<GameScreen>([](GameScreen* s, std::ostream& o) {
       const PuzzleBoard& b = s->board[0];
       o << s->frame << ' ' << b.score << ' ' << b.cursorCol << ' ' << b.cursorRow << ' ' << b.settled << ' '
         << b.autoGauge << ' ' << b.pressHP << ' ' << s->character[0]->curAnim;
       for (int r = 0; r < BOARD_ROWS; r++)
         for (int c = 0; c < BOARD_COLS; c++) o << ' ' << b.kind[r][c] << ':' << b.state[r][c];
     })},
    {"IntroScreen", [] { return new IntroScreen(); },
     fieldsOf<IntroScreen>([](IntroScreen* s, std::ostream& o) {
       const IntroScreen::Frame& f = s->state;
       o << f.scene << ' ' << f.sceneFrame << ' ' << f.treeAlpha;
       for (const AnimationEX* a : {&f.a.aex1_Back, &f.a.aex1_Vaz1, &f.a.aex1_Vaz2, &f.a.aex1_Vaz3})
         o << ' ' << a->curFrame[0] << ' ' << a->ticksLeft[0] << ' ' << a->ended[0];
     })},
    {"LanguageScreen", [] { return new LanguageScreen(false); },
     fieldsOf<LanguageScreen>([](LanguageScreen* s, std::ostream& o) {
       o << s->confirmed << ' ' << s->row << ' ' << s->coverAlpha << ' ' << s->cursor->counter[0];
     })},
    {"LogoScreen", [] { return new LogoScreen(10, 10); },
     fieldsOf<LogoScreen>([](LogoScreen* s, std::ostream& o) {
       o << s->startDelay << ' ' << s->logoFrame << ' ' << s->flashAlpha << ' ' << s->sloganAlpha << ' '
         << s->clearPending << s->musicPending << s->stillsShown;
       for (AnimationEX* a : {s->aexLogo1.get(), s->aexLogo2.get(), s->aexLogo3.get()})
         o << ' ' << a->curFrame[0] << ' ' << a->ticksLeft[0] << ' ' << a->ended[0];
     })},
    // Without an entry delay its 30 frames reach the wheel at rest.
    {"MainMenuScreen2", [] { return new MainMenuScreen2(); },
     fieldsOf<MainMenuScreen2>([](MainMenuScreen2* s, std::ostream& o) {
       o << s->entryDelay << ' ' << MainMenuScreen2::mode << ' ' << MainMenuScreen2::step << ' '
         << MainMenuScreen2::wait_time << ' ' << MainMenuScreen2::backX << ' ' << MainMenuScreen2::backY << ' '
         << s->animArrowLeft->counter[0] << ' ' << s->emblem->curFrame[0];
     })},
    {"MakingOfScreen", [] { return new MakingOfScreen(); },
     fieldsOf<MakingOfScreen>([](MakingOfScreen* s, std::ostream& o) {
       o << s->state << ' ' << s->step << ' ' << s->list.firstRow << ' ' << s->list.selected << ' '
         << s->slides.target << ' ' << s->logo.counter << ' ' << s->marks.up << ' ' << s->exiting << ' '
         << s->slides.tabL->counter[0];
     })},
    {"MinigameMenuScreen", [] { return new MinigameMenuScreen(); },
     fieldsOf<MinigameMenuScreen>([](MinigameMenuScreen* s, std::ostream& o) {
       o << s->menuState << ' ' << s->stateFrame << ' ' << s->column << ' ' << s->row << ' ' << s->option << ' '
         << s->windowAlpha << ' ' << s->quitAlpha << ' ' << s->animMofTabL->counter[0] << ' '
         << s->MinigameSnapDisabled->counter[0] << ' ' << s->animMiniCursor->counter[0];
     })},
    // The story's preset: the how-to-play pages open at once.
    {"MinigameMenuScreenStory",
     [] {
       auto* s = new MinigameMenuScreen();
       s->menuState = 10;
       s->stateFrame = 10;
       s->story = true;
       s->column = 1;
       s->row = 1;
       return s;
     },
     fieldsOf<MinigameMenuScreen>([](MinigameMenuScreen* s, std::ostream& o) {
       o << s->menuState << ' ' << s->stateFrame << ' ' << s->page << ' ' << s->windowAlpha << ' ' << s->pageAlpha[0]
         << ' ' << s->tabRightAlpha << ' ' << s->tabLeftAlpha;
     })},
    {"RacerScreen", [] { return handheldGame<RacerScreen>(1, 1, false, false, 0); },
     fieldsOf<RacerScreen>([](RacerScreen* s, std::ostream& o) {
       o << s->phase[0] << ' ' << s->frameCount[0] << ' ' << s->miniReady.tick << ' ' << s->miniGo.tick << ' '
         << s->run.progress << ' ' << s->run.carState << ' ' << s->roadTick << ' ' << s->carTick << ' '
         << s->fadeAlpha << ' ' << s->menu->menuState;
     })},
    {"DGPetScreen", [] { return handheldGame<DGPetScreen>(1, 2, true, false, 0); },
     fieldsOf<DGPetScreen>([](DGPetScreen* s, std::ostream& o) {
       o << s->phase[0] << ' ' << s->frameCount[0] << ' ' << s->readyPose.tick << ' ' << s->miniReady.tick << ' '
         << s->miniGo.tick << ' ' << s->run.progress << ' ' << s->run.morph << ' ' << s->run.form << ' '
         << s->rotateTick << ' ' << s->fadeAlpha << ' ' << s->menu->menuState;
     })},
    {"SamuraiScreen", [] { return handheldGame<SamuraiScreen>(1, false, 0, false); },
     fieldsOf<SamuraiScreen>([](SamuraiScreen* s, std::ostream& o) {
       o << s->phase[0] << ' ' << s->frameCount[0] << ' ' << s->duel << ' ' << s->meter.gauge << ' '
         << s->meter.gaugeHold << ' ' << s->meter.gaugeFlash << ' ' << s->windX << ' ' << s->whiteAlpha << ' '
         << s->blackAlpha << ' ' << s->showForeground << ' ' << s->menu->menuState;
     })},
    {"SimonSaysScreen", [] { return handheldGame<SimonSaysScreen>(1, 0, false, false, 0); },
     fieldsOf<SimonSaysScreen>([](SimonSaysScreen* s, std::ostream& o) {
       o << s->phase[0] << ' ' << s->frameCount[0] << ' ' << s->miniReady.tick << ' ' << s->miniGo.tick << ' '
         << s->run.sequenceIndex << ' ' << s->run.shineTick << ' ' << s->shown.lit << ' ' << s->fadeAlpha << ' '
         << s->menu->menuState;
     })},
    {"ReraFreefallScreen", [] { return handheldGame<ReraFreefallScreen>(1, 2, false, false, 0); },
     fieldsOf<ReraFreefallScreen>([](ReraFreefallScreen* s, std::ostream& o) {
       o << s->phase[0] << ' ' << s->frameCount[0] << ' ' << s->launcherPicture << ' ' << s->throw_.drift << ' '
         << s->throw_.pointerX << ' ' << s->sceneFrame << ' ' << s->fadeAlpha << ' ' << s->menu->menuState;
     })},
    {"RuziScreen", [] { return handheldGame<RuziScreen>(1, 1, true); },
     fieldsOf<RuziScreen>([](RuziScreen* s, std::ostream& o) {
       o << s->phase[0] << ' ' << s->frameCount[0] << ' ' << s->miniReady.tick << ' ' << s->miniGo.tick << ' '
         << s->game.timer << ' ' << s->game.roomIndex << ' ' << s->game.whiteAlpha << ' ' << s->game.blackAlpha
         << ' ' << s->menu->menuState;
     })},
    {"MuseumScreen", [] { return new MuseumScreen(nullptr); },
     fieldsOf<MuseumScreen>([](MuseumScreen* s, std::ostream& o) {
       o << s->state << ' ' << s->step << ' ' << s->list.firstRow << ' ' << s->list.selected << ' ' << s->tab << ' '
         << s->slides.target << ' ' << s->frames << ' ' << s->marks.up << ' ' << s->animArrowLeft->counter[0];
     })},
    {"MenuBackgroundScreen", menuBackground,
     fieldsOf<MenuBackgroundScreen>([](MenuBackgroundScreen* s, std::ostream& o) { o << s->phase; })},
    {"OptionsDCScreen", [] { return new OptionsDCScreen(1); },
     fieldsOf<OptionsDCScreen>([](OptionsDCScreen* s, std::ostream& o) { o << s->item << ' ' << animCursor.counter[0]; })},
    {"OptionsScreen", [] { return new OptionsScreen(); },
     fieldsOf<OptionsScreen>([](OptionsScreen* s, std::ostream& o) {
       o << s->item << ' ' << s->clock << ' ' << s->colourCorrection << ' ' << s->eraseAlpha << ' '
         << animCursor.counter[0];
     })},
    {"OptionsScreenPC", [] { return new OptionsScreenPC(); },
     fieldsOf<OptionsScreenPC>([](OptionsScreenPC* s, std::ostream& o) {
       o << s->item << ' ' << s->joyPlayer << ' ' << s->eraseWindow << ' ' << s->eraseAlpha << ' ' << s->captureState
         << ' ' << s->gamepadAlpha << ' ' << s->hintCounter << ' ' << s->frameCounter << ' ' << animCursor.counter[0];
     })},
    {"PauseScreen", pauseOverArena,
     fieldsOf<PauseScreen>([](PauseScreen* s, std::ostream& o) {
       o << s->fade << ' ' << s->selection << ' ' << int(s->gameScreen->paused) << ' ' << animPause.counter[0];
     })},
    {"PlayerSelectScreen", [] { return new PlayerSelectScreen(1, false, false, false); }, selectionFields()},
    {"PlayerSelectScreenTwoPlayers", [] { return new PlayerSelectScreen(14, true, true, false); },
     selectionFields()},
    {"PlayerSelectScreenAgainstTheComputer", [] { return new PlayerSelectScreen(14, false, true, true); },
     selectionFields()},
    {"PuzzleScreen", puzzleMode, fieldsOf<PuzzleScreen>([](PuzzleScreen* s, std::ostream& o) {
       const PuzzleBoard& b = s->gameScreen->board[0];
       o << s->phase << ' ' << s->movesLeft << ' ' << s->stageTime << ' ' << s->bubbleTick << ' ' << s->gridAlpha
         << ' ' << s->panelAlpha << ' ' << int(s->timerRunning) << ' ' << b.settled << ' ' << b.cursorEnabled;
       for (int r = 0; r < BOARD_ROWS; r++)
         for (int c = 0; c < BOARD_COLS; c++) o << ' ' << b.kind[r][c] << ':' << b.state[r][c];
     })},
    {"SinglePlayerScreen", [] { return onePlayer(false); }, onePlayerFields},
    {"SinglePlayerScreenStory", [] { return onePlayer(true); }, onePlayerFields},
    {"ShopScreen", [] { return new ShopScreen(nullptr); },
     fieldsOf<ShopScreen>([](ShopScreen* s, std::ostream& o) {
       o << s->state << ' ' << s->step << ' ' << s->list.firstRow << ' ' << s->list.selected << ' ' << s->tab << ' '
         << s->choice << ' ' << s->logo.counter << ' ' << s->thanks.counter << ' ' << s->marks.up << ' '
         << s->itemsTagAlpha << ' ' << s->animArrowLeft->counter[0] << ' ' << s->shopkeeper->curFrame[0];
     })},
    {"SingleColorScreen", [] { return new SingleColorScreen(0, 0, 80, 128, false); }, nullptr},
    {"SliceFade2", [] { return new SliceFade2(&covered, true, 15); },
     fieldsOf<SliceFade2>([](SliceFade2* s, std::ostream& o) {
       o << s->counter << ' ' << s->hold << ' ' << s->done << ' ' << covered;
     })},
    // The exit saves and ends the game within the walk; its pauses are left out.
    {"StartupLogosScreen",
     [] {
       StartupLogosScreen::pause = [](Uint32) {};
       return new StartupLogosScreen(StartupLogosScreen::MODE_EXIT, 10, 200);
     },
     fieldsOf<StartupLogosScreen>([](StartupLogosScreen* s, std::ostream& o) { o << s->current << ' ' << s->frame; })},
    {"StatsScreen", [] { return new StatsScreen(); },
     fieldsOf<StatsScreen>([](StatsScreen* s, std::ostream& o) {
       o << s->page << ' ' << s->skill << ' ' << s->oldSkill << ' ' << s->level << ' ' << s->oldLevel << ' '
         << s->skillFlipping << ' ' << s->levelFlipping << ' ' << s->flipCounter << ' ' << s->showMap << ' '
         << s->exitCovered << ' ' << s->miniArrows->counter[0] << ' ' << s->miniArrows->counter[1] << ' '
         << s->leftArrow->counter[0] << ' ' << s->rightArrow->counter[0];
     })},
    {"StoryCutScene", [] { return new StoryCutScene(&covered, nullptr, 0); },
     fieldsOf<StoryCutScene>([](StoryCutScene* s, std::ostream& o) {
       o << s->show.type << ' ' << s->show.phase << ' ' << s->show.frameCount << ' ' << s->show.textHeight << ' '
         << s->show.textAlpha << ' ' << s->scene.curFrame << ' ' << s->scene.tick << ' ' << s->fadeDone << ' '
         << covered;
     })},
    // The endings alone on the stack, with no map under them to remove.
    {"StoryCutSceneFirstEnding", [] { return new StoryCutScene(&covered, nullptr, 5); },
     fieldsOf<StoryCutScene>([](StoryCutScene* s, std::ostream& o) {
       o << s->show.phase << ' ' << s->show.frameCount << ' ' << s->ending.blackAlpha << ' ' << s->ending.fadeInAlpha
         << ' ' << s->ending.underCount << ' ' << s->ending.overCount << ' ' << s->ending.risingFrame << ' '
         << s->ending.figureDone[0] << ' ' << s->ending.figureDone[1] << ' ' << covered;
     })},
    {"StoryCutSceneSecondEnding", [] { return new StoryCutScene(&covered, nullptr, 6); },
     fieldsOf<StoryCutScene>([](StoryCutScene* s, std::ostream& o) {
       o << s->show.phase << ' ' << s->show.frameCount << ' ' << s->ending.whiteAlpha << ' ' << s->ending.pageAlpha
         << ' ' << s->ending.creditIndex << ' ' << covered;
     })},
    {"StoryHelpScreen", [] { return new StoryHelpScreen(nullptr, imgStoryHelpAnim, 139, 161); },
     fieldsOf<StoryHelpScreen>([](StoryHelpScreen* s, std::ostream& o) {
       o << s->page << ' ' << s->counter << ' ' << s->open << ' ' << s->toSpecial << ' ' << s->toMain << ' '
         << s->hasSpecialPage << ' ' << s->mainText;
     })},
    {"StoryBlockFade", [] { return new StoryBlockFade(&covered, nullptr, StageResult{101, 900, 10, 5, 2, -1, 0}); },
     fieldsOf<StoryBlockFade>([](StoryBlockFade* s, std::ostream& o) {
       o << s->phase << ' ' << s->counter << ' ' << s->bigOffset << ' ' << s->smallOffset << ' ' << s->shownTotal
         << ' ' << s->pointsLeft << ' ' << s->oldRank << ' ' << s->rankAlpha << ' ' << animRankUp.counter[0] << ' '
         << covered;
     })},
    {"StoryModeScreen", [] { return new StoryModeScreen(); },
     fieldsOf<StoryModeScreen>([](StoryModeScreen* s, std::ostream& o) {
       const MapLook& l = s->map.look;
       o << s->mode << ' ' << s->mapState << ' ' << s->frameCounter << ' ' << s->resultCode << ' ' << s->hidden
         << ' ' << s->storyManagerStarted << ' ' << s->playerWin.counter[0] << ' ' << s->map.walk.posX << ','
         << s->map.walk.posY << ' ' << s->map.walk.viewX << ',' << s->map.walk.viewY << ' ' << l.idleCounter << ' '
         << l.alterAlpha << ' ' << l.heroSprite << ':' << l.heroFrame << ' ' << l.stageLabelFade << ' '
         << l.bubblePhase << ' ' << l.quitAlpha << ' ' << l.teleportAlpha;
     })},
    {"TitleScreen", [] { return new TitleScreen(20, 180); },
     fieldsOf<TitleScreen>([](TitleScreen* s, std::ostream& o) {
       o << s->titleFrame << ' ' << s->textAlpha << ' ' << s->promptAlpha << ' ' << s->blinkCounter << ' '
         << s->animYinYang->counter[0] << ' ' << s->animChronel->counter[0] << ' ' << s->animQuillon->counter[0];
     })},
    {"TutorialDemoScreen", tutorial, fieldsOf<TutorialDemoScreen>([](TutorialDemoScreen* s, std::ostream& o) {
       o << s->mode << ' ' << s->menu->selected << ' ' << int(s->coveredMenu) << ' ' << s->speedTagAlpha << ' '
         << s->gameScreen->paused << ' ' << s->gameScreen->frame;
     })},
    {"TwoPlayerScreen", [] { return twoBoardMatch(true, true); }, fieldsOf<TwoPlayerScreen>(showTwoBoardMatch)},
    {"TwoPlayerScreenPractice", [] { return twoBoardMatch(false, false); },
     fieldsOf<TwoPlayerScreen>(showTwoBoardMatch)},
    {"YouWinScreen", [] { return new YouWinScreen(CHARACTER_8, CHARACTER_ZAZURO, 0, 0, 0, nullptr); },
     fieldsOf<YouWinScreen>([](YouWinScreen* s, std::ostream& o) {
       o << s->stage << ' ' << s->bgX << ' ' << s->bgY << ' ' << s->maskX << ' ' << s->alphaA << ' ' << s->alphaB
         << ' ' << s->portraitY << ' ' << s->bannerY << ' ' << s->animWinner->counter[0];
     })},
};

constexpr int kQuietFrames = 30;

// What one walk leaves behind.
struct WalkState {
  std::vector<std::string> stack;  // the screens' names, bottom first
  std::string fields;              // the walked screen's own fields, while it stands
  std::vector<unsigned char> record;
  std::string globals;             // the language, options, frame rate, opacity and shake
  int surfacesLeft = 0;     // surfaces made during the walk and not freed
  int allocationsLeft = 0;  // counted allocations made during the walk and not freed
};

class EveryScreen : public qln_test::ManagerTest, public testing::WithParamInterface<ScreenEntry> {
 protected:
  void SetUp() override {}

  // Starts the game over and walks the screen: the manager on the built archive or on
  // none, the mixer open and the shared assets loaded (as every screen after the first
  // logo finds them), a fresh player record, then the screen pushed and its frames.
  WalkState walk(bool withArchive, bool drawing) {
    qln_test::resetSharedState();
    emptyFolder();
    // The loaders' diagnostics, many without the archive, are not what the walk checks.
    testing::internal::CaptureStdout();
    WalkState state = walkStarted(withArchive, drawing);
    std::fflush(stdout);
    testing::internal::GetCapturedStdout();
    return state;
  }

  WalkState walkStarted(bool withArchive, bool drawing) {
    WalkState state;
    covered = false;
    startManager(1, withArchive ? qln_test::buildPath("game/Quillon.eplib") : "missing.eplib");
    if (mgr == nullptr) return state;
    startAfterTheLogos();
    mgr->drawing = drawing;

    const int surfaces = DSDL_LiveSurfaces;
    const int allocations = Dmalloc_number - Dfree_number;
    Screen* screen = GetParam().make();
    mgr->addScreen(screen);
    runFrames(kQuietFrames);

    for (int i = 0; i < mgr->stack->size(); i++) state.stack.push_back(mgr->getScreen(i)->name);
    if (onStack(screen) && GetParam().fields) state.fields = GetParam().fields(screen);
    const auto* bytes = reinterpret_cast<const unsigned char*>(playerInfo);
    state.record.assign(bytes, bytes + sizeof(PlayerInfo));
    std::ostringstream globals;
    globals << PuzzleLANG << ' ' << frameRateControl.fps << ' ' << alphaValue << ' ' << g_DrawOffset;
    for (int option : CONFIG_Options) globals << ' ' << option;
    state.globals = globals.str();

    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    state.surfacesLeft = DSDL_LiveSurfaces - surfaces;
    state.allocationsLeft = Dmalloc_number - Dfree_number - allocations;
    stopManager();
    return state;
  }

  bool onStack(Screen* s) {
    for (int i = 0; i < mgr->stack->size(); i++)
      if (mgr->getScreen(i) == s) return true;
    return false;
  }

  // Each walk finds the game's folder as a first start does.
  static void emptyFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::current_path()))
      std::filesystem::remove_all(entry.path(), ignored);
  }
};

TEST_P(EveryScreen, QuietFramesWithAndWithoutTheArchiveAndDrawingLeaveNothingBehind) {
  const WalkState drawn = walk(true, true);
  ASSERT_FALSE(drawn.stack.empty()) << "the screen did not start";
  EXPECT_EQ(drawn.surfacesLeft, 0) << "surfaces the screen did not free";
  EXPECT_EQ(drawn.allocationsLeft, 0) << "allocations the screen did not free";

  const WalkState undrawn = walk(true, false);
  EXPECT_EQ(undrawn.stack, drawn.stack);
  EXPECT_EQ(undrawn.fields, drawn.fields);
  EXPECT_EQ(undrawn.record, drawn.record);
  EXPECT_EQ(undrawn.globals, drawn.globals);
  EXPECT_EQ(undrawn.surfacesLeft, 0);
  EXPECT_EQ(undrawn.allocationsLeft, 0);

  const WalkState missing = walk(false, true);
  ASSERT_FALSE(missing.stack.empty()) << "the screen did not start without the archive";
  EXPECT_EQ(missing.surfacesLeft, 0);
  EXPECT_EQ(missing.allocationsLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(Walk, EveryScreen, testing::ValuesIn(kEveryScreen),
                         [](const testing::TestParamInfo<ScreenEntry>& info) { return info.param.name; });

// Every class of the game's screen folders that derives from Screen has its entry above
// (an entry's name is the class's, or the class's followed by the case it shows), with
// its field list. Left out: the bases that only others build on, the manager's own text
// overlay, and the arena that tests and tools run without a manager.
TEST(EveryScreenList, HoldsEveryScreenClassOfTheGame) {
  const std::set<std::string> notWalked = {"CoveringTransition", "MinigameScreen", "ScreenDebug", "HeadlessArena"};
  std::map<std::string, std::string> baseOf;
  const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))");
  for (const auto& file : std::filesystem::recursive_directory_iterator(qln_test::sourcePath("src/Screens"))) {
    if (file.path().extension() != ".h") continue;
    std::ifstream in(file.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(text.begin(), text.end(), declaration), end; m != end; ++m)
      baseOf[(*m)[1]] = (*m)[2];
  }
  std::function<bool(const std::string&)> isScreen = [&](const std::string& c) {
    if (c == "Screen") return true;
    auto b = baseOf.find(c);
    return b != baseOf.end() && isScreen(b->second);
  };
  int screens = 0;
  for (const auto& [name, base] : baseOf) {
    if (!isScreen(name) || notWalked.count(name) != 0) continue;
    screens++;
    bool walked = false;
    for (const ScreenEntry& e : kEveryScreen) walked = walked || std::string(e.name).rfind(name, 0) == 0;
    EXPECT_TRUE(walked) << name << " has no entry in the every-screen walk";
  }
  EXPECT_GT(screens, 0) << "no screen classes found under src/Screens";
  // Each entry lists its fields, but the plain colour, whose frames change nothing.
  for (const ScreenEntry& e : kEveryScreen)
    EXPECT_TRUE(e.fields != nullptr || std::string(e.name) == "SingleColorScreen") << e.name << " lists no fields";
}

}  // namespace
