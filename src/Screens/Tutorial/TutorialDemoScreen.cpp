/*
 * Plays tutorial scripts on an arena it is given, moving between greeting, menu and lesson as each
 * one ends. Input comes in through the two handlers, process moves the script on or takes the
 * menu's choice, draw paints, and afterDraw steps the fades and animations. Leaving happens in two
 * stages: leaveFor starts a transition that will set a covered flag, and postProcess sees the flag
 * and changes the screens underneath. The direct and story fields decide where a finished lesson
 * leads.
 */
#include "Screens/Tutorial/TutorialDemoScreen.h"

#include <algorithm>
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Tutorial/TutorialManager.h"
#include "Screens/Tutorial/TutorialScripts.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"
#include "Story/StoryScenes.h"

namespace {

const int ALPHA_STEP = 25;
const int MENU_ENTRY_DELAY = 10;
const int LESSON_ADVANCED = 6, LESSON_EXPERT = 8;

// Menus act on a fresh press and, while the key is held, every 10 frames from state 6.
bool menuRepeat(int state) { return state == 1 || state == 2 || (state >= 6 && state % 10 == 0); }

bool isEnter(const SDL_Event* event) {
  return (event->type == SDL_KEYDOWN || event->type == SDL_JOYBUTTONDOWN) && event->key.keysym.sym == SDLK_RETURN;
}

}  // namespace

// The arena must already exist; it is set up here and removed together with this screen. A
// negative lesson opens with the greeting and then the menu, while any other value plays that
// lesson alone and afterwards goes to the title.
TutorialDemoScreen::TutorialDemoScreen(GameScreen* arena, int lesson)
    : story(0),
      storyReturnStarted(0),
      direct(0),
      effects(new GameEffectLayer()),
      gameScreen(arena),
      background(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_battle_tutorial_screen_picture_english_png + (PuzzleLANG == 1 ? 1 : 0))),
      console(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_battle_handheld_console_picture_tutorial_png)),
      exitHint(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_tutorial_exit2_png)),
      speedTag(LoadImageLib(&QuillonEPLib, PLIB_sprites_tutorial_tag_speed_png)),
      levelTag(LoadImageLib(&QuillonEPLib, PLIB_sprites_tutorial_tag_level_png)),
      skillTag(LoadImageLib(&QuillonEPLib, PLIB_sprites_tutorial_tag_skill_png)),
      coveredStory(false),
      coveredTitle(false),
      coveredMenu(false),
      // A lesson that starts nothing is over at once and leaves as a finished one.
      mode(TUTORIAL_MODE_LESSON),
      menu(new MenuLayer(tutorialMenu)),
      speedTagAlpha(255) {
  std::snprintf(name, sizeof name, "%s", "Screens/Tutorial/TutorialDemoScreen");
  pollHandler = true;
  Tutorial_LoadResources();
  Tutorial_SetAllowAutotime(true);
  SetAlpha(exitHint.get(), 0);

  gameScreen->paused = 1;
  gameScreen->SetScoreCountSave(false);
  gameScreen->frameFrozen = 0;
  gameScreen->SetCharacters(CHARACTER_VAZ, 36, 180, false);
  gameScreen->InitPuzzle(1);
  // Follows InitPuzzle so that the tutorial's own board settings are the ones that remain.
  setUpBoard(SKILL_BEGINNER);
  // The global may still hold an earlier picture, so that one is freed before the pointer is
  // replaced.
  fun_DSDL_FreeSurface(imagePuzzleTutorialBack, __FILE__, __LINE__, "imagePuzzleTutorialBack");
  imagePuzzleTutorialBack = LoadImageLib(&QuillonEPLib, PLIB_sprites_battle_board_back_tutorial_png);
  gameScreen->SetPuzzleBack(imagePuzzleTutorialBack);

  // The first step of the fade-in from the 0 set above; afterDraw carries it on.
  AddAlpha(exitHint.get(), ALPHA_STEP);
  if (lesson < 0) {
    startGreeting();
  } else {
    direct = 1;
    TakeAction(lesson);
  }
  SetNextSong("Quillon.eos11", -1, false);
  PlayNextSong();
}

TutorialDemoScreen::~TutorialDemoScreen() {
  Tutorial_UnloadResources();
  // The menu's key repeat must not outlive the screen, however it leaves.
  SDL_EnableKeyRepeat(0, 0);
}

// The screen deletes itself, so it has to be created with new, and nothing may use it afterwards.
void TutorialDemoScreen::removed() { delete this; }

bool TutorialDemoScreen::useGlobalBackground() { return false; }

// False while there is no manager or another screen lies above; this holds back both process and
// leaveFor.
bool TutorialDemoScreen::onTop() { return manager != nullptr && manager->getTopScreen() == this; }

// Runs at construction and again for each lesson, so that a lesson does not start on the board
// another one left. Only the skill differs between calls.
void TutorialDemoScreen::setUpBoard(int skill) {
  PuzzleBoard* b = &gameScreen->board[0];
  initPuzzleBoard(b, 0, 96, 40, 1, 11, 0, 8, 3, 6, true, skill, LEVEL_NORMAL, 2, true);
  initPuzzleRounds(b);
  gameScreen->inertSpawns = 1;
  b->gaugeFrozen = true;
}

