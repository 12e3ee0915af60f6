/*
 * Runs Puzzle Mode on the arena's first board, from the grid of puzzles to play and on to the next
 * puzzle. selectMode decides whether the keys go to the grid or to the board and which panel is
 * drawn, while phase times the ready, play, solved and failed stretches. process counts time and
 * judges the board during play; afterDraw moves the phases, the fades and the help window on, and
 * draw leaves them as they are. The arena's paused flag is shared by the help window, the pause
 * menu and the end banners, so each change of it must fit the others.
 */
#include "Screens/Game/PuzzleScreen.h"

#include <algorithm>
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/Cursor.h"
#include "Engine/HudLogic.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Engine/PuzzlePlay.h"
#include "Engine/Replay.h"
#include "PLIB.h"
#include "Screens/Game/GameOverScreen.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/MatchKeys.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/PuzzleProgress.h"
#include "Screens/SaveFileIcon.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"

namespace {

// The gaps between values are counted through one draw at a time by advancePhase: -30 to 0 before
// the ready animation, 400 to 420 and 500 to 520 before a banner, 600 to 630 before the next
// puzzle. PHASE_PLAY, PHASE_ROUND_ENDED and PHASE_GRID have no step there and last until other
// code sets the phase.
enum {
  PHASE_WAIT = -30,
  PHASE_READY = 0,
  PHASE_START = 1,
  PHASE_PLAY = 2,
  PHASE_ROUND_ENDED = 4,
  PHASE_GRID = 6,
  PHASE_SOLVED_HOLD = 400,
  PHASE_SOLVED = 420,
  PHASE_FAILED_HOLD = 500,
  PHASE_FAILED = 520,
  PHASE_AFTER_SOLVED = 600,
  PHASE_NEXT = 630,
  BOARD_HOLD_FRAMES = 20,
};

// Steps 1 to 14 bring the window in, after which the state jumps to 100 and rests. Steps 101 to
// 112 take it out; 113 is turned into 0 in the same step that reaches it, so it is not drawn.
enum {
  HELP_CLOSED = 0,
  HELP_OPENING = 1,
  HELP_OPENING_LAST = 14,
  HELP_OPEN = 100,
  HELP_CLOSING = 101,
  HELP_CLOSED_AGAIN = 113,
};

const int FADE_STEP = 25;
const int BUBBLE_TICKS = 21;
const int CURSOR_ANIM_FRAMES = 8, TAB_ANIM_FRAMES = 6;
// Left edges of the three columns and, below, tops of the three rows; cell i stands in column i %
// 3 and row i / 3.
const int GRID_X[3] = {231, 261, 290};
const int GRID_Y[3] = {177, 189, 201};
const int CELL_W = 21, CELL_H = 9, SMALL = 6;
// The selector is 4 pixels wider and higher than a cell, so it is drawn 2 pixels up and left of it
// to frame it evenly.
const int SELECTOR_W = 25, SELECTOR_H = 13, TAB_W = 12, TAB_H = 14;
const int LETTER = 14, STORY_LETTER = 12;

SDL_Surface* picture(int entry, bool magenta) {
  SDL_Surface* s = LoadImageLib(&QuillonEPLib, entry);
  if (magenta) setTransparentColor(s, true, 255, 0, 255);
  return s;
}

// The grid's and the help key's rule: a key fires when pressed (state 1 or 2), and again
// while held at each state above `after` that is a multiple of `every`.
bool keyFires(int state, int after, int every) {
  // With after 12 and every 10 a key fires at states 1, 2, 20, 30 and so on.
  return state == 1 || state == 2 || (state > after && state % every == 0);
}

bool fires(int sym, int after, int every) { return keyFires(keyState(sym), after, every); }

// The grid cursor's step from two opposite keys: the first wins while it is held; each
// fires when pressed and again while held at every 10th state above 12 (the second at
// every `secondEvery`th).
int gridStep(int first, int firstStep, int second, int secondStep, int secondEvery) {
  // While the first key is held the second is not asked, even at states where the first does not
  // fire; otherwise two held keys would push the cursor back and forth.
  if (keyHeld(first)) return keyFires(first, 12, 10) ? firstStep : 0;
  return keyFires(second, 12, secondEvery) ? secondStep : 0;
}

// From 0 this takes ten steps to 250 and an eleventh to 255.
int stepUp(int alpha) { return std::min(alpha + FADE_STEP, 255); }

void drawWithAlpha(SDL_Surface* target, SDL_Surface* s, int alpha, int x, int y) {
  SetAlpha(s, alpha);
  DrawImage(target, s, x, y);
}

// The n-th cell (w x h) of a strip laid side by side.
void drawCell(SDL_Surface* target, SDL_Surface* strip, int n, int w, int h, int x, int y) {
  DrawImagePart(target, strip, n * w, 0, w, h, x, y);
}

// The animation and its hold count come in by value. The step taken here therefore shows the
// coming frame only, and advanceSolved or advanceFailed makes the lasting step after the draw;
// both sides must use the same hold numbers.
void showBanner(SDL_Surface* target, Animation shown, int32_t held, int holdAt, int holdFor, int x, int y) {
  holdStripStep(&shown, holdAt, holdFor, &held);
  RunAnimationArray(target, &shown, x, y, false, 0);
}

}  // namespace

