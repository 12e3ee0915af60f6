/*
 * Times the title by titleFrame, which postProcess raises once a call: the palette fade comes
 * first, then animations from frame 10, texts and prompt from 100 and keys from 105, and a
 * demonstration starts when nothing happens. Every way out goes through leave(), which starts a
 * transition; once covered is set, postProcess adds the next screens and removes this one. draw
 * works on copies of the animation and blink state, and afterDraw takes the same steps on the real
 * state, so the conditions in both have to agree.
 */
#include "Screens/Menu/TitleScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Palette.h"
#include "Engine/KeyHandler.h"
#include "Engine/PlayerInfo.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"

// Position of the next demonstration in DEMO_CYCLE. It lies outside the class because each title
// screen is deleted when removed, and the next one has to carry on from here.
int Title_currentDemoPlay = 0;

// Each entry names a kind and an index into that kind's own series: lessons 0 to 8, replays 0 to 4
// and battles 0 to 6, which makes 21 entries.
const TitleScreen::DemoEntry TitleScreen::DEMO_CYCLE[DEMO_ENTRIES] = {
    {DEMO_LESSON, 0}, {DEMO_REPLAY, 0}, {DEMO_BATTLE, 0}, {DEMO_LESSON, 1}, {DEMO_BATTLE, 1}, {DEMO_LESSON, 2},
    {DEMO_REPLAY, 1}, {DEMO_BATTLE, 2}, {DEMO_LESSON, 3}, {DEMO_BATTLE, 3}, {DEMO_LESSON, 4}, {DEMO_REPLAY, 2},
    {DEMO_LESSON, 5}, {DEMO_BATTLE, 4}, {DEMO_LESSON, 6}, {DEMO_REPLAY, 3}, {DEMO_LESSON, 7}, {DEMO_BATTLE, 5},
    {DEMO_LESSON, 8}, {DEMO_REPLAY, 4}, {DEMO_BATTLE, 6},
};

namespace {

// Frames counted from the title's construction.
constexpr int kAnimationsFrom = 10;
constexpr int kTextsFrom = 100;
// Keys pressed before this frame are ignored, so the title cannot be left until the texts have
// begun to appear.
constexpr int kKeysFrom = 105;
constexpr int kDemoAfter = 899;
// Ten steps reach 250 and the eleventh is cut off at 255.
constexpr int kAlphaStep = 25;
constexpr int kBlinkPeriod = 100;
constexpr int kBlinkRising = 69;  // the prompt brightens while the phase is at most this
constexpr int kTransitionFrames = 15;
constexpr int kMenuEntryDelay = 10;
constexpr int kHiddenBoardFrames = 14;

// The one-board replays: the board's skill, the player's character and the archive's
// replay and column stream.
struct ReplayDemo {
  int skill;
  CharacterId character;
  const char* moves;
  const char* columns;
};
// The order matters: the replay entries of DEMO_CYCLE refer to these rows by index.
const ReplayDemo REPLAY_DEMOS[] = {
    {SKILL_BEGINNER, CHARACTER_VAZ, "demoplay/beginner_t1.prep", "demoplay/beginner_t1.crep"},
    {SKILL_BEGINNER, CHARACTER_ILVO, "demoplay/beginner_t2.prep", "demoplay/beginner_t2.crep"},
    {SKILL_BEGINNER, CHARACTER_ZAZURO, "demoplay/beginner_t3.prep", "demoplay/beginner_t3.crep"},
    {SKILL_ADVANCED, CHARACTER_8, "demoplay/advanced_t1.prep", "demoplay/advanced_t1.crep"},
    {SKILL_EXPERT, CHARACTER_KEPH, "demoplay/expert_t1.prep", "demoplay/expert_t1.crep"},
};
// Follows the table's length and is the bound GotoDemoplay checks against.
constexpr int kReplayDemos = sizeof REPLAY_DEMOS / sizeof REPLAY_DEMOS[0];

// The computer battles: each side's character and skill, and both sides' difficulty.
struct BattleDemo {
  CharacterId character[2];
  int skill[2];
  int difficulty;
};
const BattleDemo BATTLE_DEMOS[] = {
    {{CHARACTER_VAZ, CHARACTER_8}, {SKILL_BEGINNER, SKILL_BEGINNER}, 0},
    {{CHARACTER_ILVO, CHARACTER_KEPH}, {SKILL_BEGINNER, SKILL_BEGINNER}, 1},
    {{CHARACTER_8, CHARACTER_RARIVERI}, {SKILL_BEGINNER, SKILL_BEGINNER}, 2},
    {{CHARACTER_VAZ, CHARACTER_ZAZURO}, {SKILL_ADVANCED, SKILL_ADVANCED}, 2},
    {{CHARACTER_ILVO, CHARACTER_ZAZURO}, {SKILL_ADVANCED, SKILL_ADVANCED}, 3},
    {{CHARACTER_ZAZURO, CHARACTER_RARIVERI}, {SKILL_EXPERT, SKILL_EXPERT}, 3},
    {{CHARACTER_KEPH, CHARACTER_8}, {SKILL_EXPERT, SKILL_EXPERT}, 4},
};
constexpr int kBattleDemos = sizeof BATTLE_DEMOS / sizeof BATTLE_DEMOS[0];
// Both sides of a battle take the attacking stance.
constexpr int kBattleStance = 2;

// The animation is made without a picture and given one afterwards; magenta is set as its
// transparent colour.
Animation titleStrip(unsigned entry, int frames, int w, int h) {
  Animation a = newAnimation(nullptr, frames, w, h, 1, 0, 0, 2);
  a.image = LoadImageLib(&QuillonEPLib, entry);
  setTransparentColor(a.image, true, 255, 0, 255);
  return a;
}

// Plays once and then holds its last frame.
void runOnce(SDL_Surface* target, Animation* a, int x, int y) { RunAnimation(target, a, x, y, !AnimationEnded(a)); }

// The stepping half of runOnce: it stops at the same test, so the held last frame is not left.
void advanceOnce(Animation* a) {
  if (!AnimationEnded(a)) NextFrame(a);
}

// One frame of the prompt's blink: 70 frames brightening or full, 30 fading or gone.
void blinkStep(int* counter, int* alpha) {
  *counter = (*counter + 1) % kBlinkPeriod;
  *alpha = *counter <= kBlinkRising ? std::min(255, *alpha + kAlphaStep) : std::max(0, *alpha - kAlphaStep);
}

}  // namespace

