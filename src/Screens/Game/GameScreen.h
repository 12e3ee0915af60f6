// The arena of every match: the two boards, the two character figures, the board backs
// and the match clock. Each frame it runs the engine's board frame under the match's
// rules (process), steps the press's shake (beforeDraw), shows the boards (draw) and moves
// their blocks on (afterDraw), and clears the frame's events once the mode screen above it
// has read them (postProcess); the figures follow what the frame did to their boards.
// It has no round logic of its own: the mode screen directly above it reads the keys,
// drives the match and draws the head-up display through the services below. Keys, the
// mouse, the computer opponent, the tutorial and replays all reach a board through
// handleKey.
//
// Building a match: new GameScreen(), inserted with addScreenBelow; the mode screen's
// constructor then calls SetScoreCountSave, sets the mode fields, SetCharacters,
// InitPuzzle, initPuzzleBoard per board, SetCursor and SetPuzzleBack; a story match also
// sets story, storyStage and stageLink. Whoever ends the match removes both screens.
//
// The head-up display: every Draw service only draws, showing the frame as its step will
// leave it. Where a service's picture moves on or decides something (an animation that
// runs, a fade, a banner that finishes), its Advance twin does that; a mode screen calls
// each Draw service it uses from draw() and the Advance twin of each, in the same order,
// from afterDraw(). The banners' Advance twins report their end.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>

#include "Drawing/Owned.h"
#include "Drawing/Scenes/SceneObject.h"
#include "Drawing/TargetCopy.h"
#include "Engine/BoardFrame.h"
#include "Engine/Cursor.h"
#include "Engine/PuzzleBoard.h"
#include "Screens/Game/GameMode.h"
#include "Screens/Screen.h"

struct LibData;
class GameEffectLayer;
class StageLink;

class GameScreen : public Screen {
 public:
  GameScreen();
  ~GameScreen() override;
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  using Screen::handler;
  void process() override;
  void beforeDraw() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;

  // Set-up.
  void SetScoreCountSave(bool count);
  void SetCharacters(CharacterId character, int x, int y, bool alt);
  void SetCharacters(CharacterId c0, int x0, int y0, bool alt0, CharacterId c1, int x1, int y1, bool alt1);
  // The face icon and the name plate of a character; an unknown number leaves both empty.
  void SetFace(int player, CharacterId character, bool alt);
  // A round with 1 or 2 boards: the clock restarts and the per-player display state too.
  void InitPuzzle(int boards);
  // The pictures under the boards; the caller keeps them.
  void SetPuzzleBack(SDL_Surface* back0);
  void SetPuzzleBack(SDL_Surface* back0, SDL_Surface* back1);
  void SetCursor(int player, bool on);

  // One board action of a player (KeyType; other values do nothing). True only when a
  // turn was done.
  bool handleKey(KeyType key, int player);
  // Mouse play for player 0: pointing moves the cursor, the buttons turn and drop.
  bool handlerMouse(SDL_Event* event);

  // Replays: from archive entries or from plain files. False when no move could be read.
  bool LoadReplayLib(LibData* lib, const char* replayEntry, const char* columnEntry, int player);
  void LoadReplay(const char* replayFile, const char* columnFile, int player);
  bool LoadMove(int player);
  // The recorder: the board's start, then one record per key (and one without a key
  // whenever 255 frames pass without one), and the board's new top rows.
  void SaveReplay(const char* replayFile, const char* columnFile, int player);
  void SaveMove(int player, uint8_t keyPlus1);
  void CloseReplayFile(int player);

  // Results. TimeOver: 3 once board p has settled with its time up (result time over).
  // RoundEnded: 0 playing, 1 a board lost (with one board: game over), 2 a draw.
  // SetScoreWinner: both boards timed out; 1 a winner by score, 2 a draw.
  int TimeOver(int player);
  int RoundEnded();
  int SetScoreWinner();

  // The story's pause menu: the stage counts as cleared (and its special objective met).
  void autoWinStage();
  void autoWinStageSpecial();
  // The pause menu's view of the stage: its special objective and the skip items owned.
  void SetStoryVars();

  // The figure's and the custom sprite's poses at the end of a match.
  void SetCharWin(int player);
  void SetCharLose(int player);
  void SetCharStandup(int player);

  // The effect feed: this frame's events of board p become pop-ups of the layer, figure
  // reactions and sounds. Called after process() and before postProcess().
  void ProcessEffects(int player, GameEffectLayer* layer);
  // The shown score counts up towards the board's score.
  void SetScore(int player);