PuzzleScreen::PuzzleScreen(GameScreen* gameScreen, int character)
    : paused(0),
      phase(PHASE_WAIT),
      bubbleTick(0),
      movesLeft(0),
      movesAllowed(0),
      solvedHold(0),
      failedHold(0),
      letter('A'),
      number(1),
      percentage(0),
      gameScreen(gameScreen),
      selectMode(0),
      timerRunning(0),
      stageTime(0),
      helpState(HELP_CLOSED),
      movesAvailableFont(CreateMovesAvailableNumbersFont()),
      movesLeftFont(CreateMovesLeftNumbersFont()),
      stageNumbersFont(CreateMovesStageNumbersFont()),
      percentageFont(CreatePercentageNumbersFont()),
      statsBlackFont(CreateStatsBlackFont()),
      storyNumbersFont(CreateStoryNumbersFont()),
      effects(new GameEffectLayer()),
      selLetter(0),
      selIndex(0),
      cursorAnim(0),
      nextTabAnim(0),
      prevTabAnim(0),
      gridAlpha(255),
      panelAlpha(255),
      acceptHeld(0) {
  std::snprintf(name, sizeof name, "%s", "Screens/Game/PuzzleScreen");
  pollHandler = true;
  gameScreen->paused = 0;
  gameScreen->noFullComboPopup = 1;
  gameScreen->SetScoreCountSave(false);
  gameScreen->autoPress = 0;
  // Stays set until PHASE_START clears it, and while it is set neither the help window nor the
  // pause can be opened.
  gameScreen->frameFrozen = 1;

  gameScreen->SetCharacters(character, 42, 164, false);
  gameScreen->InitPuzzle(1);
  setUpBoard();

  // The picture is held in a global, so the surface already there is freed before the new one
  // takes its place.
  fun_DSDL_FreeSurface(imagePuzzleModeBack, __FILE__, __LINE__, "board back");
  imagePuzzleModeBack = picture(PLIB_sprites_battle_board_back_puzzle_mode_png, false);
  gameScreen->SetPuzzleBack(imagePuzzleModeBack);
  gameScreen->SetCursor(0, false);
  // Blocks that fall in from the top are inert: nothing new to clear.
  gameScreen->inertSpawns = 1;

  loadPictures();

  SetNextSong("Quillon.eos7", -1, false);
  PlayNextSong();
  FreeSoundEffect(soundSolved);
  FreeSoundEffect(soundFailed);
  soundSolved = LoadSoundEffectLib(&QuillonEPLib, PLIB_sounds_common_puzzle_solved_sound_soundsolved_wav);
  soundFailed = LoadSoundEffectLib(&QuillonEPLib, PLIB_sounds_common_puzzle_failed_sound_soundfailed_wav);

  // letter and number are still A and 1 here. If the grid opens first, the chosen puzzle is loaded
  // over this one by ResetPuzzle.
  LoadPuzzleFileLibStr(&QuillonEPLib, letter, number);

  // A damaged byte is made sound before anything reads or indexes with it.
  const int progress = sanePuzzleProgress(playerInfo->PuzzleClearedStage);
  // Written back because the grid, the boxes and the recording read the byte from playerInfo again
  // later.
  playerInfo->PuzzleClearedStage = uint8_t(progress);
  percentage = puzzlePercentage(progress);
  // With nothing solved there is nothing to choose from: the grid is skipped and A1 starts after
  // the wait phase.
  selectMode = progress != 0;
  // The grid opens on the next unsolved puzzle, or on F5 when all are solved.
  selLetter = progress / 10;
  // Progress 23 opens on letter C, index 3, the fourth puzzle; 55 gives index 5 - 1 = 4, which is
  // F5.
  selIndex = progress % 10 - (progress == PUZZLE_PROGRESS_ALL ? 1 : 0);

  if (selectMode) {
    gameScreen->paused = 1;
    phase = PHASE_GRID;
    // The panel that is not on show starts at 0 so that it can fade in later; the other keeps 255
    // and is there from the first draw.
    panelAlpha = 0;
  } else {
    gridAlpha = 0;
  }
  if (globalScreenManager != nullptr) globalScreenManager->mouseAllowed = 1;
}

