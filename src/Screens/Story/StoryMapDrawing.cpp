/*
 * Draws the story map screen in layers from a MapScene, which bundles the walk, the look, the
 * stage table and the phase of the map. drawMapMode sets the order: base map, opened cells,
 * heroine, frame, then the bubble with its tabs and the label above the frame. Positions start as
 * map pixels and become screen pixels by taking off the view's corner and adding the map area's.
 * The pictures are shared and keep the alpha they were last given, so the fading parts set it just
 * before they draw.
 */
#include "Screens/Story/StoryMapDrawing.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/DrawWatch.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Story/MapResults.h"
#include "Story/StoryStages.h"

namespace {

// The obstacles on the five element gates, by the order of the gate table.
enum Obstacle { FIRE, WATER, WOOD, METAL, EARTH };

// Where a sprite on a map cell's pixel stands on the screen.
int screenX(const MapWalk& w, int px) { return px - w.viewX + MAP_AREA_X; }
// A sprite 40 pixels below the top of the view lands 40 pixels below the top of the map area.
int screenY(const MapWalk& w, int py) { return py - w.viewY + MAP_AREA_Y; }

void drawStacked(SDL_Surface* target, SDL_Surface* strip, int frame, int x, int y) {
  if (strip != nullptr) DrawStripFrame(target, strip, false, frame, 16, 16, x, y);
}

// The lines of a bubble text: '\n' apart, or three newline bytes in a Japanese text.
std::vector<std::string> bubbleLines(const char* text, bool japanese) {
  std::vector<std::string> out;
  const std::string all = text;
  const std::string cut = japanese ? "\n\n\n" : "\n";
  // Skips the marker byte of the whole text; each line gets its own back below, so it can be
  // measured or drawn as a Japanese text by itself.
  size_t from = japanese && !all.empty() && all[0] == '\x01' ? 1 : 0;
  while (true) {
    const size_t at = all.find(cut, from);
    out.push_back((japanese ? "\x01" : "") + all.substr(from, at == std::string::npos ? std::string::npos : at - from));
    // The piece after the last break is pushed before leaving, so "ab\ncd" gives two lines, an
    // empty text gives one, and a trailing break adds an empty line.
    if (at == std::string::npos) break;
    from = at + cut.size();
  }
  return out;
}

void drawHeroine(SDL_Surface* target, StoryMapPictures& p, const MapScene& s) {
  const MapLook& look = *s.look;
  const MapWalk& w = *s.walk;
  const int x = screenX(w, look.heroX), y = screenY(w, look.heroY);
  switch (look.heroSprite) {
    case HERO_STANDING:
      DrawImage(target, p.playerSprite.get(), x, y);
      break;
    case HERO_WAITING:
      drawStacked(target, p.playerWait.get(), look.heroFrame, x, y);
      break;
    case HERO_WALKING:
      // At walkStep 4 she is drawn in the car. The mask keeps the direction within the four
      // pictures.
      drawStacked(target, (w.walkStep == 4 ? p.playerDirCar : p.playerDirVaz)[w.walkDir & 3].get(), look.heroFrame, x,
                  y);
      break;
    case HERO_CAR_FRONT:
      drawStacked(target, p.playerDirCar[2].get(), look.heroFrame, x, y);
      break;
    case HERO_ENTERING:
      drawStacked(target, p.playerEnterStage.get(), look.heroFrame, x, y);
      break;
    case HERO_WIN:
      if (s.playerWin != nullptr) RunAnimation(target, s.playerWin, x, y, false);
      break;
    case HERO_LOSE:
      if (s.playerLose != nullptr) RunAnimation(target, s.playerLose, x, y, false);
      break;
  }
}

// The rank letter of a cleared stage on its cell.
void drawRankLetter(SDL_Surface* target, const MapScene& s, int stageId, int x, int y) {
  // A status of 0 means the stage is not cleared yet, so it has no letter.
  if (s.rankLetters == nullptr || s.stageRank == nullptr || s.stages->stageStatus(stageId) == 0) return;
  // Letters stand side by side, 8 pixels each: rank 2 is cut from x 16.
  DrawImagePart(target, s.rankLetters, s.stageRank(stageId) * 8, 0, 8, 8, x + 6, y + 6 + s.look->rankLettersOffset);
}

void drawSparkles(SDL_Surface* target, SDL_Surface* sheet, int t, int x, int y) {
  MapSparkle sparkles[3];
  revealSparkles(t, sparkles);
  for (const MapSparkle& sp : sparkles) {
    // A negative frame marks a sparkle that is not showing at time t.
    if (sp.frame >= 0 && sheet != nullptr) DrawImagePart(target, sheet, sp.frame * 7, 0, 7, 7, x + sp.dx, y + sp.dy);
  }
}

void drawQuitWindow(SDL_Surface* target, StoryMapPictures& p, const MapScene& s) {
  SetAlpha(p.menuReturn.get(), s.look->quitAlpha);
  DrawImage(target, p.menuReturn.get(), 114, 90);
  // The cursor waits until the window is ready; choice 0 puts it at y 108 and choice 1 at 119.
  if (quitWindowReady(*s.look) && s.cursor != nullptr) {
    RunAnimation(target, s.cursor, 123, 108 + 11 * s.look->quitChoice, false);
  }
}

void drawBubble(SDL_Surface* target, StoryMapPictures& p, const MapScene& s) {
  const MapLook& look = *s.look;
  if (s.bubbleText == nullptr) return;
  int x, y;
  bubblePosition(look, *s.walk, s.japanese, &x, &y);
  const int h = s.japanese ? 11 : 9;
  // Capped at 6, so the window stays at alpha 255 in later phases; phase 3 gives 127.
  const int phase = std::min(look.bubblePhase, 6);
  SetAlpha(p.bubbleWindow.get(), phase * 255 / 6);
  SetAlpha(p.bubbleArrow.get(), phase * 255 / 6);
  // Rows of 8-pixel pieces: the top, one a line of text, the bottom.
  auto row = [&](int sheetY, int rowH, int ry) {
    DrawImagePart(target, p.bubbleWindow.get(), 0, sheetY, 8, rowH, x, ry);
    // The last piece is cut to fit: a width of 20 is drawn as 8, 8 and 4. The middle starts at x +
    // 7, one pixel over the left piece.
    for (int mx = 0; mx < look.bubbleWidth; mx += 8) {
      DrawImagePart(target, p.bubbleWindow.get(), 8, sheetY, std::min(8, look.bubbleWidth - mx), rowH, x + 7 + mx, ry);
    }
    DrawImagePart(target, p.bubbleWindow.get(), 16, sheetY, 8, rowH, x + 7 + look.bubbleWidth, ry);
  };
  row(0, 6, y);
  // Each row is one pixel taller than the line step, 10 against 9 or 12 against 11, so
  // neighbouring rows overlap and leave no gap.
  for (int i = 0; i < look.bubbleLines; i++) row(8, s.japanese ? 12 : 10, y + 6 + i * h);
  // Two lines at a step of 9 put the rows at y + 6 and y + 15 and the bottom piece at y + 20, over
  // the end of the last row.
  const int bottom = y + 6 + look.bubbleLines * h - 4;
  row(16, 8, bottom);
  // The pieces' ground: within their one-pixel outline.
  watchBox(target, x + 1, y + 1, 13 + look.bubbleWidth, bottom + 6 - y);
  // Placed from the walk's cell and not from the bubble's x, so it points at that cell wherever
  // bubblePosition puts the window.
  DrawImagePart(target, p.bubbleArrow.get(), 0, 16, 10, 8, s.walk->prevX * 16 - s.walk->viewX + 23, bottom + 4);
  // The text starts later than the window: phases 3, 4, 5 and 6 give it alpha 0, 85, 170 and 255.
  if (look.bubblePhase >= 3 && look.bubblePhase <= 6) {
    FontUTF8* before = currentFontJPN;
    // Japanese text is drawn through this global, so the small font, the one calculateBubbleWin
    // measures with, is swapped in for one call and then put back.
    if (japaneseSmallFont != nullptr) currentFontJPN = japaneseSmallFont;
    DrawString(s.bubbleText, p.statsFont.get(), x + 7, y + 5, target, (look.bubblePhase - 3) * 85, nullptr);
    currentFontJPN = before;
  }
}

void drawTabs(SDL_Surface* target, const MapScene& s, StoryMapPictures& p) {
  const MapLook& look = *s.look;
  const MapTabs moving = switchingTabs(look);
  // While the tabs change places both are drawn, at the positions switchingTabs gives.
  if (moving.special || moving.normal) {
    DrawImage(target, s.tabSpecial, moving.specialX, 42);
    DrawImage(target, s.tabNormal, moving.normalX, 42);
  } else if (s.otherTab && look.bubblePhase != 0) {
    // The tab on show is the one for the objective not being read: the special tab beside the
    // normal text, and the other way round.
    if (look.showNormalObjective) {
      SetAlpha(s.tabSpecial, look.specialTabAlpha);
      DrawImage(target, s.tabSpecial, 281, 42);
    } else {
      SetAlpha(s.tabNormal, look.normalTabAlpha);
      DrawImage(target, s.tabNormal, 12, 42);
    }
  }
  if (s.replayTab) {
    SetAlpha(p.storyTabReplay.get(), look.replayTabAlpha);
    DrawImage(target, p.storyTabReplay.get(), 22, 157);
  }
}

}  // namespace

