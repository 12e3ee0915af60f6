/*
 * Runs a match on the single board of an arena that GameScreen holds: endless, time battle,
 * practice, a story stage or a demonstration. Everything hangs on `phase`: processMatch moves it
 * from play to the end banner, and stepPhase carries it through the waits, banners and the way
 * out. Drawing changes no animation; afterDraw advances them and steps the phase once the picture
 * is done. Leaving is indirect: a fade is given the address of a flag, and postProcess removes the
 * screens or reports the loss to the story when it finds the flag set.
 */
#include "Screens/Game/SinglePlayerScreen.h"

#include <cstdio>
#include <cstdlib>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/CustomSprites.h"
#include "Engine/HudLogic.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Engine/ScoreSystem.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameOverScreen.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/MatchKeys.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/StageLink.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"

namespace {

// The figure's slots this screen holds at the end of a match.
const int SLOT_VICTORY = 2;
const int SLOT_KNOCKED_OUT = 6;

const int TIME_BATTLE_FRAMES = 3600;
const int ENDLESS_NOTICE_FRAMES = 45;
const int WAIT_FRAMES = 30;
// The largest uint32_t; processMatch takes this value in moveFrame[0] as the end of a
// demonstration's replay.
const uint32_t REPLAY_ENDED = 0xFFFFFFFFu;
const int LOSER_PRESS_STEP = 1000;

// The shop items the story's icons show.
const int ITEM_SKIP = 5, ITEM_SPECIAL_SKIP = 24, ITEM_BEEPER = 15, ITEM_GLASSES = 26;

// The match phases.
const int PHASE_READY = 0, PHASE_GO = 1, PHASE_PLAY = 2, PHASE_BANNER = 4, PHASE_END = 5, PHASE_LEFT = 6,
          PHASE_FAILED_LEFT = 7, PHASE_FAILING = 500, PHASE_FAILED_BANNER = 520;

// The ticker's box and its slide cycle.
const int TICKER_X = 205, TICKER_Y = 29, TICKER_HEIGHT = 7;
// For a title that fits the box, steps 0 to 19 slide it in, 20 to 149 hold it still and 150 to 158
// slide it out.
const int TICKER_CYCLE = 159, TICKER_SLIDE_IN = 20, TICKER_SLIDE_OUT = 150;
const int TICKER_SCROLL_X = 327;

void show(SDL_Surface* s, Animation* a, int x, int y) { RunAnimationArray(s, a, x, y, false, 0); }

// Stops stepping at the end, so a finished animation stays finished instead of running on.
void advanceUntilEnded(Animation* a) {
  if (!AnimationEndedArray(a, 0)) NextFrameArray(a, 0);
}

// The story's burst plays once and is gone.
bool burstShows(Animation* burst) { return !AnimationEndedArray(burst, 0); }

}  // namespace