PuzzleScreen::~PuzzleScreen() {
  FreeSoundEffect(soundSolved);
  FreeSoundEffect(soundFailed);
  // The sounds are globals that outlive the screen, and the next puzzle screen frees whatever they
  // hold before loading, so they must not keep a freed pointer.
  soundSolved = soundFailed = nullptr;
  if (globalScreenManager != nullptr) globalScreenManager->mouseAllowed = 0;
}

void PuzzleScreen::removed() { delete this; }

void PuzzleScreen::loadPictures() {
  background.reset(picture(PLIB_backgrounds_board_puzzlemode_stage2_png, true));
  stageLetters.reset(picture(PLIB_sprites_stage_letters_png, true));
  helpBubble.reset(picture(PLIB_sprites_puzzle_help_bubble_png, true));
  stageSelector.reset(picture(PLIB_sprites_puzzle_stage_selector_png, true));
  storyStageLetters.reset(picture(PLIB_sprites_story_story_stage_letters_png, true));
  helpWindow.reset(picture(PLIB_sprites_puzzle_window2_png, true));
  selectStage.reset(picture(PLIB_sprites_puzzle_select_stage_png, false));
  tabLeft.reset(picture(PLIB_sprites_puzzle_select_stage_tab_l2_png, false));
  tabRight.reset(picture(PLIB_sprites_puzzle_select_stage_tab_r2_png, false));
  stageBox.reset(picture(PLIB_sprites_puzzle_stage_box_png, false));
  lettersSmall.reset(picture(PLIB_sprites_puzzle_stage_letters_small_png, false));
  numbersSmall.reset(picture(PLIB_sprites_puzzle_stage_numbers_small_png, false));
  stageSmall.reset(picture(PLIB_sprites_puzzle_stage_small_png, false));
  timeLabel.reset(picture(PLIB_sprites_puzzle_time_png, false));
  totalLabel.reset(picture(PLIB_sprites_puzzle_total_png, false));
  selectAPuzzle.reset(picture(PLIB_sprites_puzzlemode_selectapuzzle_png, false));
}

// Runs after the arena's InitPuzzle and before a puzzle is loaded, both in the constructor and in
// ResetPuzzle.
void PuzzleScreen::setUpBoard() {
  PuzzleBoard* b = &gameScreen->board[0];
  initPuzzleBoard(b, 0, 96, 40, 1, 11, 0, 8, 3, 6, true, SKILL_BEGINNER, LEVEL_NORMAL, 2, true);
  initPuzzleRounds(b);
}

// ---------------------------------------------------------------------------------------
// Puzzles and progress

void PuzzleScreen::LoadPuzzleFileLibStr(LibData* lib, char l, int n) {
  char entry[64];
  std::snprintf(entry, sizeof entry, "data/puzzles/stage_%c%i.pm", l, n);
  LoadPuzzleFileLibStr(lib, entry);
}

void PuzzleScreen::LoadPuzzleFileLibStr(LibData* lib, const char* entry) {
  const int size = LibExtractStrFP(lib, entry);
  if (size < 0) {
    std::printf("LoadPuzzleFileLibStr >> error loading str file %s\n", entry);
    // The move counts keep their earlier values when the entry cannot be extracted.
    return;
  }
  // A result of -1 means the puzzle could not be read; movesLeft then keeps its earlier value, and
  // drawMoves leaves out the limit.
  movesAllowed = loadPuzzleFile(&gameScreen->board[0], lib->fp, size);
  if (movesAllowed == -1)
    std::printf("PUZZLE SCREEN >> No existe archivo %s!!\n", entry);
  else
    movesLeft = movesAllowed;
}

// The same path as the library entry, but opened as a plain file on disk.
void PuzzleScreen::LoadPuzzleFile(char l, int n) {
  char file[64];
  std::snprintf(file, sizeof file, "data/puzzles/stage_%c%i.pm", l, n);
  LoadPuzzleFile(file);
}

