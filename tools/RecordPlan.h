// A player record planted from a small text, one setting a line ("#" starts a comment):
//   status 101-110 1   stages 101 to 110 cleared: 1 normal, 2 with the special objective,
//                      3 both (a stage id is world * 100 + number); as in play, a
//                      status only gains, so 0 adds nothing
//   rank 105 4         stage 105 at rank 0 (C), 1 (B), 2 (A) or 4 (the top rank)
//   item 5 12          the shop's collect items 5 and 12 owned (0 to 27)
//   museum 3 8         the shop's museum items 3 and 8 owned (0 to 23)
//   points 800         800 points in the purse
//   slide 7 2          making-of slide 7 in state 0 to 3 (slides 0 to 159)
//   stat TotalCombo 0-8 120   a play statistic by its name in the record, elements
//                      0 to 8 (index skill * 3 + level), set to 120; one element 0 for
//                      the single counts (GameHours, PuzzleClearedStage, UsedPoints ...)
//   name KAI           the player's name
// The first argument of status, rank and slide may be a range FIRST-LAST.
#pragma once

#include <string>

// Plants the settings into the player record through its own setters. False, with the
// line and what is wrong with it in `error`, when a line is not one of the forms above;
// the record is then left as it was.
bool plantRecord(const std::string& text, std::string& error);