// The phase starts at -30, which gives 30 calls of stepPhase before the ready banner. `goneLink`
// keeps its own copy of the story link because the arena may be removed before this screen, and
// the destructor must not reach through `gameScreen` then.
SinglePlayerScreen::SinglePlayerScreen(GameScreen* gameScreen, int skill, int level, int character, bool endless,
                                       bool timeBattle)
    : paused(0),
      phase(-WAIT_FRAMES),
      timeBattle(timeBattle),
      practice(!endless && !timeBattle),
      endless(endless),
      skill(skill),
      demo(0),
      hasSkipItem(0),
      hasSpecialSkipItem(0),
      hasBeeper(0),
      hasGlasses(0),
      tickerCounter(0),
      tickerClip{TICKER_X, TICKER_Y, TICKER_WIDTH, TICKER_HEIGHT},
      helpShown(0),
      failedHold(0),
      covered(false),
      effects(new GameEffectLayer()),
      gameScreen(gameScreen),
      goneLink(gameScreen->stageLink),
      demoCovered(false) {
  std::snprintf(name, sizeof name, "%s", "Screens/Game/SinglePlayerScreen");
  pollHandler = true;
  gameScreen->paused = 0;
  // Besides ending the match, a nonzero limit makes the phase code choose the time-over banner
  // over the game-over one.
  if (timeBattle) gameScreen->timeLimit = TIME_BATTLE_FRAMES;

  gameScreen->SetScoreCountSave(true);
  gameScreen->autoPress = endless;
  // Stays set until the go banner has finished; meanwhile handler accepts neither the pause nor
  // the story's help.
  gameScreen->frameFrozen = 1;
  gameScreen->SetCharacters(character, 36, 180, false);
  gameScreen->InitPuzzle(1);
  PuzzleBoard* board = &gameScreen->board[0];
  initPuzzleBoard(board, 0, 96, 40, 1, 11, 0, 8, 3, 6, true, skill, level, 2, true);
  initPuzzleRounds(board);
  if (endless) {
    board->speedLevel = 1;
    gameScreen->levelUpNotice = ENDLESS_NOTICE_FRAMES;
  }
  gameScreen->SetCursor(0, false);

  // The arena frees the board back with the match.
  if (practice) {
    imagePracticeModeBack = LoadImageLib(&QuillonEPLib, PLIB_sprites_battle_board_back_one_board_practice_png);
    gameScreen->SetPuzzleBack(imagePracticeModeBack);
  } else {
    imagePuzzleBack =
        LoadImageLib(&QuillonEPLib, PLIB_sprites_battle_board_back_one_board_endless_and_time_battle_png);
    gameScreen->SetPuzzleBack(imagePuzzleBack);
  }
  SinglePlayerScreenSurface.reset(LoadKeyedImageLib(&QuillonEPLib, practice ? PLIB_sprites_battle_one_board_frame_picture_practice_png
                                                        : PLIB_sprites_battle_one_board_frame_picture_endless_and_time_png));
  imgDemoPlay.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_battle_demonstration_label_png));
  stageNumberFont.reset(CreateMovesAvailableNumbersFont());
  titleFont.reset(CreateStatsBlackFontPalette());
  AnimationReset(&animClearBubble, 0);

  // A null name means that no song is requested here, so this constructor leaves the music alone.
  if (const char* song = SongFor(endless, timeBattle, practice, gameScreen->storyBackStyle)) {
    SetNextSong(song, -1, false);
    PlayNextSong();
  }

  if (StageLink* link = gameScreen->stageLink) {
    // The burst belongs to the link's pictures, not to this screen, so it is rewound here; one
    // left at its end by an earlier match would not show when this stage is cleared.
    AnimationReset(link->headUpPictures().burst, 0);
    hasSkipItem = link->ownsItem(ITEM_SKIP);
    hasSpecialSkipItem = link->ownsItem(ITEM_SPECIAL_SKIP);
    hasBeeper = link->ownsItem(ITEM_BEEPER);
    hasGlasses = link->ownsItem(ITEM_GLASSES);
  }
  // F2 switches mouse play while this screen lives.
  if (globalScreenManager != nullptr) globalScreenManager->mouseAllowed = 1;
}

SinglePlayerScreen::~SinglePlayerScreen() {
  // The story forgets a match screen that is gone, however it went.
  if (goneLink != nullptr) goneLink->matchScreenGone(this);
  if (globalScreenManager != nullptr) globalScreenManager->mouseAllowed = 0;
}

// The screen deletes itself, so it must have been made with new, and nothing may use it after this
// call.
void SinglePlayerScreen::removed() { delete this; }

void SinglePlayerScreen::changeBackgroundScreen(int imageId) {
  SinglePlayerScreenSurface.reset(keyOnMagenta(LoadImageLib(&QuillonEPLib, imageId, __FILE__, __LINE__, "imageId", "ilib")));
}

const char* SinglePlayerScreen::SongFor(bool endless, bool timeBattle, bool practice, int storyBackStyle) {
  // The order of the tests matters: endless wins over the rest, and practice wins over any story
  // style. A time battle with style 2 falls through to the table and gets "Quillon.eos23"; a style
  // outside 0 to 4 gives null there.
  if (endless || (timeBattle && storyBackStyle == -1)) return "Quillon.eos26";
  if (practice) return "Quillon.eos11";
  static const char* const storySongs[] = {"Quillon.eos7", "Quillon.eos22", "Quillon.eos23", "Quillon.eos24",
                                           "Quillon.eos28"};
  if (storyBackStyle >= 0 && storyBackStyle < 5) return storySongs[storyBackStyle];
  return nullptr;
}

