/*
 * Steps an arena frame by frame with an AI driving each board; start must run before step or play,
 * as it sets up the boards and resets the frame count.
 */
#include "Screens/Game/AIMatch.h"

AIMatch::AIMatch() : ai{AI(&arena.board[0], 0), AI(&arena.board[1], 1)} {}

void AIMatch::start(int skill, int level, const int difficulty[2]) {
  arena.start(2);
  arena.versus = true;
  arena.autoPress = true;
  frames = 0;
  for (int p = 0; p < 2; p++) {
    arena.setUpBoard(p, skill, level, 1);
    ai[p].reset();
    ai[p].SetDifficulty(difficulty[p]);
    ai[p].useDrop = skill == SKILL_EXPERT;
  }
}

int AIMatch::step() {
  arena.process();
  arena.advanceBoards();
  int ended = arena.modeProcess();
  for (int p = 0; p < arena.numBoards; p++) {
    int key = ai[p].ProcessState();
    lastKey[p] = key;
    if (key >= 0) arena.handleKey(key, p);
  }
  arena.headUpDisplay();
  arena.postProcess();
  frames++;
  return ended;
}

int AIMatch::play(int maxFrames) {
  // The limit counts from start, so frames already stepped are included.
  int ended = 0;
  while (ended == 0 && frames < maxFrames) ended = step();
  return winner(ended);
}

int AIMatch::winner(int ended) const {
  // Only an end result of 1 has a winner; if board 0 did not win, board 1 did.
  if (ended != 1) return -1;
  return arena.board[0].result == RESULT_WIN ? 0 : 1;
}
