// What the winner of a versus match says on the result screen: for each pair of
// characters three lines in English and in Japanese (winDialogs and winDialogs_JPN, at
// winner x 27 + loser x 3 + variant), compiled from content/text/win_dialogs.txt.
// Character 7 never wins and no one meets themselves: those rows stay empty.
#pragma once

#include "WinDialogsTable.h"

constexpr int WIN_DIALOG_VARIANTS = 3;

// The line of winner over loser (characters 0 to 8), variant 0 to 2, Japanese (beginning
// with 0x01) or English; NULL for an empty row or numbers outside the table.
const char* winDialog(bool japanese, int winner, int loser, int variant);