void drawStageLabel(SDL_Surface* target, StoryMapPictures& p, const MapScene& s) {
  const int alpha = stageLabelAlpha(*s.look);
  if (alpha <= 0) return;
  if (s.labelCode != nullptr) DrawString(s.labelCode, p.statsFont.get(), 168, 19, target, alpha, nullptr);
  if (s.labelTitle != nullptr && puzzleFontBlackPal != nullptr) {
    DrawString(s.labelTitle, puzzleFontBlackPal, 168, 27, target, alpha, nullptr);
  }
}

void calculateBubbleWin(const char* text, Font* statsFont, bool japanese, int* width, int* lines) {
  const std::vector<std::string> parts = bubbleLines(text, japanese);
  int widest = 0;
  for (const std::string& line : parts) {
    // The + 1 steps over the marker byte. A missing font measures 0, which leaves a bubble of
    // width 1 with its line count intact.
    const int w = japanese ? (japaneseSmallFont ? GetStringWidthUTF(line.c_str() + 1, nullptr, japaneseSmallFont) : 0)
                           : (statsFont ? GetStringWidth(line.c_str(), nullptr, statsFont) : 0);
    widest = std::max(widest, w);
  }
  *width = widest + 1;
  *lines = static_cast<int>(parts.size());
}

// Near the top of the map there are fewer rows above the view to show. With viewY 0 the copy
// starts at row 0 and lands at oy; with viewY 6 it is 6 rows taller and lands at oy - 6; from 16
// on it is the full 16 rows higher.
void drawMap(SDL_Surface* target, StoryMapPictures& p, const MapWalk& w, int ox, int oy) {
  // The picture shows 16 pixels above the map area, under the frame.
  DrawImagePart(target, p.mapImage.get(), w.viewX, std::max(0, w.viewY - 16), w.visibleWidth,
                w.visibleHeight + 16 - std::max(0, 16 - w.viewY), ox, oy - 16 + std::max(0, 16 - w.viewY));
}

