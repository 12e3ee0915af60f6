#include "Engine/ArenaRules.h"

#include "Engine/DamageExchange.h"
#include "Engine/ScoreSystem.h"

bool raiseSpeedLevel(PuzzleBoard* b, uint32_t frame) {
  if (frame == 0 || frame % 270 != 0) return false;
  // With the auto press off the countdown keeps its start value, so the level stays.
  if (b->autoPressCountdown > 900 || b->speedLevel >= 100) return false;
  b->speedLevel++;
  return b->speedLevel % 20 == 0;
}

bool breakOrDamage(PuzzleBoard* b, bool damageOff) {
  if (b->dangerTime != 0 && !b->dangerBreakUsed) {
    int points = breakSystem(b);
    if (points != 0) {
      b->dangerBreakUsed = true;
      dangerBreak(b, points);
      // Danger that was about to end holds on until the break has been shown.
      if (b->dangerTime == 1) b->dangerTime = 2;
      return true;
    }
  }
  int damage = damageOff ? 0 : damageSystem(b);
  if (damage != 0) setDamage(b, damage);
  return false;
}

int roundEnded(PuzzleBoard board[2], int numBoards) {
  if (numBoards == 1) {
    if (!board[0].lost) return 0;
    board[0].result = RESULT_GAME_OVER;
    return 1;
  }
  if (board[0].lost && board[1].lost) {
    board[0].result = board[1].result = RESULT_DRAW;
    return 2;
  }
  // A lost board waits while the other side's time combo runs.
  for (int loser = 0; loser < 2; loser++) {
    PuzzleBoard& winner = board[1 - loser];
    if (board[loser].lost && winner.comboTimer == 0) {
      board[loser].result = RESULT_LOSE;
      winner.result = RESULT_WIN;
      winner.roundWins++;
      return 1;
    }
  }
  return 0;
}