  // The head-up display. A position of -1 stands for the default place by the board.
  void DrawScore(SDL_Surface* s, int player, int x, int y);
  void DrawScoreSmall(SDL_Surface* s, int player, int x, int y);
  void DrawHiScore(SDL_Surface* s, int hi, int x, int y);
  void DrawElapsedTime(SDL_Surface* s, int x, int y);
  void DrawSpeed(SDL_Surface* s, int speed, int x, int y);
  void AdvanceSpeed();
  void DrawSkillPanel(SDL_Surface* s, int player, int x, int y);
  void DrawSkillPanelVS(SDL_Surface* s, int player, int x, int y);
  void DrawLevel(SDL_Surface* s, int player, int x, int y);
  void DrawStanceType(SDL_Surface* s, int player, int x, int y);
  void DrawFace(SDL_Surface* s, int player, int x, int y);
  void AdvanceFace(int player);
  void DrawNameScore(SDL_Surface* s, int player, int x, int y);
  void DrawWinFaces(SDL_Surface* s, int player, int x, int y);
  void AdvanceWinFaces(int player);
  void DrawCharacter(SDL_Surface* s, int player);
  void AdvanceCharacter(int player);
  void DrawPause(SDL_Surface* s);
  void AdvancePause();
  void DrawVSAttack(SDL_Surface* s, int player);
  void DrawTimeChain(SDL_Surface* s, int player, bool shifted);
  void AdvanceTimeChain(int player);
  void DrawTimeCombo(SDL_Surface* s, int player);
  void AdvanceTimeCombo(int player);
  void DrawDangerBar(SDL_Surface* s, int player);
  void AdvanceDangerBar(int player);
  void DrawSpecialBar(SDL_Surface* s, int player, int x, int y);
  void AdvanceSpecialBar(int player);
  void DrawSpecialBarVS(SDL_Surface* s, int player, int x, int y);
  void AdvanceSpecialBarVS(int player);
  void DrawAutoGauge(SDL_Surface* s, int player, int x, int y);
  void AdvanceAutoGauge(int player);

  // Banners; each Advance twin is true in the frame the banner has finished.
  void DrawReadyAnimation(SDL_Surface* s, int x, int y);
  bool AdvanceReadyAnimation();
  void DrawGoAnimation(SDL_Surface* s, int x, int y);
  bool AdvanceGoAnimation();
  // The Round banner with the number round + 1 (rounds 0 to 2; a later one is finished).
  void DrawRoundAnimation(SDL_Surface* s, int x, int y, int round);
  bool AdvanceRoundAnimation(int round);
  // Each side's win or lose banner reports its end from then on until the next round.
  void DrawWinLose(SDL_Surface* s, int player, int x, int y);
  bool AdvanceWinLose(int player);
  void DrawDrawGame(SDL_Surface* s, int x, int y);
  bool AdvanceDrawGame();
  void DrawGameOver(SDL_Surface* s, int player, int x, int y);
  bool AdvanceGameOver(int player);
  void DrawTimeOver(SDL_Surface* s, int x, int y);
  bool AdvanceTimeOver();

  // The match clock as shown: minutes, a separator that blinks every 15 frames, seconds;
  // the time left with a limit, else the time played.
  static void ElapsedTimeText(uint32_t frame, int32_t timeLimit, char* out, int size);

  PuzzleBoard board[2];
  // The pause screen, a banner or a help window holds the match: no process or
  // postProcess, and the blocks do not move on.
  uint8_t paused;
  uint8_t autoPress;  // the press advances by itself
  uint8_t noFullComboPopup;
  uint8_t versus;       // the boards exchange damage
  uint8_t inertSpawns;  // new blocks are inert
  uint8_t frameFrozen;  // the clock stands still
  uint8_t cursorHidden;
  int32_t timeLimit;  // frames; 0 none
  int32_t numBoards;
  uint8_t timeFadeAlpha[2];
  uint8_t dangerBarAlpha[2];
  int32_t dangerBreakAlpha[2];
  int32_t roundHold, roundNumberHold, readyHold, goHold;
  int32_t bannerCounter[2];
  uint32_t frame;  // the match clock, frames since InitPuzzle
  int32_t shownScore[2];
  char shownScoreText[2][20];
  uint8_t chainCancelShown[2], dropShown[2];
  std::unique_ptr<SceneObject> character[2];
  OwnedAnimation animWinFaces[2];
  SDL_Surface* backImage[2];  // not owned
  // The board pictures in the layout of the target they are drawn on.
  TargetCopy backCopy[2];
  OwnedSurface imageNameScore[2];
  uint8_t recording[2];
  uint8_t replaying[2];
  // Replaying: the frame the pending move is due (-1 after the end); recording: the frame
  // of the last record.
  uint32_t moveFrame[2];
  int32_t moveKey[2];  // the pending move's KeyType + 1; 0 a record without a key
  uint8_t replayFromArchive;
  uint8_t story;
  int32_t storyStage;  // the row of the story's stage table
  // The story's side of a story match, handed by the screen that builds it; not owned.
  StageLink* stageLink;
  // Bit w: world w's boss is beaten, so its versus stage may be drawn (world 0 always
  // may); told by the screen that builds the arena.
  uint32_t versusWorlds;
  uint8_t storyLossBegun;  // the mode screen has begun the stage's loss: no stage is polled
  uint8_t stageHasSpecial, hasSkipItem, hasSpecialSkipItem;
  uint8_t itemVictory;  // the skip item was spent in a two-board story battle
  int32_t hideBoardsCountdown;  // frames no board is drawn; -1 off
  uint8_t metallicRecoverOn;    // a single board's attack heals its press
  int32_t levelUpNotice;        // frames left of the blinking speed level
  int32_t suspended;            // non-zero: the arena does nothing at all
  uint8_t specialSong1, specialSong2;
  int32_t storyBackStyle;  // -1 default; the one-board screen's story look
  uint8_t customSprite[2];  // draw the player's custom sprite instead of the figure
  // Replayed turns the board refused: a replay made for other rules or another start.
  uint32_t replayTurnsRefused[2];

 private:
  FrameRules frameRules() const;
  // The boards in play: numBoards, at most two.
  int boardsInPlay() const;
  void followBoard(int player);
  void reactFigure(int player, int slot);
  bool figureIn(int player, int slot) const;
  // The boards are drawn and move on in this frame (the hide countdown has run out).
  bool boardsShown() const;
  void playMove(int player);
  void playRecord(int player);
  void keepRecordingAlive(int player);
};