void PuzzleScreen::LoadPuzzleFile(const char* file) {
  FILE* fp = std::fopen(file, "rb");
  movesAllowed = loadPuzzleFile(&gameScreen->board[0], fp);
  if (fp != nullptr) std::fclose(fp);
  if (movesAllowed == -1)
    std::printf("PUZZLE SCREEN >> No existe archivo %s!!\n", file);
  else
    movesLeft = movesAllowed;
}

// Clears the board and loads the current puzzle again. With start the ready phase runs anew and
// the cursor is held back until PHASE_START; without it, as from the pause menu, the phase stays
// as it was and play goes on at once.
void PuzzleScreen::ResetPuzzle(bool start) {
  gameScreen->InitPuzzle(1);
  setUpBoard();
  gameScreen->SetCursor(0, !start);
  gameScreen->paused = 0;
  if (start) phase = PHASE_READY;
  LoadPuzzleFileLibStr(&QuillonEPLib, letter, number);
}

void PuzzleScreen::backToGrid() {
  selectMode = 1;
  // The S that chose this in the pause menu may still be down. gridKeys ignores the key until it
  // has been let go, so the same press cannot also start a puzzle.
  acceptHeld = 1;
  timerRunning = 0;
  stageTime = 0;
  gameScreen->frameFrozen = 1;
}

// Runs twice for a solved puzzle, before the save and again in NextStage. After A9 the byte goes
// from 9 to 10, and the second call finds 10 already past 9 and keeps it.
void PuzzleScreen::recordSolvedPuzzle() {
  const int progress = progressAfterSolving(playerInfo->PuzzleClearedStage, getStageLetterIndex(letter), number);
  playerInfo->PuzzleClearedStage = uint8_t(progress);
  percentage = puzzlePercentage(progress);
}

void PuzzleScreen::NextStage() {
  stageTime = 0;
  // Recorded before letter and number move on, or the following puzzle would be counted as solved.
  recordSolvedPuzzle();
  int l = getStageLetterIndex(letter);
  nextPuzzle(&l, &number);
  letter = char(getStageLetterChar(l));
}

// ---------------------------------------------------------------------------------------
// Input

void PuzzleScreen::handler(SDL_Event* event) {
  // The mouse turns only where the keys may: in play, with the help window closed.
  if (!PuzzleMouseEnabled || movesLeft <= 0 || selectMode || helpState != HELP_CLOSED) return;
  if (gameScreen->handlerMouse(event)) movesLeft--;
}

void PuzzleScreen::handler() {
  if (selectMode)
    gridKeys();
  else
    playKeys();
}

void PuzzleScreen::gridKeys() {
  if (acceptHeld && !keyHeld(keyState(SDLK_s))) acceptHeld = 0;
  // Held down, S asks again at states 40, 60 and so on, so a refused puzzle repeats its cancel
  // sound slowly.
  if (!acceptHeld && fires(SDLK_s, 32, 20)) {
    const int progress = playerInfo->PuzzleClearedStage;
    if (puzzleRefused(progress, selLetter, selIndex)) {
      PlaySoundEffect(soundCancel, 0);
    } else {
      selectMode = 0;
      number = selIndex + 1;
      letter = char(getStageLetterChar(selLetter));
      phase = PHASE_READY;
      gameScreen->paused = 0;
      ResetPuzzle(true);
      // Leaves before the arrows and tabs are read, so that keys held in this frame do not move
      // the grid selection any more.
      return;
    }
  }

  const int up = keyStateOr(SDLK_UP, SDLK_u), down = keyStateOr(SDLK_DOWN, SDLK_j);
  const int left = keyStateOr(SDLK_LEFT, SDLK_h), right = keyStateOr(SDLK_RIGHT, SDLK_k);
  // Steps are taken modulo 9, so backward moves are written as forward ones: up is +6 for -3 and
  // left is +8 for -1. From index 1, up gives 7; from index 3, left gives 2, the end of the row
  // above. A vertical and a sideways step can both be made in one frame.
  for (int step : {gridStep(up, 6, down, 3, 10), gridStep(left, 8, right, 1, 12)}) {
    if (step == 0) continue;
    selIndex = (selIndex + step) % 9;
    cursorAnim = 1;
  }

  // Only the letters reached so far are offered.
  const int progressLetter = playerInfo->PuzzleClearedStage / 10;
  if (fires(SDLK_w, 12, 12)) {
    // With progress 23 the letters A to C are offered: W on C returns to A, and Q on A goes to C.
    selLetter = selLetter >= progressLetter ? 0 : selLetter + 1;
    nextTabAnim = 1;
  }
  if (fires(SDLK_q, 12, 12)) {
    selLetter = selLetter <= 0 ? progressLetter : selLetter - 1;
    prevTabAnim = 1;
  }
}