void TutorialDemoScreen::startGreeting() {
  Tutorial_SetTutorial(tutorialGreeting.actions, tutorialGreeting.count, gameScreen);
  mode = TUTORIAL_MODE_GREETING;
}

// A speed of -1 means that none is shown. The tag's opacity goes back to 0 so that the next lesson
// to show a speed fades it in from the start.
void TutorialDemoScreen::hideLessonDisplays() {
  tutorial_ShowSpeed = -1;
  tutorial_drawSpecial = tutorial_ShowSkillFX = tutorial_ShowLevel = 0;
  gameScreen->board[0].gaugeFrozen = true;
  speedTagAlpha = 0;
  SetAlpha(speedTag.get(), 0);
}

// Negative values leave for the main menu; the others start a lesson, with an empty script for a
// value past the last one.
void TutorialDemoScreen::TakeAction(int value) {
  if (value < 0) {
    PlaySoundEffect(soundSelBack, 0);
    leaveFor(&coveredMenu, false);
    return;
  }
  setUpBoard(value == LESSON_ADVANCED ? SKILL_ADVANCED : value == LESSON_EXPERT ? SKILL_EXPERT : SKILL_BEGINNER);
  // The resets come before the new script is set, so they cannot undo what it turns on.
  hideLessonDisplays();
  tutorial_resetVars();
  mode = TUTORIAL_MODE_LESSON;
  if (value < TUTORIAL_LESSONS)
    Tutorial_SetTutorial(tutorialLessons[value].actions, tutorialLessons[value].count, gameScreen);
  else
    Tutorial_SetTutorial(nullptr, 0, gameScreen);
}

// One way out: the transition with the flag it sets once the picture is covered.
void TutorialDemoScreen::leaveFor(bool* covered, bool toStory) {
  // Does nothing under another screen or when beginLeaving refuses, so callers need not check
  // first. The transition receives the address of a member, so this screen must live until that
  // flag is set; postProcess removes it only after that.
  if (!onTop() || !beginLeaving()) return;
  if (toStory) {
    storyReturnStarted = 1;
    addScreen(new BlockFade(covered));
  } else {
    addScreen(new SliceFade2(covered, false, 15));
  }
}

// The direct case is tested first and wins if story is set as well. With neither, the greeting
// plays again and leads back to the menu.
void TutorialDemoScreen::lessonOver() {
  if (direct) {
    leaveFor(&coveredTitle, false);
  } else if (story) {
    leaveFor(&coveredStory, true);
  } else {
    hideLessonDisplays();
    startGreeting();
  }
}

void TutorialDemoScreen::process() {
  if (!onTop()) return;
  switch (mode) {
    case TUTORIAL_MODE_MENU:
      if (menu->SelectedOption()) {
        // The value is read before the choice is cleared, and clearing it keeps the next frame
        // from taking it again. Key repeat is meant for the menu, so it goes off before the lesson
        // starts.
        const int value = menu->GetSelectedValue();
        menu->ResetSelectedOption();
        SDL_EnableKeyRepeat(0, 0);
        TakeAction(value);
      }
      break;
    case TUTORIAL_MODE_GREETING:
      if (!Tutorial_IsOver()) {
        Tutorial_Process();
      } else {
        // Repeat begins after 300 ms and then comes every 250 ms.
        SDL_EnableKeyRepeat(300, 250);
        mode = TUTORIAL_MODE_MENU;
      }
      break;
    default:
      if (!Tutorial_IsOver())
        Tutorial_Process();
      else
        lessonOver();
      break;
  }
  // Put back on every frame this screen is on top, so points made in a lesson do not add up.
  gameScreen->SetScore(0);
  gameScreen->ProcessEffects(0, effects.get());
}

void TutorialDemoScreen::handler(SDL_Event* event) {
  if (leaving) return;
  // Translated first because the code below reads a key code from the event; a negative result
  // means the button is ignored.
  if (event->type == SDL_JOYBUTTONDOWN && WINJOY_LegacyHandlerJoyToPCKey(event) < 0) return;
  // A direct lesson takes no key events; the polled handler below ends it.
  if (direct) return;
  if (mode == TUTORIAL_MODE_MENU)
    menu->ProcessKey(event);
  else
    Tutorial_ProcessKey(event);
  // Enter has already gone to the menu or the script and now acts on the screen as well: it
  // returns to the story or breaks off a lesson. In the greeting or the menu outside the story it
  // does nothing more.
  if (!isEnter(event)) return;
  if (story) {
    leaveFor(&coveredStory, true);
  } else if (mode == TUTORIAL_MODE_LESSON) {
    PlaySoundEffect(soundSelBack, 0);
    hideLessonDisplays();
    startGreeting();
    effects->Reset();
  }
}

void TutorialDemoScreen::handler() {
  if (leaving) return;
  if (direct) {
    if (findKey(-1) >= 0) leaveFor(&coveredTitle, false);
    return;
  }
  if (mode == TUTORIAL_MODE_MENU) moveHighlight();
}