StageHeadUpPictures SinglePlayerScreen::headUp() const {
  // Without a link (a story match built by hand) the display has no pictures.
  return gameScreen->stageLink != nullptr ? gameScreen->stageLink->headUpPictures() : StageHeadUpPictures{};
}

// Decided by the arena's `story`, not by the link, so a story match can have a null link and each
// use of the link has to test for it.
bool SinglePlayerScreen::storyMatch() const { return gameScreen->story != 0; }

bool SinglePlayerScreen::storyCleared() const {
  // Without a link the stage never counts as cleared, so the match can then end only as a loss.
  return gameScreen->stageLink != nullptr && gameScreen->stageLink->stageCleared();
}

// ---------------------------------------------------------------------------------------
// Input

void SinglePlayerScreen::handler() {
  if (leaving) return;
  // Tested before the board's keys are read, so the key that ends a demonstration does not also
  // move its cursor.
  if (demo && findKey(-1) >= 0) {
    leaveDemonstration();
    return;
  }
  readBoardKeys(gameScreen, 0, PLAYER1_BOARD_KEYS);
  // Not during Ready, Go and the banners.
  if (keyState(SDLK_RETURN) == 1 && !gameScreen->frameFrozen) {
    pause();
    return;
  }
  const bool shift = keyState(SDLK_LSHIFT) == 1;
  if (storyMatch()) {
    if (shift && !storyCleared() && !gameScreen->frameFrozen) {
      // The arena is paused along with the flag. While both are set the display's corner stays
      // empty for the help window; afterDraw clears the flag once the pause is over.
      helpShown = 1;
      gameScreen->paused = 1;
      addScreen(destination::storyHelp(gameScreen, headUp().helpAnim, 139, 161));
    }
    return;
  }
  // Reached only outside a story, where the same key switches the custom sprite instead, provided
  // one of the two flags reports that there is one.
  if (shift && (CS_HasSprite || CS_HasSprites[0][0])) gameScreen->customSprite[0] = !gameScreen->customSprite[0];
}

void SinglePlayerScreen::handler(SDL_Event* event) {
  if (!leaving && !demo && PuzzleMouseEnabled) gameScreen->handlerMouse(event);
}

uint32_t* SinglePlayerScreen::bestScore() {
  const PuzzleBoard* b = &gameScreen->board[0];
  // Three levels to each skill, so skill 2 with level 1 gives index 7. The range is checked before
  // the index is used, and a board outside it has no record: callers must expect null. Otherwise
  // the pointer leads straight into the player record, and writing through it changes the record.
  const int i = b->skill * 3 + b->level;
  if (b->skill < 0 || b->skill > 2 || b->level < 0 || b->level > 2) return nullptr;
  if (timeBattle) return &playerInfo->HiScoreTimeAttack[i];
  if (endless) return &playerInfo->HiScoreEndless[i];
  return &playerInfo->HiScorePractice[i];
}

void SinglePlayerScreen::raiseBestScore(uint32_t* best) {
  const int score = gameScreen->board[0].score;
  // The score must be positive before the cast: -1 would become 4294967295 and beat every record.
  if (best != nullptr && score > 0 && uint32_t(score) > *best) *best = uint32_t(score);
}

void SinglePlayerScreen::pause() {
  auto* menu = new PauseScreen(gameScreen);
  if (storyMatch()) {
    menu->storyMenu = 1;
  } else {
    // The best score is kept before the menu can leave the match.
    raiseBestScore(bestScore());
    setHiScores(&gameScreen->board[0], false);
  }
  gameScreen->paused = 1;
  addScreen(menu);
}

void SinglePlayerScreen::leaveDemonstration() {
  // Both a key press and the end of the replay can ask for this. The fade reports through
  // `demoCovered`, and postProcess then swaps in the title.
  if (beginLeaving()) addScreen(new SliceFade2(&demoCovered, false, 15));
}

// ---------------------------------------------------------------------------------------
// The frame

void SinglePlayerScreen::process() {
  // Comes first, so a phase that reaches the banner in this frame is already marked as a loss
  // below.
  processMatch();
  // In a story every end of play is the stage's loss; from then on the arena tests no clear.
  if (storyMatch() && phase >= PHASE_BANNER) gameScreen->storyLossBegun = 1;
}