void PuzzleScreen::toggleHelp() {
  if (helpState == HELP_CLOSED) {
    helpState = HELP_OPENING;
  } else if (helpState == HELP_OPEN) {
    helpState = HELP_CLOSING;
  } else {
    // A key pressed during a slide is dropped before paused is flipped, so each opening flip is
    // matched by one closing flip.
    return;
  }
  // Flipped as the slide begins: on closing, the arena already runs again while the window slides
  // out, but keys and clock wait until it is gone.
  gameScreen->paused = !gameScreen->paused;
}

void PuzzleScreen::playKeys() {
  // Read before the check below, since the same key has to close the open window.
  if (fires(SDLK_LSHIFT, 12, 10) && !gameScreen->frameFrozen) toggleHelp();
  // The help window holds the match: nothing else is read until it has closed.
  if (helpState != HELP_CLOSED) return;

  // A turn costs a move only when the board turned; the other keys cost none.
  const int turn = turnKey(PLAYER1_BOARD_KEYS);
  // The order of the tests matters: with no moves left, handleKey is not called and the board
  // cannot turn.
  if (turn >= 0 && movesLeft > 0 && gameScreen->handleKey(KeyType(turn), 0)) movesLeft--;
  readMoveKeys(gameScreen, 0, PLAYER1_BOARD_KEYS);

  if (keyState(SDLK_RETURN) == 1 && !gameScreen->frameFrozen) openPause();
}

// ---------------------------------------------------------------------------------------
// The frame

void PuzzleScreen::process() {
  // Time stands still under another screen or the help window. The total counts grid time too, the
  // stage time only between PHASE_START and the end of the puzzle.
  if (manager != nullptr && manager->getTopScreen() == this && helpState == HELP_CLOSED) {
    playerInfo->PuzzleHours++;
    if (timerRunning) stageTime++;
  }
  // Copied once per frame, so postProcess holds or runs the effects by the same value as this
  // step, even if the arena's flag changes in between.
  paused = gameScreen->paused;
  if (paused) return;
  gameScreen->SetScore(0);
  gameScreen->ProcessEffects(0, effects.get());
  if (phase == PHASE_PLAY) judge();
}

void PuzzleScreen::judge() {
  if (gameScreen->RoundEnded() != 0) {
    // No step of advancePhase leads out of this phase, and judging stops with it.
    phase = PHASE_ROUND_ENDED;
    return;
  }
  const PuzzleBoard* b = &gameScreen->board[0];
  // Only a board at rest is judged: the last turn's chain runs to its end first.
  if (!puzzleJudgeable(b)) return;
  const bool solved = puzzleSolved(b);
  // The last move may still win: at 0 moves left the puzzle fails only when the resting board is
  // unsolved.
  if (movesLeft == 0 && !solved) {
    endPuzzle(false);
  } else if (solved) {
    endPuzzle(true);
  }
}

void PuzzleScreen::endPuzzle(bool solved) {
  timerRunning = 0;
  if (solved)
    gameScreen->SetCharWin(0);
  else
    gameScreen->SetCharLose(0);
  PlaySoundEffect(solved ? soundSolved : soundFailed, 0);
  *(solved ? &solvedHold : &failedHold) = 0;
  // The animation and the hold count above start over together, so a second puzzle's banner does
  // not begin where the last one stopped. The banner itself appears 20 draws later, when the phase
  // reaches 420 or 520.
  AnimationReset(solved ? &animSolved : &animFailed, 0);
  phase = solved ? PHASE_SOLVED_HOLD : PHASE_FAILED_HOLD;
}

void PuzzleScreen::postProcess() {
  if (!paused) effects->process();
}

// ---------------------------------------------------------------------------------------
// Drawing

int PuzzleScreen::shownGridAlpha() const { return selectMode ? stepUp(gridAlpha) : 0; }

// Like the grid's, this is the value draw uses and advanceFades then stores. Off show it is 0, so
// each return of the panel fades in from 25.
int PuzzleScreen::shownPanelAlpha() const { return selectMode ? 0 : stepUp(panelAlpha); }

