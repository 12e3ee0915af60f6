/*
 * Refuses numbers outside the table before indexing, so the highest entry read is 8 x 27 + 8 x 3 +
 * 2 = 242.
 */
#include "Screens/Game/WinDialogs.h"

const char* winDialog(bool japanese, int winner, int loser, int variant) {
  if (winner < 0 || winner > 8 || loser < 0 || loser > 8 || variant < 0 || variant >= WIN_DIALOG_VARIANTS)
    return nullptr;
  const int i = winner * 27 + loser * 3 + variant;
  return japanese ? winDialogs_JPN[i] : winDialogs[i];
}