void SinglePlayerScreen::processMatch() {
  const PuzzleBoard* b = &gameScreen->board[0];
  // Pop-ups over the board's top rows step aside from the cursor.
  effects->highCursor[0] = b->cursorRow <= (b->cursorCol % 2 == 0 ? 3 : 4);
  // Only while this screen is on top, so a replay that ends beneath another screen does not start
  // the fade.
  if (demo && gameScreen->moveFrame[0] == REPLAY_ENDED && manager != nullptr && manager->getTopScreen() == this)
    leaveDemonstration();
  // Placed before the pause test, so the title can be made even while the arena is paused.
  prepareStoryTitle();

  // A snapshot for postProcess. When the story's time runs out further down, the arena is paused
  // within this same frame, yet the effects still get their step for it.
  paused = gameScreen->paused;
  if (paused) return;
  gameScreen->SetScore(0);
  gameScreen->ProcessEffects(0, effects.get());
  // Score and effects go on in every phase as long as the arena is not paused; only the tests for
  // the end of the match are limited to play.
  if (phase != PHASE_PLAY) return;
  // A cleared stage ends through its result window; the board's end is no loss then.
  if (storyMatch() && storyCleared()) return;
  // A time battle ends by its clock alone and never asks RoundEnded. The other matches end with
  // the round, and a story stage with a time limit can also end by the clock, tested last.
  if (!timeBattle) {
    if (gameScreen->RoundEnded() != 0) {
      phase = PHASE_BANNER;
      return;
    }
  } else if (gameScreen->TimeOver(0) != 0) {
    phase = PHASE_BANNER;
    return;
  }
  if (storyMatch() && gameScreen->timeLimit != 0 && gameScreen->TimeOver(0) != 0) {
    gameScreen->paused = 1;
    phase = PHASE_BANNER;
  }
}

void SinglePlayerScreen::postProcess() {
  if (covered) {
    // Cleared before the call because this object may be deleted during it; no member may be
    // touched afterwards.
    covered = false;
    // The story removes the match screens, this one included.
    if (gameScreen->stageLink != nullptr) gameScreen->stageLink->loseSingleStage();
    return;
  }
  if (demo && demoCovered) {
    // The title goes in below while this screen still holds its place. The arena is removed next
    // and this screen last, since removed() deletes the object whose members are used here.
    manager->addScreenBelow(destination::title());
    manager->removeScreen(gameScreen);
    removeScreen();
    return;
  }
  if (!paused) effects->process();
}

void SinglePlayerScreen::draw(SDL_Surface* target) {
  GameScreen* g = gameScreen;
  DrawImage(target, SinglePlayerScreenSurface.get(), 0, 0);
  if (demo) DrawImage(target, imgDemoPlay.get(), 6, 12);
  g->DrawElapsedTime(target, 160, 12);
  if (storyMatch() && imgFont) {
    int x, y;
    TickerPosition(tickerCounter, imgFont->w, &x, &y);
    // The clip keeps the title inside its box while it slides or scrolls past the edges.
    DrawImageCropLimit(target, imgFont.get(), x, y, &tickerClip);
  }

  g->DrawTimeCombo(target, 0);
  g->DrawTimeChain(target, 0, false);
  g->DrawCharacter(target, 0);
  g->DrawScore(target, 0, 309, 73);
  g->DrawSkillPanel(target, 0, 244, 93);
  g->DrawSpecialBar(target, 0, 256, 132);
  if (storyMatch()) {
    g->DrawLevel(target, 0, 279, 173);
    g->DrawSpeed(target, g->board[0].speedLevel, 271, 172);
  } else {
    g->DrawLevel(target, 0, 278, 177);
    g->DrawSpeed(target, g->board[0].speedLevel, 310, 200);
  }
  g->DrawFace(target, 0, 296, 48);
  g->DrawNameScore(target, 0, 240, 48);
  g->DrawAutoGauge(target, 0, 99, 40);

  if (storyMatch()) drawStoryHud(target);
  if (!storyMatch() && !demo) {
    // Null, for a skill or level without a record, is shown as 0.
    const uint32_t* best = bestScore();
    g->DrawHiScore(target, best != nullptr ? int(*best) : 0, 310, 25);
  }
  effects->draw(target);
  drawPhase(target);
}

