// Judges a frame's drawing record: every letter of text must lie inside the box it is
// written into (the latest picture under its middle, less that picture's frame), and no
// picture drawn after it may cover its pixels. Full-size pictures (backgrounds, fades)
// are no boxes and cover nothing. A finding is one line naming the letter's place, the
// box and what went wrong.
#pragma once

#include <string>
#include <vector>

#include "Drawing/DrawRecord.h"

std::vector<std::string> textsOutsideTheirBoxes(const std::vector<DrawnPiece>& pieces);