// The second parameter is not used.
TitleScreen::TitleScreen(int fadeFrames, int)
    : fadeFromWhite(false),
      textAlpha(0),
      titleFrame(0),
      fadeFrames(fadeFrames),
      covered(false),
      demoChosen(false),
      promptAlpha(0),
      blinkCounter(0) {
  titleScreen.reset(LoadImagePaletteLib(&QuillonEPLib, PLIB_backgrounds_title_background_png));
  // The original palette is kept unchanged and the fade writes into the copy, so each step starts
  // from the true colours and rounding does not add up.
  titlePalette.reset(GetImagePalette(titleScreen.get()));
  titleWorkPalette.reset(DuplicatePalette(titlePalette.get()));
  animChronel.reset(titleStrip(PLIB_sprites_title_chronel_animation_17_116x48_y54_png, 17, 116, 48));
  animYinYang.reset(titleStrip(PLIB_sprites_title_yin_yang_animation_12_165x170_y32_x78_png, 12, 165, 170));
  animQuillon.reset(titleStrip(PLIB_sprites_title_quillon_animation_25_320x82_y72_png, 25, 320, 82));
  titleNotice.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_frontend_title_notice_line_png));
  titleTM.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_title_text_tm_x286y86_png));
  titleEnglish.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_title_text_quillon_x29y156_png));
  pressStart.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_press_start2_png));
  // The prompt starts invisible and brightens through blinkStep.
  SetAlpha(pressStart.get(), promptAlpha);
  SetNextSong("Quillon.eos2", 0, false);
  PlayNextSong();
}

void TitleScreen::removed() { delete this; }

bool TitleScreen::useGlobalBackground() { return false; }

// Without a manager the answer is false, so the idle start cannot happen then.
bool TitleScreen::onTop() { return manager != nullptr && manager->getTopScreen() == this; }