void SinglePlayerScreen::afterDraw() {
  GameScreen* g = gameScreen;
  // The only notice this screen takes of the help window closing: once the arena runs again, the
  // display's corner is drawn as before.
  if (!g->paused) helpShown = 0;
  if (storyMatch() && imgFont) tickerCounter = NextTickerCounter(tickerCounter, imgFont->w);
  g->AdvanceTimeCombo(0);
  g->AdvanceTimeChain(0);
  g->AdvanceCharacter(0);
  g->AdvanceSpecialBar(0);
  g->AdvanceSpeed();
  g->AdvanceFace(0);
  g->AdvanceAutoGauge(0);
  if (storyMatch()) advanceStoryHud();
  effects->advanceTotals();
  // Last, so a phase change made here is first seen by the next frame's process and draw.
  stepPhase();
}

// ---------------------------------------------------------------------------------------
// The phases

void SinglePlayerScreen::drawPhase(SDL_Surface* target) {
  GameScreen* g = gameScreen;
  // The waits and the phases after a banner, 5 to 7, match no case and draw nothing.
  if (phase == PHASE_READY) {
    g->DrawReadyAnimation(target, 97, 103);
  } else if (phase == PHASE_GO) {
    g->DrawGoAnimation(target, 72, 35);
  } else if (phase == PHASE_BANNER) {
    // With a time limit the time-over banner shows whatever ended the round.
    if (g->timeLimit == 0)
      g->DrawGameOver(target, 0, -1, -1);
    else
      g->DrawTimeOver(target, -1, -1);
  } else if (phase >= PHASE_FAILED_BANNER) {
    drawFailed(target);
  }
}

void SinglePlayerScreen::stepPhase() {
  GameScreen* g = gameScreen;
  if (phase < PHASE_READY) {
    phase++;
  } else if (phase == PHASE_READY) {
    g->cursorHidden = 0;
    if (g->AdvanceReadyAnimation()) {
      AnimationReset(&animGo, 0);
      phase = PHASE_GO;
    }
  } else if (phase == PHASE_GO) {
    if (g->AdvanceGoAnimation()) {
      phase = PHASE_PLAY;
      // The counterpart of the constructor's SetCursor(0, false); the board becomes playable only
      // now, together with the end of the freeze.
      g->SetCursor(0, true);
      g->frameFrozen = 0;
    }
  } else if (phase == PHASE_BANNER) {
    g->frameFrozen = 1;
    g->cursorHidden = 1;
    // Without a limit the banner leads to endMatch one frame after it has finished, through
    // PHASE_END.
    if (g->timeLimit == 0) {
      if (g->AdvanceGameOver(0)) phase = PHASE_END;
      return;
    }
    g->SetCursor(0, false);
    if (timeBattle) {
      if (g->AdvanceTimeOver()) phase = PHASE_END;
      return;
    }
    // A story stage whose time ran out.
    if (g->character[0]) g->character[0]->SetAnim(SLOT_KNOCKED_OUT, MODE_HOLD_LAST);
    // Goes straight to failStage and skips endMatch. PHASE_LEFT has no case in this method, so the
    // phase rests there and the stage is failed once.
    if (g->AdvanceTimeOver()) {
      failStage();
      phase = PHASE_LEFT;
    }
  } else if (phase == PHASE_END) {
    endMatch();
  } else if (phase >= PHASE_FAILING) {
    g->paused = 1;
    g->frameFrozen = 1;
    // From 500 the phase rises by one a frame, so 20 frames pass before the banner at 520. It
    // keeps rising while the banner plays, which is why the tests ask for at least 520 and not for
    // equality.
    if (phase >= PHASE_FAILED_BANNER && advanceFailed()) {
      failStage();
      phase = PHASE_FAILED_LEFT;
    } else {
      phase++;
    }
  }
}