void PuzzleScreen::draw(SDL_Surface* s) {
  DrawImage(s, background.get(), 0, 0);
  gameScreen->DrawCharacter(s, 0);
  drawStageNumber(s);
  drawHelpBubble(s);
  drawMoves(s);
  drawPercentage(s);
  if (selectMode)
    drawGrid(s);
  else
    drawPlayPanel(s);
  // Later pictures cover earlier ones: the effects lie over the panels, the help window over the
  // effects, and the ready and end banners on top.
  effects->draw(s);
  if (helpState != HELP_CLOSED) DrawImage(s, helpWindow.get(), helpWindowX(), 33);
  drawPhase(s);
}

void PuzzleScreen::afterDraw() {
  // These steps run whether or not the arena is paused. The solved and failed phases depend on
  // that, because they set paused themselves and must still reach their end.
  gameScreen->AdvanceCharacter(0);
  effects->advanceTotals();
  bubbleTick = (bubbleTick + 1) % BUBBLE_TICKS;
  advanceFades();
  advanceHelpWindow();
  advancePhase();
}

void PuzzleScreen::drawStageNumber(SDL_Surface* s) {
  drawCell(s, stageLetters.get(), getStageLetterIndex(letter), LETTER, LETTER, 302, 60);
  // Twelve characters hold any 32-bit int with its sign and the closing zero.
  char text[12];
  std::snprintf(text, sizeof text, "%i", number);
  DrawString(text, stageNumbersFont.get(), 302, 76, s, nullptr);
}

// The tick runs from 0 to 20, so y is 83, 84 and 85 for seven draws each.
void PuzzleScreen::drawHelpBubble(SDL_Surface* s) { DrawImage(s, helpBubble.get(), 228, 83 + bubbleTick / 7); }

void PuzzleScreen::drawMoves(SDL_Surface* s) {
  char text[12];
  std::snprintf(text, sizeof text, "%i", movesLeft);
  DrawString(text, movesLeftFont.get(), 281, 127, s, nullptr);
  // A puzzle that could not be read has no limit to show.
  if (movesAllowed < 0) return;
  std::snprintf(text, sizeof text, "%i", movesAllowed);
  DrawString(text, movesAvailableFont.get(), 304, 127, s, nullptr);
}

void PuzzleScreen::drawPercentage(SDL_Surface* s) {
  char text[12];
  std::snprintf(text, sizeof text, percentage < 10 ? "0%i" : "%i", percentage);
  DrawStringRightAligned(text, percentageFont.get(), 281, 104, s, nullptr);
}

void PuzzleScreen::drawStageBoxes(SDL_Surface* s, int letterIndex) {
  const int progress = playerInfo->PuzzleClearedStage;
  for (int i = 0; i < PUZZLES_PER_LETTER; i++) {
    const int x = GRID_X[i % 3], y = GRID_Y[i / 3];
    // The style is also a picture index: 0 solved, 1 locked and 2 next pick the box from its strip
    // and the row of the small letters and numbers.
    const int style = puzzleCellStyle(progress, letterIndex, i);
    drawCell(s, stageBox.get(), style, CELL_W, CELL_H, x, y);
    DrawImagePart(s, lettersSmall.get(), letterIndex * SMALL, style * SMALL, SMALL, SMALL, x + 2, y + 2);
    DrawImagePart(s, numbersSmall.get(), i * SMALL, style * SMALL, SMALL, SMALL, x + 13, y + 2);
  }
}

// The grid's own pictures lie under the boxes, so that no rectangle of theirs hides a
// cell.
void PuzzleScreen::drawGrid(SDL_Surface* s) {
  const int alpha = shownGridAlpha();
  drawWithAlpha(s, selectAPuzzle.get(), alpha, 122, 125);
  drawWithAlpha(s, selectStage.get(), alpha, 228, 156);
  drawStageBoxes(s, selLetter);
  // Two draws per picture: the counter's 0 to 7 give cells 0 to 3, and the tabs' 0 to 5 give cells
  // 0 to 2. Cell 0 is the picture at rest.
  drawCell(s, stageSelector.get(), cursorAnim / 2, SELECTOR_W, SELECTOR_H, GRID_X[selIndex % 3] - 2,
           GRID_Y[selIndex / 3] - 2);
  SetAlpha(tabLeft.get(), alpha);
  SetAlpha(tabRight.get(), alpha);
  SetAlpha(storyStageLetters.get(), alpha);
  drawCell(s, tabLeft.get(), prevTabAnim / 2, TAB_W, TAB_H, 276, 155);
  drawCell(s, tabRight.get(), nextTabAnim / 2, TAB_W, TAB_H, 302, 157);
  drawCell(s, storyStageLetters.get(), selLetter, STORY_LETTER, STORY_LETTER, 289, 159);
}

