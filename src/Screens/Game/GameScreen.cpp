/*
 * Runs the arena's frame around the engine's board functions: process feeds in replayed moves,
 * counts the clock and has boardsProcess step the boards, and the figures then follow the events
 * and board state it leaves. Keys and mouse buttons act on a board through handleKey, which also
 * passes them to a running recording. draw shows the boards, afterDraw moves their blocks on and
 * postProcess closes the frame, so ProcessEffects must read the frame's state before that. The
 * paused, suspended, frameFrozen and hideBoardsCountdown fields each hold back a different part of
 * this cycle.
 */
#include "Screens/Game/GameScreen.h"

#include <cstdio>

#include "Data/Globals.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/SurfaceFlip.h"
#include "Engine/ArenaRules.h"
#include "Engine/BlockAnimation.h"
#include "Engine/BoardDrawing.h"
#include "Engine/ConfigFile.h"
#include "Engine/CustomSprites.h"
#include "Engine/HudLogic.h"
#include "Engine/MetalPress.h"
#include "Engine/Replay.h"
#include "Engine/ScoreSystem.h"
#include "PLIB.h"
#include "Screens/Game/ArenaParts.h"
#include "Screens/Game/GameEffectLayer.h"
#include "Screens/Game/StageLink.h"
#include "Screens/ScreenManager.h"
#include "Sound/SoundEffects.h"

using namespace arena;

namespace {

const int SPEED_NOTICE_FRAMES = 30;

// A face icon and name plate by character number.
struct Face {
  // A plate of -1 means the character has no name plate.
  int icon, plate;
};

// Fills out only when it returns true, so the result must be tested before the entries are read.
// alt changes nothing but the icon of character 8.
bool faceOf(CharacterId character, bool alt, Face* out) {
  switch (character) {
    case CHARACTER_ILVO: *out = {PLIB_sprites_ilvo_icon_png, PLIB_sprites_namescore_ilvo_png}; return true;
    case CHARACTER_KEPH: *out = {PLIB_sprites_keph_icon_png, PLIB_sprites_namescore_keph_png}; return true;
    case CHARACTER_2:
      *out = {PLIB_sprites_battle_face_icon_of_character_2_png, PLIB_sprites_battle_name_plate_of_character_2_png};
      return true;
    case CHARACTER_VAZ: *out = {PLIB_sprites_vaz_icon_png, PLIB_sprites_namescore_vaz_png}; return true;
    case CHARACTER_ZAZURO: *out = {PLIB_sprites_zazuro_icon_png, PLIB_sprites_namescore_zazuro_png}; return true;
    case CHARACTER_RARIVERI:
      *out = {PLIB_sprites_rariveri_icon_png, PLIB_sprites_namescore_rariveri_png};
      return true;
    case CHARACTER_ZADOVA: *out = {PLIB_sprites_zadova_icon_png, -1}; return true;
    case CHARACTER_8:
      // The plate speaks the player's language: the Japanese one follows the English.
      *out = {alt ? PLIB_sprites_battle_face_icon_of_character_8_alt_png : PLIB_sprites_battle_face_icon_of_character_8_png,
              PLIB_sprites_battle_name_plate_of_character_8_english_png + (PuzzleLANG == 1 ? 1 : 0)};
      return true;
    default: return false;
  }
}

}  // namespace

// numBoards stays 0 until InitPuzzle, so an arena that is inserted but not yet prepared draws no
// board and hands none to the engine.
GameScreen::GameScreen()
    : board{},
      paused(0),
      autoPress(0),
      noFullComboPopup(0),
      versus(0),
      inertSpawns(0),
      frameFrozen(0),
      cursorHidden(0),
      timeLimit(0),
      numBoards(0),
      timeFadeAlpha{0, 0},
      dangerBarAlpha{0, 0},
      dangerBreakAlpha{255, 255},
      roundHold(0),
      roundNumberHold(0),
      readyHold(0),
      goHold(0),
      bannerCounter{0, 0},
      frame(0),
      shownScore{0, 0},
      shownScoreText{"0", "0"},
      chainCancelShown{0, 0},
      dropShown{0, 0},
      backImage{nullptr, nullptr},
      recording{0, 0},
      replaying{0, 0},
      moveFrame{0, 0},
      moveKey{0, 0},
      replayFromArchive(1),
      story(0),
      storyStage(0),
      stageLink(nullptr),
      versusWorlds(0),
      storyLossBegun(0),
      stageHasSpecial(0),
      hasSkipItem(0),
      hasSpecialSkipItem(0),
      itemVictory(0),
      hideBoardsCountdown(-1),
      metallicRecoverOn(1),
      levelUpNotice(0),
      suspended(0),
      specialSong1(0),
      specialSong2(0),
      storyBackStyle(-1),
      customSprite{0, 0},
      replayTurnsRefused{0, 0} {
  std::snprintf(name, sizeof name, "%s", "Screens/Game/GameScreen");
  for (int p = 0; p < 2; p++) closeUserReplay(p);
  alphaValue = 0;
  // These animations are not fields of the arena, so they are rewound here and a new match does
  // not start with one part-way through.
  AnimationReset(&animReady, 0);
  AnimationReset(&animSpecialReady, 0);
  AnimationReset(&animSpecialReadyVS, 0);
  for (int p = 0; p < 2; p++) {
    AnimationReset(&dangerCounter, p);
    AnimationReset(&animDangerBreak, p);
  }
}