void TitleScreen::process() {
  const int f = titleFrame;
  const int fade = fadeFrames;
  if (f < fade) {
    // Falls from 255 towards 0: with 20 fade frames, frame 0 gives 255, frame 10 gives 127 and
    // frame 19 gives 12. fade cannot be 0 here, because f is at least 0 and below it.
    const unsigned char step = static_cast<unsigned char>((fade - f) * 255 / fade);
    const unsigned char to = fadeFromWhite ? 255 : 0;
    PaletteTransformToSolid(titlePalette.get(), titleWorkPalette.get(), to, to, to, step);
    SetPalette(titleScreen.get(), titleWorkPalette.get());
    return;
  }
  // Puts the exact original palette back once. With no fade frames this happens on the very first
  // frame.
  if (f == fade) {
    SetPalette(titleScreen.get(), titlePalette.get());
    return;
  }
  // Once the opacity is 255 this is skipped, and the texts keep the last value set.
  if (f >= kTextsFrom && textAlpha <= 254) {
    textAlpha = std::min(255, textAlpha + kAlphaStep);
    for (SDL_Surface* text : {titleNotice.get(), titleTM.get(), titleEnglish.get()}) {
      if (text != nullptr) SDL_SetAlpha(text, SDL_SRCALPHA | SDL_RLEACCEL, static_cast<Uint8>(textAlpha));
    }
  }
  // The idle start waits for the title to be on top: a transition already on its way
  // is the only way out.
  if (f > kDemoAfter && onTop()) leave(true);
}

void TitleScreen::handler(SDL_Event* event) {
  if (leaving || titleFrame < kKeysFrom) return;
  // The switch reads event->key, so events without a menu key have to be dropped first.
  if (menuEventKey(event) < 0) return;
  switch (event->key.keysym.sym) {
    case SDLK_RETURN:
      PlaySoundEffect(soundSelOkBig, 0);
      leave(false);
      break;
    case SDLK_a:
      // Starts the next demonstration at once, as the idle time would.
      leave(true);
      break;
    default:
      // No other key acts or holds the demonstration back.
      break;
  }
}

// Both the keys and the idle start come through here. If the screen is already leaving, the
// refusal of beginLeaving keeps the first choice and starts no second transition.
void TitleScreen::leave(bool toDemo) {
  if (!beginLeaving()) return;
  // Only noted here; postProcess acts on it when the transition covers the screen.
  demoChosen = toDemo;
  addScreen(new SliceFade2(&covered, false, kTransitionFrames));
}

void TitleScreen::draw(SDL_Surface* target) {
  DrawImage(target, titleScreen.get(), 0, 0);
  const int f = titleFrame;
  if (f >= kAnimationsFrom) {
    // The animations as this frame's step moves them on.
    Animation yinYang = *animYinYang.get(), chronel = *animChronel.get(), quillon = *animQuillon.get();
    runOnce(target, &yinYang, 78, 32);
    runOnce(target, &chronel, 0, 54);
    // The third strip waits for the second to end. stepAnimations also moves the second on before
    // it tests it, so picture and state stay in step.
    if (AnimationEnded(&chronel)) runOnce(target, &quillon, 0, 72);
  }
  if (f >= kTextsFrom) {
    DrawImage(target, titleNotice.get(), 15, 226);
    DrawImage(target, titleTM.get(), 286, 86);
    DrawImage(target, titleEnglish.get(), 29, 156);
    // Runs the blink on copies through the function stepPrompt uses, so the opacity drawn is the
    // one stored afterwards.
    int counter = blinkCounter, alpha = promptAlpha;
    blinkStep(&counter, &alpha);
    SetAlpha(pressStart.get(), alpha);
    DrawImage(target, pressStart.get(), 128, 204);
  }
}

// Has to run before postProcess raises titleFrame, so that the frame limits are met in the same
// frame as in draw.
void TitleScreen::afterDraw() {
  stepAnimations();
  stepPrompt();
}

void TitleScreen::stepAnimations() {
  if (titleFrame < kAnimationsFrom) return;
  advanceOnce(animYinYang.get());
  advanceOnce(animChronel.get());
  if (AnimationEnded(animChronel.get())) advanceOnce(animQuillon.get());
}

void TitleScreen::stepPrompt() {
  if (titleFrame >= kTextsFrom) blinkStep(&blinkCounter, &promptAlpha);
}