void PuzzleScreen::drawPlayPanel(SDL_Surface* s) {
  const int alpha = shownPanelAlpha();
  drawWithAlpha(s, timeLabel.get(), alpha, 228, 154);
  drawWithAlpha(s, totalLabel.get(), alpha, 298, 156);
  drawWithAlpha(s, stageSmall.get(), alpha, 275, 167);
  const int letterIndex = getStageLetterIndex(letter);
  drawStageBoxes(s, letterIndex);
  DrawImagePart(s, lettersSmall.get(), letterIndex * SMALL, 0, SMALL, SMALL, 308, 167);

  char first[16], second[8], total[24];
  StageTimeText(stageTime, first, sizeof first, second, sizeof second);
  DrawString(first, movesAvailableFont.get(), 228, 160, s, uint8_t(alpha), nullptr);
  DrawString(second, statsBlackFont.get(), 275, 160, s, uint8_t(alpha), nullptr);
  // The total takes its blinking from the stage time, so both separators change together and stand
  // still when the stage clock does.
  TotalTimeText(playerInfo->PuzzleHours, stageTime % 30 < 15 ? ':' : ' ', total, sizeof total);
  DrawString(total, storyNumbersFont.get(), 293, 160, s, uint8_t(alpha), nullptr);

  const int cell = number - 1;
  drawCell(s, stageSelector.get(), 0, SELECTOR_W, SELECTOR_H, GRID_X[cell % 3] - 2, GRID_Y[cell / 3] - 2);
}

void PuzzleScreen::StageTimeText(int32_t t, char* first, int firstSize, char* second, int secondSize) {
  if (t < 0) t = 0;
  const char separator = t % 30 < 15 ? ':' : ' ';
  // At 30 frames a second, 2000 frames are 1 minute and 6 seconds with 20 frames over; the texts
  // are "1 06" and "66", with a blank separator in the second half of each second.
  const int minutes = t / 1800, seconds = t / 30 % 60;
  int fraction;
  if (minutes < 10) {
    std::snprintf(first, size_t(firstSize), "%i%c%02i", minutes, separator, seconds);
    // Hundredths of the second: a frame is a thirtieth.
    fraction = t % 30 * 100 / 30;
  } else {
    // From ten minutes on the fields move up by one unit, to hours and minutes with the seconds
    // apart: 18000 frames give "0:10" and "00".
    std::snprintf(first, size_t(firstSize), "%i%c%02i", t / 108000, separator, minutes % 60);
    fraction = seconds;
  }
  std::snprintf(second, size_t(secondSize), fraction < 10 ? "0%i" : "%i", fraction);
}

void PuzzleScreen::TotalTimeText(uint32_t t, char separator, char* out, int size) {
  // 108000 frames are an hour and 1800 a minute, so 200000 frames show 01 and 51.
  std::snprintf(out, size_t(size), "%02u%c%02u", t / 108000u, separator, t / 1800u % 60u);
}

int PuzzleScreen::helpWindowX() const {
  const int h = helpState;
  // Slides from 288 at step 1 to 44 at step 10. Step 11 falls through to 16, and steps 12 to 14
  // swing past it to 14, 18 and 15 before the window rests at 16.
  if (h >= HELP_OPENING && h <= 10) return 288 - (h - 1) * 272 / 10;
  if (h == 12) return 14;
  if (h == 13) return 18;
  if (h == 14) return 15;
  if (h == HELP_CLOSING) return 14;
  if (h == HELP_CLOSING + 1) return 12;
  // 27744 is 102 x 272, so the way out is counted from step 102: step 103 gives 43 and step 112
  // gives 288, where the opening began.
  if (h > HELP_CLOSING + 1 && h < HELP_CLOSED_AGAIN) return 16 + (h * 272 - 27744) / 10;
  return 16;
}

void PuzzleScreen::drawSolved(SDL_Surface* s) { showBanner(s, animSolved, solvedHold, 20, 28, 85, 120); }

void PuzzleScreen::drawFailed(SDL_Surface* s) { showBanner(s, animFailed, failedHold, 14, 16, 92, 50); }