GameScreen::~GameScreen() {
  // The story forgets a match screen that is gone, however it went.
  if (stageLink != nullptr) stageLink->matchScreenGone(this);
  setHiScores(&board[0], false);
  // The replay streams of a match end with it.
  for (int p = 0; p < 2; p++) closeUserReplay(p);
  // The one-board, puzzle and tutorial screens leave their board backs to the arena.
  for (SDL_Surface** back : {&imagePuzzleBack, &imagePuzzleModeBack, &imagePracticeModeBack, &imagePuzzleTutorialBack}) {
    // The loop goes through pointers to the image variables, so each one is null after its free
    // and a later arena cannot free the same surface again.
    fun_DSDL_FreeSurface(*back, __FILE__, __LINE__, "board back");
    *back = nullptr;
  }
}

// An arena that will be removed must come from new, and no one may use it after its removal.
void GameScreen::removed() { delete this; }

void GameScreen::handler(SDL_Event*) {}

// ---------------------------------------------------------------------------------------
// Set-up

void GameScreen::SetScoreCountSave(bool count) { scoreSystemCount = count ? 1 : 0; }

void GameScreen::SetCharacters(CharacterId c, int x, int y, bool alt) {
  character[0].reset(new SceneObject(10, x, y, c, alt));
  SetFace(0, c, alt);
}

void GameScreen::SetCharacters(CharacterId c0, int x0, int y0, bool alt0, CharacterId c1, int x1, int y1,
                               bool alt1) {
  SetCharacters(c0, x0, y0, alt0);
  character[1].reset(new SceneObject(10, x1, y1, c1, alt1));
  SetFace(1, c1, alt1);
}

// Builds the face from nothing: the old plate is dropped first and the animation starts without an
// image, so nothing of the former character stays behind.
void GameScreen::SetFace(int player, CharacterId c, bool alt) {
  if (!validPlayer(player)) return;
  Animation face = newAnimation(nullptr, 3, 16, 16, 1, 0, 0, 20);
  imageNameScore[player].reset();
  Face entries;
  if (faceOf(c, alt, &entries)) {
    face.image = LoadImageLib(&QuillonEPLib, entries.icon);
    // Every icon looks the other way but character 8's own, drawn facing the board.
    if (!(c == CHARACTER_8 && !alt)) HorizontalFlipSurface(face.image);
    keyOnMagenta(face.image);
    if (entries.plate >= 0) {
      imageNameScore[player].reset(LoadImageLib(&QuillonEPLib, entries.plate));
      keyOnMagenta(imageNameScore[player].get());
    }
  }
  animWinFaces[player].reset(face);
}

// Resets the display state of the players taking part and the clock. The boards' contents are not
// touched here; initPuzzleBoard prepares those.
void GameScreen::InitPuzzle(int boards) {
  for (int p = 0; p < boards && p < 2; p++) {
    if (character[p]) character[p]->SetAnim(SLOT_STANDING, MODE_LOOP);
    timeFadeAlpha[p] = 0;
    dangerBarAlpha[p] = 0;
    dangerBreakAlpha[p] = 255;
    chainCancelShown[p] = dropShown[p] = 0;
    shownScore[p] = 0;
    std::snprintf(shownScoreText[p], sizeof shownScoreText[p], "0");
    bannerCounter[p] = 0;
    AnimationReset(&dangerCounter, p);
    AnimationReset(&animDangerBreak, p);
  }
  readyHold = goHold = roundHold = roundNumberHold = 0;
  // TimeOver compares this clock with timeLimit, so without the reset a new round would inherit
  // the time already played.
  frame = 0;
  numBoards = boards;
}