void SinglePlayerScreen::endMatch() {
  GameScreen* g = gameScreen;
  PuzzleBoard* b = &g->board[0];
  // Set before anything else, including the demonstration's early return, so that the next frame
  // does not end the match a second time.
  phase = PHASE_LEFT;
  // A demonstration changes nothing in the player record and leaves only to the title.
  if (demo) return;
  if (timeBattle) {
    raiseBestScore(bestScore());
    g->paused = 1;
    if (g->character[0]) g->character[0]->SetAnim(SLOT_VICTORY, MODE_HOLD_LAST);
    b->result = RESULT_WIN;
    b->pressStep = LOSER_PRESS_STEP;
    b->tremble = true;
    addScreen(new GameOverScreen(2));
  } else if (storyMatch()) {
    failStage();
  } else {
    if (endless) raiseBestScore(bestScore());
    addScreen(new GameOverScreen(1));
  }
  // The arena's frame count is added as it is, so GameHours holds frames, not hours. Story matches
  // are left out of it here.
  if (!storyMatch()) playerInfo->GameHours += g->frame;
  setHiScores(b, false);
}

void SinglePlayerScreen::failStage() {
  // `covered` is set by the fade; postProcess then tells the story that the stage is lost.
  if (beginLeaving()) addScreen(new BlockFade(&covered));
}

void SinglePlayerScreen::drawFailed(SDL_Surface* target) {
  // Steps copies of the strip and its hold counter, so the picture shows the state advanceFailed
  // will reach after drawing, while drawing itself changes nothing. Both calls must use the same
  // 14 and 16 or the two would drift apart.
  Animation banner = animFailed;
  int32_t held = failedHold;
  holdStripStep(&banner, 14, 16, &held);
  show(target, &banner, 92, 50);
}

bool SinglePlayerScreen::advanceFailed() { return holdStripStep(&animFailed, 14, 16, &failedHold); }

// ---------------------------------------------------------------------------------------
// The story's head-up display

void SinglePlayerScreen::prepareStoryTitle() {
  // Called every frame, but the work is done once: it tries again until the link has a title and a
  // picture exists, and then returns here.
  if (!storyMatch() || imgFont) return;
  const char* stageTitle = gameScreen->stageLink != nullptr ? gameScreen->stageLink->stageTitle() : nullptr;
  if (stageTitle == nullptr) return;
  char* title = StringToUpperCase(stageTitle);
  const int width = GetStringWidth(title, nullptr, titleFont.get());
  if (width > 0) {
    SDL_Surface* picture = CreateBuffer(unsigned(width), TICKER_HEIGHT);
    if (picture != nullptr) {
      // The ground is filled with the colour that keyOnMagenta makes transparent, so only the
      // letters show over the frame picture.
      SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 255, 0, 255));
      DrawString(title, titleFont.get(), 0, 0, picture, nullptr);
      imgFont.reset(keyOnMagenta(picture));
      // A title too wide for the box starts in the scrolling range of the counter, and
      // NextTickerCounter keeps it there.
      if (width > TICKER_WIDTH) tickerCounter = TICKER_SCROLL;
    }
  }
  // StringToUpperCase hands over a copy of its own, which is released here whether or not a
  // picture was made.
  std::free(title);
}

void SinglePlayerScreen::TickerPosition(int counter, int width, int* x, int* y) {
  // Counters from TICKER_SCROLL on mean scrolling, one pixel to the left per step: 100 steps in, x
  // is 227.
  if (counter >= TICKER_SCROLL) {
    *x = TICKER_SCROLL_X - (counter - TICKER_SCROLL);
    *y = TICKER_Y;
    return;
  }
  // A short title stands against the right edge of the box and moves only vertically. At t = 0 its
  // y is 19, wholly above the box; at t = 8 it is 23 and the lowest of its 7 rows appears; from t
  // = 20 it rests at 29; at t = 158 it has sunk to 33.
  const int t = counter % TICKER_CYCLE;
  *x = TICKER_X + TICKER_WIDTH - width;
  if (t < TICKER_SLIDE_IN)
    *y = TICKER_Y - 10 + t / 2;
  else if (t < TICKER_SLIDE_OUT)
    *y = TICKER_Y;
  else
    *y = TICKER_Y + (t - TICKER_SLIDE_OUT) / 2;
}

int SinglePlayerScreen::NextTickerCounter(int counter, int width) {
  // A scrolling title of width 150 runs through 310 steps, offsets 0 to 309, and then starts again
  // from the right.
  if (counter >= TICKER_SCROLL) return counter + 1 >= TICKER_SCROLL + width * 2 + 10 ? TICKER_SCROLL : counter + 1;
  // Wraps from 158 to 0. TICKER_SCROLL has to stay above 158, or a short title would slip into the
  // scrolling range.
  return (counter + 1) % TICKER_CYCLE;
}