void drawElementObj(SDL_Surface* target, StoryMapPictures& p, const MapScene& s, int ox, int oy, int cx, int cy,
                    int alpha) {
  const MapHardGate* gate = hardGateAt(cx, cy);
  // An obstacle stands only while its gate's stage has status 0.
  if (gate == nullptr || s.stages->stageStatus(gate->stageId) != 0) return;
  const int x = ox + cx * 16 - s.walk->viewX, y = oy + cy * 16 - s.walk->viewY;
  alpha = std::max(0, std::min(255, alpha));
  // The gate's place in mapHardGates is its kind, so the Obstacle enum and that table must keep
  // the same order.
  const int kind = static_cast<int>(gate - mapHardGates);
  switch (kind) {
    case FIRE:
      SetAlpha(p.objFire->image, alpha);
      // Fire, metal and earth are drawn from one cell above the gate; water and wood start on the
      // gate's own cell.
      RunAnimation(target, p.objFire.get(), x, y - 16, false);
      break;
    case WATER:
      SetAlpha(p.objWater->image, alpha);
      RunAnimation(target, p.objWater.get(), x, y, false);
      break;
    case WOOD:
      SetAlpha(p.objWood.get(), alpha);
      DrawImage(target, p.objWood.get(), x, y);
      break;
    case METAL:
      SetAlpha(p.objMetal->image, alpha);
      RunAnimation(target, p.objMetal.get(), x, y - 16, false);
      break;
    default:
      SetAlpha(p.objEarth.get(), alpha);
      DrawImage(target, p.objEarth.get(), x, y - 16);
      break;
  }
}