// The cached copy is dropped together with the picture it was made from, because draw takes the
// back from the cache. The second board's back stays as it is.
void GameScreen::SetPuzzleBack(SDL_Surface* back0) {
  backImage[0] = back0;
  backCopy[0].forget();
}

void GameScreen::SetPuzzleBack(SDL_Surface* back0, SDL_Surface* back1) {
  backImage[0] = back0;
  backImage[1] = back1;
  for (TargetCopy& c : backCopy) c.forget();
}

void GameScreen::SetCursor(int player, bool on) {
  if (validPlayer(player)) board[player].cursorEnabled = on;
}

// ---------------------------------------------------------------------------------------
// Input

bool GameScreen::handleKey(KeyType key, int player) {
  if (!validPlayer(player)) return false;
  PuzzleBoard* b = &board[player];
  // The result reports a turn only. An action is recorded whether or not it turned anything,
  // stored as key + 1 because 0 marks a record without a key.
  bool turned = applyKeyType(b, key);
  // The marks of the two Expert actions.
  if (b->skill == SKILL_EXPERT && key == KEYTYPE_CHAIN_CANCEL) chainCancelShown[player] = 1;
  if (b->skill == SKILL_EXPERT && key == KEYTYPE_DROP_PANEL) dropShown[player] = 1;
  // Only the eight actions go into a replay; its reader refuses any other key.
  if (recording[player] && key >= KEYTYPE_UP && key <= KEYTYPE_DROP_PANEL) SaveMove(player, uint8_t(key + 1));
  return turned;
}