void SinglePlayerScreen::drawStoryHud(SDL_Surface* target) {
  const StageHeadUpPictures pictures = headUp();
  const int stageNumber = gameScreen->stageLink != nullptr ? gameScreen->stageLink->stageNumber() : 0;
  DrawImage(target, pictures.logo, 3, 11);
  DrawImage(target, pictures.stage, 205, 15);
  // Stage 203 gives 1, the second letter of the strip at x = 12, and the number "03". Without a
  // link the stage is 0, which gives -1: no letter is drawn and the number reads "00".
  const int world = (stageNumber - 100) / 100;
  if (world >= 0) DrawImagePart(target, pictures.letters, 12 * world, 0, 12, 12, 277, 15);
  char number[8];
  std::snprintf(number, sizeof number, "%02i", stageNumber % 100);
  DrawString(number, stageNumberFont.get(), 291, 15, target, nullptr);

  // The help window covers the corner while it is open.
  if (!(helpShown && gameScreen->paused)) {
    DrawImage(target, pictures.select, 286, 189);
    if (storyCleared()) {
      if (burstShows(pictures.burst)) {
        // A copy is stepped for the picture; the link's own burst moves on in advanceStoryHud. The
        // bubble below is handled the same way.
        Animation burst = *pictures.burst;
        NextFrameArray(&burst, 0);
        show(target, &burst, 282, 203);
      }
      Animation bubble = animClearBubble;
      advanceUntilEnded(&bubble);
      show(target, &bubble, 286, 197);
    } else {
      // Bobs by one pixel every 15 frames: y is 197 at frame 30 and 198 at frame 45.
      DrawImage(target, pictures.helpBubble, 286, 197 + int(gameScreen->frame / 15 % 2));
      DrawImagePart(target, pictures.heroineBubble, 16, 0, 16, 16, 290, 211);
    }
  }
  if (hasSkipItem) DrawImage(target, pictures.cheese, 239, 187);
  // The first item shows on every stage once owned; the three below only where the selected stage
  // has a special one.
  if (gameScreen->stageLink == nullptr || !gameScreen->stageLink->selectedStageHasSpecial()) return;
  if (hasSpecialSkipItem) DrawImage(target, pictures.superCheese, 239, 209);
  if (hasBeeper) DrawImage(target, pictures.beeper, 260, 187);
  if (hasGlasses) DrawImage(target, pictures.glasses, 260, 209);
}

void SinglePlayerScreen::advanceStoryHud() {
  // The same conditions as in drawStoryHud, so the burst and the bubble do not run on unseen
  // behind the help window.
  if (helpShown && gameScreen->paused) return;
  if (!storyCleared()) return;
  Animation* burst = headUp().burst;
  if (burst != nullptr && burstShows(burst)) NextFrameArray(burst, 0);
  advanceUntilEnded(&animClearBubble);
}

// ---------------------------------------------------------------------------------------

bool SinglePlayerScreen::SearchBlockPattern1() {
  PuzzleBoard* b = &gameScreen->board[0];
  // The margins keep the reads of the row above, the row below and the two columns to the right
  // within the board's bounds. The scan goes row by row, left to right, and the first match wins.
  for (int row = b->rowBegin + 2; row <= b->rowEnd - 2; row++) {
    for (int col = b->colBegin; col <= b->colEnd - 3; col++) {
      const int k = b->kind[row][col];
      // Negative kinds are skipped; four equal ones would otherwise pass for a match.
      if (k < 0) continue;
      // The cells one turn brings together differ between the staggered columns.
      const bool even = col % 2 == 0;
      const int upper = even ? b->kind[row][col + 1] : b->kind[row - 1][col + 1];
      // For row 5, column 2, the cells (5,3), (5,4) and (6,2) must share the kind of (5,2); for
      // the odd column 3 they are (4,4), (5,5) and (6,3). The cursor is then put one row below the
      // starting cell, and nothing is turned here.
      if (upper == k && b->kind[row][col + 2] == k && b->kind[row + 1][col] == k) {
        b->cursorCol = col;
        b->cursorRow = row + 1;
        return true;
      }
    }
  }
  // Without a match the cursor stays where it was.
  return false;
}