void TutorialDemoScreen::moveHighlight() {
  const int up = keyState(SDLK_UP);
  // Up wins while both keys are held: Down is not looked at even on frames when Up is not due to
  // repeat.
  if (up != 0) {
    if (!menuRepeat(up)) return;
    menu->GoToPreviousEntry();
  } else {
    if (!menuRepeat(keyState(SDLK_DOWN))) return;
    menu->GoToNextEntry();
  }
  PlaySoundEffect(soundRotateBlocks, 0);
}

void TutorialDemoScreen::draw(SDL_Surface* target) {
  DrawImage(target, background.get(), 0, 0);
  DrawImage(target, console.get(), 13, 101);
  gameScreen->DrawCharacter(target, 0);
  if (tutorial_drawSpecial || tutorial_ShowSkillFX) DrawImage(target, skillTag.get(), 236, 96);
  if (tutorial_ShowSkillFX) {
    gameScreen->DrawTimeCombo(target, 0);
    gameScreen->DrawTimeChain(target, 0, false);
    gameScreen->DrawAutoGauge(target, 0, 99, 40);
    gameScreen->DrawSkillPanel(target, 0, 244, 93);
  }
  if (tutorial_ShowSpeed != -1) {
    DrawImage(target, speedTag.get(), 273, 192);
    // The number waits for the tag: from opacity 0 the tag gains 25 a frame, reaches 250 after ten
    // frames and is capped at 255 after the eleventh, so the number is first drawn on the twelfth.
    if (speedTagAlpha == 255) gameScreen->DrawSpeed(target, tutorial_ShowSpeed, 310, 200);
  }
  if (tutorial_ShowLevel) {
    DrawImage(target, levelTag.get(), 273, 165);
    gameScreen->DrawLevel(target, 0, 279, 173);
  }
  if (tutorial_drawSpecial) gameScreen->DrawSpecialBar(target, 0, 256, 132);
  if (tutorial_drawEffects) effects->draw(target);
  // Over the menu the tutorial stays visible under a transition; in the other modes it is drawn
  // only while this screen is on top.
  if (mode == TUTORIAL_MODE_MENU) {
    Tutorial_Draw(target);
    menu->Draw(target);
  } else if (onTop()) {
    Tutorial_Draw(target);
  }
  DrawImage(target, exitHint.get(), 6, 212);
}

// Repeats the conditions of draw, so that the counters and gauges move on only in frames that show
// them.
void TutorialDemoScreen::afterDraw() {
  gameScreen->AdvanceCharacter(0);
  if (tutorial_ShowSkillFX) {
    gameScreen->AdvanceTimeCombo(0);
    gameScreen->AdvanceTimeChain(0);
    gameScreen->AdvanceAutoGauge(0);
  }
  if (tutorial_ShowSpeed != -1) {
    // The number shows once the tag is opaque.
    if (speedTagAlpha == 255) gameScreen->AdvanceSpeed();
    speedTagAlpha = std::min(speedTagAlpha + ALPHA_STEP, 255);
    SetAlpha(speedTag.get(), speedTagAlpha);
  }
  if (tutorial_drawSpecial) gameScreen->AdvanceSpecialBar(0);
  // With the time counter off, no time combo may start.
  if (!tutorial_timeCounter) gameScreen->board[0].comboTimer = 0;
  if (tutorial_drawEffects) effects->advanceTotals();
  if (mode == TUTORIAL_MODE_MENU) {
    Tutorial_Advance();
    menu->Advance();
    // The exit hint fades out while the menu is up and back in otherwise.
    AddAlpha(exitHint.get(), -ALPHA_STEP);
  } else {
    if (onTop()) Tutorial_Advance();
    AddAlpha(exitHint.get(), ALPHA_STEP);
  }
}

void TutorialDemoScreen::postProcess() {
  // Held in locals because removing this screen ends in its deletion, after which no member may be
  // read. For the same reason each branch clears its flag before removing anything.
  ScreenManager* m = manager;
  GameScreen* arena = gameScreen;
  if (coveredStory) {
    coveredStory = false;
    SetNextSong("Quillon.eos5", -1, false);
    PlayNextSong();
    // The scene's line is marked read and its question cleared before the screens go, so the scene
    // comes back with no question pending.
    sc_storyCharDialog.read = true;
    sc_askOp = nullptr;
    sc_askSelected = false;
    // The scene beneath shows again as the transition uncovers it.
    m->removeScreen(arena);
    m->removeScreen(this);
  } else if (coveredTitle) {
    coveredTitle = false;
    // The title goes in below before the two screens are removed, so the transition has something
    // to uncover.
    m->addScreenBelow(destination::title());
    m->removeScreen(arena);
    m->removeScreen(this);
  } else if (coveredMenu) {
    coveredMenu = false;
    // The main menu is put in the same way, with a delay of 10 passed to it.
    m->addScreenBelow(destination::mainMenu(MENU_ENTRY_DELAY));
    m->removeScreen(arena);
    m->removeScreen(this);
  } else if (!gameScreen->paused) {
    // Effects stand still while the arena is paused, and also in the call that changes screens.
    effects->process();
  }
}