void PuzzleScreen::drawPhase(SDL_Surface* s) {
  if (phase == PHASE_READY) {
    gameScreen->DrawReadyAnimation(s, 97, 103);
  } else if (phase == PHASE_SOLVED) {
    drawSolved(s);
  } else if (phase == PHASE_FAILED) {
    drawFailed(s);
  }
}

// ---------------------------------------------------------------------------------------
// The logic of the draw steps

void PuzzleScreen::advanceFades() {
  gridAlpha = shownGridAlpha();
  panelAlpha = shownPanelAlpha();
  if (!selectMode) return;
  // A key starts each of these by setting 1; they count up and stop by wrapping to 0. They move
  // only while the grid is shown.
  if (cursorAnim != 0) cursorAnim = (cursorAnim + 1) % CURSOR_ANIM_FRAMES;
  if (nextTabAnim != 0) nextTabAnim = (nextTabAnim + 1) % TAB_ANIM_FRAMES;
  if (prevTabAnim != 0) prevTabAnim = (prevTabAnim + 1) % TAB_ANIM_FRAMES;
}

void PuzzleScreen::advanceHelpWindow() {
  if (helpState >= HELP_OPENING && helpState < HELP_OPENING_LAST) {
    helpState++;
  } else if (helpState == HELP_OPENING_LAST) {
    helpState = HELP_OPEN;
  } else if (helpState >= HELP_CLOSING) {
    helpState++;
    if (helpState == HELP_CLOSED_AGAIN) helpState = HELP_CLOSED;
  }
}

bool PuzzleScreen::advanceSolved() {
  // Kept to catch the change from 8 to 9 itself. Testing for 9 alone would save again on any draw
  // that left the count as it was.
  const int32_t before = solvedHold;
  const bool ended = holdStripStep(&animSolved, 20, 28, &solvedHold);
  // The solved puzzle goes into the record before it is written, so that leaving the game
  // from here on keeps it.
  if (before == 8 && solvedHold == 9) {
    recordSolvedPuzzle();
    savePlayersEncrypt(20);
  }
  return ended;
}

bool PuzzleScreen::advanceFailed() { return holdStripStep(&animFailed, 14, 16, &failedHold); }

void PuzzleScreen::openPause() {
  gameScreen->paused = !gameScreen->paused;
  auto* pause = new PauseScreen(gameScreen);
  pause->puzzleMenu = 1;
  // The first two entries of the puzzle menu call back into this screen, so the pointer has to be
  // set along with the flag.
  pause->puzzleScreen = this;
  addScreen(pause);
}

void PuzzleScreen::showGameOver() {
  auto* over = new GameOverScreen(4);
  over->puzzleFlag = 1;
  over->puzzleScreen = this;
  addScreen(over);
}

void PuzzleScreen::advancePhase() {
  if (phase < PHASE_READY) {
    phase++;
  } else if (phase == PHASE_READY) {
    gameScreen->cursorHidden = 0;
    if (gameScreen->AdvanceReadyAnimation()) phase = PHASE_START;
  } else if (phase == PHASE_START) {
    // This phase lasts a single draw: it hands over the cursor, unfreezes the frame and starts the
    // stage clock together, so no time is counted before the player can act.
    phase = PHASE_PLAY;
    gameScreen->SetCursor(0, true);
    gameScreen->frameFrozen = 0;
    timerRunning = 1;
  } else if ((phase >= PHASE_SOLVED_HOLD && phase < PHASE_SOLVED) ||
             (phase >= PHASE_FAILED_HOLD && phase < PHASE_FAILED)) {
    gameScreen->cursorHidden = 1;
    gameScreen->SetCursor(0, false);
    gameScreen->frameFrozen = 1;
    phase++;
  } else if (phase == PHASE_SOLVED) {
    // Keeps process from running the arena's effects behind the banner; ResetPuzzle lifts the
    // pause again.
    gameScreen->paused = 1;
    if (advanceSolved()) phase = PHASE_AFTER_SOLVED;
  } else if (phase == PHASE_FAILED) {
    gameScreen->paused = 1;
    if (advanceFailed()) {
      // Set before the game-over screen is pushed, so the next draw does not come back here and
      // push a second one.
      phase = PHASE_GRID;
      showGameOver();
    }
  } else if (phase >= PHASE_AFTER_SOLVED && phase < PHASE_NEXT) {
    phase++;
  } else if (phase == PHASE_NEXT) {
    NextStage();
    // Loads the puzzle NextStage has just chosen and sets PHASE_READY, which closes the circle
    // without passing through the grid.
    ResetPuzzle(true);
  }
}
