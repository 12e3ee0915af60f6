/*
 * Paints the status bar from a scene record, working out the icons, faces and secret worlds from
 * the stage statuses at each draw, so nothing is remembered here between frames. The parts about
 * the whole story come first; those about the stage under the heroine follow, and are left out
 * when she stands on no stage.
 */
#include "Screens/Story/StoryStatusBar.h"

#include <cstdio>

#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Story/StoryStages.h"

namespace {

// The world marker's spot in the status bar's little map, worlds 1 to 8.
const int kWorldSpots[8][2] = {{57, 201}, {67, 201}, {63, 211}, {77, 207}, {75, 194}, {57, 193}, {56, 187}, {70, 187}};

// Icons fill a grid four wide in steps of 12 pixels: icon 5 is in column 1 of row 1, at 194, 206 +
// dy.
void elementIconAt(int i, int dy, int* x, int* y) {
  if (i == 7) {
    *x = 218;
    *y = 206 + dy;
  } else {
    *x = 182 + 12 * (i % 4);
    *y = 194 + 12 * (i / 4) + dy;
  }
}

}  // namespace

// The story clock counts 30 frames a second, so 1800 make a minute and 108000 an hour. 200000
// frames give 1 hour and 111 % 60 = 51 minutes; 200000 % 60 is 20, so the colon is on and the text
// is "1:51".
void playTimeText(uint32_t frames, char* out, int size) {
  const unsigned hours = frames / 108000, minutes = (frames / 1800) % 60;
  const char colon = frames % 60 < 30 ? ':' : ' ';
  std::snprintf(out, size, minutes < 10 ? "%u%c0%u" : "%u%c%u", hours, colon, minutes);
}

// The hundreds choose the letter and the rest is padded to two digits: 813 gives "H13". The id
// must be at least 100, or the letter would fall before 'A'.
void stageCodeText(int stageId, char* out, int size) {
  const int n = stageId % 100;
  std::snprintf(out, size, n < 10 ? "%c0%i" : "%c%i", 'A' + stageId / 100 - 1, n);
}

// With only 205 and 813 cleared, bits 0 and 7 are set and the result is 129.
int elementIconsShown(const MapStages& stages) {
  int shown = 0;
  for (int i = 0; i < 7; i++) {
    if (stages.stageStatus(205 + 100 * i) > 0) shown |= 1 << i;
  }
  if (stages.stageStatus(813) > 0) shown |= 1 << 7;
  return shown;
}

void drawStatusBar(SDL_Surface* target, StoryMapPictures& p, const StatusBarScene& s) {
  const int dy = s.dy;
  char text[32];
  playTimeText(s.storyHours, text, sizeof text);
  DrawStringRightAligned(text, p.numbersFont.get(), 142, 188 + dy, target, nullptr);
  const int counts[3] = {s.points, s.slides, s.extras};
  for (int i = 0; i < 3; i++) {
    std::snprintf(text, sizeof text, "%i", counts[i]);
    DrawStringRightAligned(text, p.numbersFont.get(), 142, 196 + 8 * i + dy, target, nullptr);
  }
  std::snprintf(text, sizeof text, "%i", s.completion);
  DrawStringRightAligned(text, p.percentageFont.get(), 169, 189 + dy, target, nullptr);

  // The stages pointer must be valid, while the sparkle, rank letters and rank function may be
  // null.
  const int shown = elementIconsShown(*s.stages);
  for (int i = 0; i < 8; i++) {
    int x, y;
    elementIconAt(i, dy, &x, &y);
    // The element being recorded is drawn even if its stage does not count as cleared yet, so the
    // sparkle has an icon under it.
    if ((shown >> i) & 1 || i == s.newElement) DrawImage(target, p.imgMiniElements[i].get(), x, y);
    if (i == s.newElement && s.newElementSparkle != nullptr && !AnimationEnded(s.newElementSparkle)) {
      RunAnimation(target, s.newElementSparkle, x - 2, y - 2, false);
    }
  }
  // Faces: the heroine always, then each beaten boss, the mirrored icon's right half.
  DrawImagePart(target, p.imgMiniFaces[0].get(), 16, 0, 16, 16, 234, 186 + dy);
  // The bosses are stages 110 to 610, four faces to a row with the heroine in slot 0: boss 5 lands
  // at 250, 202 + dy.
  for (int i = 1; i <= 6; i++) {
    if (s.stages->stageStatus(i * 100 + 10) > 0) {
      DrawImagePart(target, p.imgMiniFaces[i].get(), 16, 0, 16, 16, 234 + 16 * (i % 4), 186 + 16 * (i / 4) + dy);
    }
  }
  if (s.stages->stageStatus(813) > 0) DrawImagePart(target, p.imgMiniFaces[7].get(), 16, 0, 16, 16, 282, 202 + dy);
  if (s.stages->stageStatus(610) > 0) DrawImage(target, p.imgMapWorlds.get(), 55, 186 + dy);
  if (s.medal >= 1 && s.medal <= 3 && p.imgMedals) {
    // The cut starts at the picture's left edge and widens with the medal value, up to the full
    // width for 3.
    const int width = s.medal == 1 ? 10 : s.medal == 2 ? 21 : p.imgMedals->w;
    DrawImagePart(target, p.imgMedals.get(), 0, 0, width, 12, 146, 205 + dy);
  }
  if (!isStageRow(s.selection)) return;
  const int id = s.stages->stageId(s.selection);
  const int world = id / 100;
  // Keeps the index into kWorldSpots within 0 to 7.
  if (world >= 1 && world <= 8) {
    DrawImage(target, p.imgPosition.get(), kWorldSpots[world - 1][0], kWorldSpots[world - 1][1]);
    RunAnimation(target, p.animPosition.get(), kWorldSpots[world - 1][0], kWorldSpots[world - 1][1], false);
  }
  stageCodeText(id, text, sizeof text);
  DrawString(text, p.stageNumbersFont.get(), 22, 194 + dy, target, nullptr);
  const int status = s.stages->stageStatus(id);
  if (status > 0) {
    DrawImage(target, s.oldRankLabel, 24, 209 + dy);
    if (s.rankLetters != nullptr && s.stageRank != nullptr) {
      DrawImagePart(target, s.rankLetters, s.stageRank(id) * 8, 0, 8, 8, 43, 208 + dy);
    }
  }
  if (status > 1) DrawImage(target, p.storySpecialClear.get(), 50, 195 + dy);
}