void TitleScreen::postProcess() {
  // Counts on while the transition runs, so the animations and the prompt keep moving under it.
  titleFrame++;
  if (!covered) return;
  covered = false;
  if (demoChosen) {
    WaitTimeExpired();
  } else if (playerInfo->PlayerName[0] != '\0') {
    // Only a player with a name goes to the main menu; an empty name leads to the file selection
    // instead.
    auto* menu = new MainMenuScreen2();
    menu->entryDelay = kMenuEntryDelay;
    manager->addScreenBelow(menu);
  } else {
    manager->addScreenBelow(destination::fileSelection());
  }
  // Comes last: the following screens are already in place, and the removal can delete this
  // object.
  removeScreen();
}

// ---------------------------------------------------------------------------------------
// The demonstrations

void TitleScreen::WaitTimeExpired() {
  std::printf("current demoplay >> %i\n", Title_currentDemoPlay);
  // The limits keep the index within 0 to 20 even if the global holds something else.
  const DemoEntry& entry = DEMO_CYCLE[std::max(0, std::min(Title_currentDemoPlay, DEMO_ENTRIES - 1))];
  switch (entry.kind) {
    case DEMO_LESSON:
      startLesson(entry.index);
      break;
    case DEMO_REPLAY:
      GotoDemoplay(entry.index);
      break;
    case DEMO_BATTLE:
      GotoDemoplay2P(entry.index);
      break;
  }
  // Moves on whether or not the demonstration was started; after entry 20 it begins again at 0.
  if (++Title_currentDemoPlay >= DEMO_ENTRIES) Title_currentDemoPlay = 0;
}

// The arena comes first because each demonstration mode is built with a pointer to it.
GameScreen* TitleScreen::demoArena() {
  GameScreen* arena = destination::arena();
  manager->addScreenBelow(arena);
  return arena;
}

void TitleScreen::addDemoScreen(GameScreen* arena, Screen* mode) {
  manager->addScreenBelow(mode);
  // Set on the arena for all three kinds of demonstration, which is why each goes through this
  // method.
  arena->hideBoardsCountdown = kHiddenBoardFrames;
}

void TitleScreen::startLesson(int lesson) {
  GameScreen* arena = demoArena();
  addDemoScreen(arena, destination::tutorial(arena, lesson));
}

bool TitleScreen::GotoDemoplay(int index) {
  // Checked before anything is created, so a wrong index leaves no arena behind.
  if (index < 0 || index >= kReplayDemos) return false;
  const ReplayDemo& d = REPLAY_DEMOS[index];
  GameScreen* arena = demoArena();
  SinglePlayerScreen* single = destination::singlePlayer(arena, d.skill, LEVEL_NORMAL, d.character, true, false);
  addDemoScreen(arena, single);
  // The mode is created and added before the recorded moves and columns are loaded into its arena.
  arena->LoadReplayLib(&QuillonEPLib, d.moves, d.columns, 0);
  single->demo = 1;
  single->endless = 0;
  arena->autoPress = 0;
  // Keeps a demonstration's score and counts out of the saved ones; the battles do the same.
  arena->SetScoreCountSave(false);
  manager->mouseAllowed = 0;
  return true;
}

bool TitleScreen::GotoDemoplay2P(int index) {
  if (index < 0 || index >= kBattleDemos) return false;
  const BattleDemo& d = BATTLE_DEMOS[index];
  GameScreen* arena = demoArena();
  TwoPlayerScreen* battle =
      destination::twoPlayer(arena, d.character[0], d.skill[0], LEVEL_NORMAL, kBattleStance, d.character[1],
                             d.skill[1], LEVEL_NORMAL, kBattleStance, false, false, true, true, true);
  addDemoScreen(arena, battle);
  // A side may have no computer player and is then skipped; the others all get the same
  // difficulty.
  for (auto& ai : battle->ai) {
    if (ai) ai->SetDifficulty(d.difficulty);
  }
  battle->demo = 1;
  manager->mouseAllowed = 0;
  arena->SetScoreCountSave(false);
  return true;
}

// Gives 0 to n - 1 for a positive n. n must not be 0, since the remainder would be undefined.
int TitleScreen::RandomPositive(int n) { return std::abs(std::rand()) % n; }

// Makes the next demonstration the first lesson again.
void resetTitleState() { Title_currentDemoPlay = 0; }