bool GameScreen::handlerMouse(SDL_Event* event) {
  int scale = 1;
  if (manager != nullptr) {
    scale = manager->scale;
  } else if (globalScreenManager != nullptr) {
    scale = globalScreenManager->scale;
  }
  // A scale below 1 would make the divisions below divide by zero or mirror the position. With
  // scale 2, a pointer at 300 in the window is at 150 in the arena.
  if (scale < 1) scale = 1;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  x /= scale;
  y /= scale;

  PuzzleBoard* b = &board[0];
  if (event->type == SDL_MOUSEMOTION) {
    // An event without movement must not pull the cursor away from where the keys have put it.
    if (event->motion.xrel == 0 && event->motion.yrel == 0) return false;
    // The cursor's hot spot is the middle of its diamond.
    int px = x - CELL_SIZE;
    if (px < b->x || px > b->x + b->colEnd * CELL_SIZE) return false;
    if (y < b->y || y > b->y + b->rowEnd * CELL_SIZE) return false;
    int col = (px - b->x) / CELL_SIZE;
    if (col < b->colBegin) col = b->colBegin;
    // The right edge of the field counts as inside, so the division can give colEnd itself. With
    // colEnd 8 a pointer there gives column 8, which becomes 5.
    if (col > b->colEnd - 3) col = b->colEnd - 3;
    int row = (y - b->y) / CELL_SIZE;
    // The row limits depend on the column, so the column has to be settled first.
    if (row < cursorRowMin(b, col)) row = cursorRowMin(b, col);
    if (row > cursorRowMax(b, col)) row = cursorRowMax(b, col);
    b->cursorCol = col;
    b->cursorRow = row;
    return false;
  }
  if (event->type == SDL_MOUSEBUTTONDOWN) {
    switch (event->button.button) {
      case SDL_BUTTON_LEFT: return handleKey(KEYTYPE_TURN_LEFT, 0);
      case SDL_BUTTON_RIGHT: return handleKey(KEYTYPE_TURN_RIGHT, 0);
      // A drop is not a turn, so false is returned whatever handleKey reports.
      case SDL_BUTTON_MIDDLE: handleKey(KEYTYPE_DROP_PANEL, 0); return false;
      default: return false;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------
// The frame

void GameScreen::process() {
  if (paused || suspended) return;
  for (int p = 0; p < 2; p++) {
    // Replayed moves go in before the clock and the boards step, just as live keys arrive before
    // the frame runs, so both meet a board at the same point.
    keepRecordingAlive(p);
    playMove(p);
  }
  // A frozen clock only stops counting; the boards still step below.
  if (!frameFrozen) frame++;
  const RowStream streams[2] = {{recording[0] != 0, replaying[0] != 0}, {recording[1] != 0, replaying[1] != 0}};
  const FrameEvents events = boardsProcess(board, boardsInPlay(), frameRules(), frame, streams);
  for (int p = 0; p < boardsInPlay(); p++) {
    // The notice is shared: a rise on either board starts its 30 frames again.
    if (events.board[p] & FRAME_SPEED_RISE) levelUpNotice = SPEED_NOTICE_FRAMES;
    followBoard(p);
  }
}

FrameRules GameScreen::frameRules() const {
  // Gathered from the mode fields at each call, so a change made by the mode screen takes effect
  // with the next engine call.
  return {versus != 0, autoPress != 0, inertSpawns != 0, metallicRecoverOn != 0, true};
}

// The board array holds two, so a larger numBoards must not reach the engine.
int GameScreen::boardsInPlay() const { return numBoards < 2 ? numBoards : 2; }

// Also false when the player has no figure, so callers may use the pointer once this is true.
bool GameScreen::figureIn(int player, int slot) const {
  return character[player] && character[player]->curAnim == slot;
}

// A reaction plays over the standing or the danger stance and goes back to it.
void GameScreen::reactFigure(int player, int slot) {
  // Anything else that is playing, such as a knock-out, is left alone.
  if (figureIn(player, SLOT_STANDING) || figureIn(player, SLOT_DANGER))
    character[player]->SetAnim(slot, MODE_TRANSITION);
}

// The figure follows its board's frame: feats, danger, being pushed out.
void GameScreen::followBoard(int p) {
  PuzzleBoard* b = &board[p];
  // A timed combo counts as a feat only once its timer is back at 0; special and all clears count
  // at once.
  if (b->specialClearBlocks != 0 || b->allClearBlocks != 0 || (b->timeComboCount != 0 && b->comboTimer == 0)) {
    reactFigure(p, SLOT_BIG_REACTION);
    SetSprites(p, POSE_BIG_REACTION, POSE_DRAWS, true, true);
  }
  // A winner keeps its pose, however few rows its board has left.
  if (b->result == RESULT_WIN) return;
  // The order of the branches matters. A standing figure whose board drops straight to rowEnd 2
  // first goes into danger here, and the knock-out follows in a later frame, when the figure is no
  // longer found standing.
  if (b->rowEnd <= 5 && figureIn(p, SLOT_STANDING)) {
    character[p]->SetAnimTransition(SLOT_INTO_DANGER, SLOT_DANGER);
  } else if (b->rowEnd > 5 && figureIn(p, SLOT_DANGER)) {
    debugLog("STANDING UP!");
    character[p]->SetAnimTransition(SLOT_STANDING_UP, SLOT_STANDING);
  } else if (b->rowEnd <= 2 || b->result == RESULT_LOSE) {
    // Pushed out: the figure is down and the cursor leaves the field.
    if (character[p]) character[p]->SetAnim(SLOT_KNOCKED_OUT, MODE_HOLD_LAST);
    SetSprites(p, POSE_KNOCKED_OUT, POSE_DRAWS, false, true);
    b->cursorCol = 0;
    b->cursorRow = -3;
  }
}

// Both 0, just run out, and -1, switched off, mean that the boards show.
bool GameScreen::boardsShown() const { return hideBoardsCountdown <= 0; }

void GameScreen::beforeDraw() {
  // The press's tremble takes its step before anything of the frame is drawn, so that the
  // boards and the head-up display drawn over them shake as one picture.
  if (!suspended) drawOffset();
}

void GameScreen::draw(SDL_Surface* target) {
  if (suspended) return;
  const bool shown = boardsShown();
  for (int b = 0; b < numBoards && b < 2; b++) {
    // The back is drawn even while the board on it is hidden.
    DrawImage(target, backCopy[b].of(backImage[b], target), board[b].x, board[b].y + CELL_SIZE);
    if (shown) drawPuzzle(target, &board[b], !cursorHidden, !paused, b == 0);
  }
}

void GameScreen::afterDraw() {
  if (suspended) return;
  const bool shown = boardsShown();
  // A countdown set to 2 hides the boards for two frames: it goes to 1, to 0, and in the first
  // visible frame to -1, where it stays. shown is read before this step so that it agrees with
  // what draw did in the same frame.
  if (hideBoardsCountdown != -1 && numBoards > 0) hideBoardsCountdown--;
  // Hidden boards do not move on.
  if (!shown) return;
  boardsAdvance(board, boardsInPlay(), !paused);
}

void GameScreen::postProcess() {
  if (paused || suspended) return;
  // Only a one-board story match is polled here, and no longer once the mode screen has begun the
  // loss.
  if (story && numBoards == 1 && stageLink != nullptr && !storyLossBegun) {
    if (stageLink->pollStage(storyStage)) {
      // The stage is over: the arena goes with the match, the last thing it does.
      stageLink->endMatch();
      // Without this return, boardsPostProcess would be handed boards that went with the arena.
      return;
    }
  }
  boardsPostProcess(board, boardsInPlay(), frameRules(), frame);
}

// ---------------------------------------------------------------------------------------
// Results

int GameScreen::TimeOver(int player) {
  if (!validPlayer(player)) return 0;
  PuzzleBoard* b = &board[player];
  // Time alone does not end the round: a board that has not settled, or whose combo timer still
  // runs, plays on past the limit.
  if (!b->settled) return 0;
  // With a limit of 3600 the test first passes at frame 3600. A timeLimit of 0 holds nothing back,
  // so only a mode with a limit should ask.
  if (b->comboTimer != 0 || frame < uint32_t(timeLimit)) return 0;
  b->result = numBoards == 1 ? RESULT_TIME_OVER : RESULT_TIME_OVER_TWO;
  return 3;
}

int GameScreen::RoundEnded() { return roundEnded(board, numBoards); }

int GameScreen::SetScoreWinner() {
  const int LOSER_PRESS_STEP = 1000;
  // A draw gives both boards the press step, but neither a round win nor the lost flag.
  if (board[0].score == board[1].score) {
    for (PuzzleBoard& b : board) {
      b.result = RESULT_DRAW;
      b.pressStep = LOSER_PRESS_STEP;
    }
    return 2;
  }
  // Equal scores have returned above, so one score is strictly higher here.
  PuzzleBoard& winner = board[0].score > board[1].score ? board[0] : board[1];
  PuzzleBoard& loser = &winner == &board[0] ? board[1] : board[0];
  winner.result = RESULT_WIN;
  // Every call adds a win, so this may run only once per round.
  winner.roundWins++;
  loser.result = RESULT_LOSE;
  loser.lost = true;
  loser.pressStep = LOSER_PRESS_STEP;
  return 1;
}

// ---------------------------------------------------------------------------------------
// Story services

void GameScreen::autoWinStage() {
  if (story && stageLink != nullptr) stageLink->clearStage(false);
}

void GameScreen::autoWinStageSpecial() {
  if (story && stageLink != nullptr) stageLink->clearStage(true);
}

void GameScreen::SetStoryVars() {
  // Cleared first, so that without a story link the menu sees no objective and no items.
  stageHasSpecial = hasSkipItem = hasSpecialSkipItem = 0;
  if (stageLink == nullptr) return;
  stageHasSpecial = stageLink->selectedStageHasSpecial();
  hasSkipItem = stageLink->ownsItem(StageLink::SKIP_ITEM);
  hasSpecialSkipItem = stageLink->ownsItem(StageLink::SPECIAL_SKIP_ITEM);
}

// ---------------------------------------------------------------------------------------
// Poses

void GameScreen::SetCharWin(int player) {
  if (!validPlayer(player)) return;
  // Unlike reactFigure, this replaces whatever animation is playing.
  if (character[player]) character[player]->SetAnimTransition(SLOT_BIG_REACTION, SLOT_STANDING);
  SetSprites(player, POSE_BIG_REACTION, VICTORY_POSE_DRAWS, false, true);
}

void GameScreen::SetCharLose(int player) {
  if (!validPlayer(player)) return;
  // The same knock-out that followBoard gives a pushed-out board, but the cursor is left where it
  // is.
  if (character[player]) character[player]->SetAnim(SLOT_KNOCKED_OUT, MODE_HOLD_LAST);
  SetSprites(player, POSE_KNOCKED_OUT, POSE_DRAWS, false, true);
}

void GameScreen::SetCharStandup(int player) {
  if (validPlayer(player) && character[player])
    character[player]->SetAnimTransition(SLOT_STANDING_UP, SLOT_STANDING);
}

// ---------------------------------------------------------------------------------------
// The effect feed

void GameScreen::ProcessEffects(int player, GameEffectLayer* layer) {
  if (!validPlayer(player)) return;
  PuzzleBoard* b = &board[player];
  const int x = b->x, y = b->y + 22;
  // A null layer drops only the pop-ups; sounds and reactions still happen.
  EffectFeed feed = effectFeedStep(b, noFullComboPopup);
  // The full combo has its own field beside the event, so both can be announced in one frame.
  if (feed.fullCombo != 0) {
    PlaySoundEffect(soundFullCombo, 0);
    PlaySoundEffect(soundBlockBurst2, 0);
    PlaySoundEffect(soundCombo, 0);
    if (layer) layer->addFullComboAnimation(feed.fullCombo, x, y);
  }
  // A reaction of the figure with the custom sprite's pose of the same number.
  auto react = [&](int slot) {
    reactFigure(player, slot);
    SetSprites(player, slot, POSE_DRAWS, true, true);
  };
  // The burst with the feat's own sound, its pop-up and a short reaction.
  auto announce = [&](Mix_Chunk* sound, void (GameEffectLayer::*popUp)(int, int, int), int value) {
    PlaySoundEffect(soundBlockBurst2, 0);
    PlaySoundEffect(sound, 0);
    if (layer) (layer->*popUp)(value, x, y);
    react(SLOT_SHORT_REACTION);
  };
  switch (feed.event) {
    // A value of 2 plays soundChain[1], and 11 or more plays soundChain[10]. The value must be at
    // least 1 to keep the index in range.
    case FEED_CHAIN:
    case FEED_TIME_CHAIN:
      // Each link a note higher, up to the eleventh.
      announce(soundChain[feed.value - 1 < 10 ? feed.value - 1 : 10],
               feed.event == FEED_TIME_CHAIN ? &GameEffectLayer::addTimeChainAnimation
                                             : &GameEffectLayer::addChainAnimation,
               feed.value);
      break;
    case FEED_ELEMENTAL: {
      // Five or more kinds count as four.
      const int kinds = b->kindsBurst < 4 ? b->kindsBurst : 4;
      PlaySoundEffect(soundBlockBurst2, 0);
      // The sounds begin at two kinds: 2 gives index 0, and 4 or more gives index 2. An elemental
      // event therefore needs kindsBurst to be at least 2.
      PlaySoundEffect(soundElemental[kinds - 2], 0);
      if (layer) layer->addElementAnimation(b->comboSize, x, y, kinds, b->burstCount);
      react(SLOT_BIG_REACTION);
      break;
    }
    case FEED_TIME_COMBO:
      announce(soundTimeCombo, &GameEffectLayer::addTimeComboAnimation, b->timedComboSize);
      break;
    case FEED_COMBO:
      announce(soundCombo, &GameEffectLayer::addComboAnimation, b->comboSize);
      break;
    // The totals play no sound and leave the custom sprite's pose alone; they raise a pop-up and
    // move the figure.
    case FEED_TOTAL_COMBO:
      if (layer) layer->addTotalComboAnimation(feed.value, b->x + 32, b->y + 20);
      reactFigure(player, SLOT_BIG_REACTION);
      break;
    case FEED_SMALL_TOTAL_COMBO:
      if (layer) layer->addTotalComboSmallAnimation(feed.value, x, y);
      reactFigure(player, SLOT_SHORT_REACTION);
      break;
    case FEED_TOTAL_TIME_CHAIN:
      if (layer) layer->addTotalTimeChainAnimation(feed.value, b->x + 32, b->y + 20);
      reactFigure(player, SLOT_BIG_REACTION);
      break;
    case FEED_TOTAL_CHAIN:
      if (layer) layer->addTotalChainAnimation(feed.value, b->x + 32, b->y + 20);
      reactFigure(player, SLOT_BIG_REACTION);
      break;
    case FEED_BURST:
      PlaySoundEffect(soundBlockBurst2, 0);
      break;
    case FEED_NONE:
      break;
  }
}

void GameScreen::SetScore(int player) {
  if (!validPlayer(player)) return;
  // From 0 to 250 the shown score goes to 100 and 200 and then takes 50 single steps, 52 frames in
  // all. The big step cannot overshoot, as it needs more than 100 still to go.
  const int score = board[player].score;
  // Quickly to within 100, then a point a frame; a lower score is not counted down.
  if (shownScore[player] < score - 100) {
    shownScore[player] += 100;
  } else if (shownScore[player] < score) {
    shownScore[player] += 1;
  } else {
    return;  // the text still shows the number
  }
  std::snprintf(shownScoreText[player], sizeof shownScoreText[player], "%i", shownScore[player]);
}
