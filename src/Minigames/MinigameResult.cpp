/*
 * Advances a result by one frame in two calls: the first increments the frame counter, the second
 * pays from the bonus and, once that is empty, settles the rank. ResultCount is passed by value
 * but holds references, so the changes land in the caller's fields.
 */
#include "Minigames/MinigameResult.h"

#include "Minigames/MinigameInfo.h"

ResultSound beginResultFrame(ResultCount count) {
  const int32_t n = ++count.stateFrame;
  return n == 1 || n == RESULT_SHOW_CLEARED || n == RESULT_SHOW_BONUS ? RESULT_SOUND_POINT : RESULT_SOUND_NONE;
}

ResultFrame endResultFrame(ResultCount count, bool won, int32_t& rank, int difficulty) {
  ResultFrame frame{0, RESULT_SOUND_NONE, false};
  const int32_t n = count.stateFrame;
  if (n >= RESULT_SHOW_PURSE) {
    if (count.bonus < 1) {
      // Jumps ahead only from below, since pulling a later frame back would end the count again
      // and again.
      if (count.stateFrame < RESULT_COUNTED) count.stateFrame = RESULT_COUNTED;
    } else if (n >= RESULT_START_PAYING) {
      if (count.bonus < 4) {
        frame.pay = count.bonus;
        count.bonus = 0;
        frame.sound = RESULT_SOUND_FINISH;
      } else {
        frame.pay = 3;
        count.bonus -= 3;
        // Sounds on one payment in five: a bonus of 15 sounds on reaching 12, then stays silent at
        // 9, 6 and 3.
        if (count.bonus % 15 > 11) frame.sound = RESULT_SOUND_POINTS;
      }
    }
  }
  if (count.stateFrame == RESULT_COUNTED) {
    if (won) {
      count.rankUp = false;
      if (rank == difficulty && rank < MINIGAME_TOP_RANK) {
        rank++;
        count.rankUp = true;
      }
    }
    frame.counted = true;
  }
  return frame;
}

bool resultShowsRankUp(int stateFrame, bool cleared, bool rankUp) {
  return stateFrame >= RESULT_SHOW_RANK_UP && cleared && rankUp;
}