void drawMapAlter(SDL_Surface* target, StoryMapPictures& p, const MapScene& s, int ox, int oy) {
  const MapWalk& w = *s.walk;
  const MapLook& look = *s.look;
  SDL_Surface* alter = p.mapAlterImage.get();
  SetAlpha(alter, s.alterAlpha);
  SDL_Surface* letters = s.rankLetters;
  // The letter sheet comes from the scene, so its present alpha is remembered here and put back
  // after the loop. Without the SDL_SRCALPHA flag it counts as opaque.
  const int lettersAlpha = letters != nullptr && (letters->flags & SDL_SRCALPHA) ? letters->format->alpha : 255;
  SetAlpha(letters, look.rankLettersFade > 0 ? look.rankLettersAlpha : 255);
  int x0, y0, x1, y1;
  cellsInView(w, &x0, &y0, &x1, &y1);
  bool firstStop = true;
  for (int cx = x0; cx <= x1; cx++) {
    for (int cy = y0; cy <= y1; cy++) {
      const int x = ox + cx * 16 - w.viewX, y = oy + cy * 16 - w.viewY;
      if (cellOpen(w, *s.stages, cx, cy)) {
        // The altered picture has the same layout as the map, so a cell is cut from it at its own
        // map position.
        DrawImagePart(target, alter, cx * 16, cy * 16, 16, 16, x, y);
        drawElementObj(target, p, s, ox, oy, cx, cy, 255);
        if (w.grids.walkAt(cx, cy) != MAP_STOP || !rankLettersVisible(look)) continue;
        if (firstStop) {
          // The first stage, beside home, carries no gate; its letter goes with the first.
          firstStop = false;
          // Drawn at the fixed cell (4, 24), whichever stop the loop happens to reach first.
          const int first = s.stages->indexByPos(4, 24);
          if (isStageRow(first)) {
            drawRankLetter(target, s, s.stages->stageId(first), ox + 4 * 16 - w.viewX, oy + 24 * 16 - w.viewY);
          }
        }
        const int index = s.stages->indexByPos(cx, cy);
        // Home is left out, and so is a stop whose cell has no stage row.
        if (isStageRow(index) && !(cx == MAP_HOME_X && cy == MAP_HOME_Y)) {
          drawRankLetter(target, s, s.stages->stageId(index), x, y);
        }
      } else if (s.mapState == STORY_MAP_RECORDING && cellOpening(w, cx, cy, s.resultCode, s.special)) {
        const int t = s.frameCounter;
        // The two alphas multiply: a reveal of 128 on an alterAlpha of 128 gives 64. It is reset
        // after the cell, because open cells later in the loop use the same picture.
        SetAlpha(alter, revealAlpha(t) * s.alterAlpha / 255);
        DrawImagePart(target, alter, cx * 16, cy * 16, 16, 16, x, y);
        SetAlpha(alter, s.alterAlpha);
        drawElementObj(target, p, s, ox, oy, cx, cy, revealObstacleAlpha(t));
        const int gate = std::max(w.grids.gateAt(cx, cy), w.grids.gate2At(cx, cy));
        // Both numbers need a last digit other than 0: gate 31 with result 31 gets the special
        // sparkle, gate 30 the plain one.
        const bool specialSparkle = gate % 10 != 0 && s.resultCode % 10 != 0;
        drawSparkles(target, specialSparkle ? p.storySparkleSpecial.get() : p.storySparkle.get(), t, x, y);
      }
    }
  }
  SetAlpha(letters, lettersAlpha);
}

void drawMapMode(SDL_Surface* target, StoryMapPictures& p, const MapScene& s) {
  DrawImage(target, p.storyBack.get(), 0, 0);
  drawMap(target, p, *s.walk, MAP_AREA_X, MAP_AREA_Y);
  drawMapAlter(target, p, s, MAP_AREA_X, MAP_AREA_Y);
  drawHeroine(target, p, s);
  if (s.mapState == STORY_MAP_QUIT_MENU) drawQuitWindow(target, p, s);
  // The frame comes after the map, the heroine and the quit window, so it covers the extra 16
  // pixels drawMap puts above the area.
  DrawImage(target, p.mapFrame.get(), 0, 0);
  if (s.look->bubbleOpen) {
    drawBubble(target, p, s);
    drawTabs(target, s, p);
  }
  drawStageLabel(target, p, s);
  if (s.beeperShown) RunAnimation(target, p.animBeeper.get(), 280, 152, false);
  // The shade is drawn last and at the map area's corner, so it also lies over any part of the
  // bubble or tabs there.
  if (s.look->teleportPhase != 0) {
    SetAlpha(p.teleportShade.get(), s.look->teleportAlpha);
    DrawImage(target, p.teleportShade.get(), MAP_AREA_X, MAP_AREA_Y);
  }
}
