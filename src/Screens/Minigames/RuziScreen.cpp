/*
 * Runs the screen side of a walk through five rooms whose rules act on one shared state, game,
 * together with phase[0] and frameCount[0]. Key states go into ruziKeys, stepGame and endGameStep
 * then move the rules on and turn what they report into sound, music and a new obstacle picture.
 * drawScene comes last in that path and paints the room, the windows and the fades from the state
 * it finds. Pictures are owned by the screen, while obstaclePicture only borrows one of them.
 */
#include "Screens/Minigames/RuziScreen.h"

#include <cstdio>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"

namespace {

// The quit fade takes the game off after two frames.
const MinigamePhases kRuziPhases = {
    -1, RUZI_READY, RUZI_GO, RUZI_WALK, RUZI_WALK, RUZI_SUCCESS, RUZI_PAUSE, RUZI_FAIL_WINDOW, RUZI_QUIT_FADE,
    true, false, false, 2,
};

SDL_Surface* keyed(int entry) { return LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry); }
SDL_Surface* plain(int entry) { return LoadImageLib(&QuillonEPLib, (unsigned)entry); }

// Room 4 is drawn by the picture named stage05 and room 5 by stage04.
const int kStagePictures[RUZI_ROOMS] = {PLIB_sprites_minigames_ruzi_stage01_png, PLIB_sprites_minigames_ruzi_stage02_png,
                                        PLIB_sprites_minigames_ruzi_stage03_png, PLIB_sprites_minigames_ruzi_stage05_png,
                                        PLIB_sprites_minigames_ruzi_stage04_png};

// The word game's texts are set on the font's 6-pixel cells, the measure the list's
// columns and the refusal's box are made for (the table's wider advance would run a
// five-letter refusal out of the view).
constexpr int RUZI_TEXT_ADVANCE = 6;

// Each letter moves the pen by its own advance but by 6 pixels at most: a letter reporting 8 moves
// it 6, one reporting 4 moves it 4. An empty text draws nothing.
void drawText(const char* text, Font* font, int x, int y, SDL_Surface* target) {
  for (const char* c = text; *c != '\0'; c++) {
    const int advance = DrawCharacter(*c, font, x, y, target);
    x += advance < RUZI_TEXT_ADVANCE ? advance : RUZI_TEXT_ADVANCE;
  }
}

// Makes a cover of one grey level the size of the view. The fill is skipped when no buffer could
// be made, and the null goes back to the caller.
SDL_Surface* filled(Uint8 v) {
  SDL_Surface* s = CreateBuffer(160, 120);
  if (s != nullptr) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, v, v, v));
  return s;
}

}  // namespace

RuziScreen::RuziScreen(MinigameMenuScreen* menu, int players, int level, bool story)
    : MinigameScreen("Screens/Minigames/RuziScreen", kRuziPhases, menu, players, level, story, false),
      game{},
      ruziCharacter(keyed(PLIB_sprites_minigames_ruzi_animations_png)),
      ruziStatusBar(plain(PLIB_sprites_minigames_ruzi_statusbar_png)),
      ruziWindow(plain(PLIB_sprites_minigames_ruzi_textwindow_png)),
      ruziArrow(plain(PLIB_sprites_minigames_ruzi_arrow_png)),
      whiteFade(filled(255)),
      blackFade(filled(0)),
      obstaclePicture(nullptr),
      ruziFont(CreateRuziFont()),
      keyLeft(SDLK_LEFT),
      keyRight(SDLK_RIGHT),
      keyDown(SDLK_DOWN),
      keyUp(SDLK_UP),
      keyAction(SDLK_s) {
  // The object's number is used as an offset from the chest's entry, so the object entries in the
  // library have to stay consecutive and in the order the rules number them.
  for (int i = 0; i < RUZI_OBJECTS; i++) ruziObjects[i].reset(keyed(PLIB_sprites_minigames_ruzi_obj_1chest_png + i));
  for (int r = 0; r < RUZI_ROOMS; r++) ruziStage[r].reset(plain(kStagePictures[r]));
  SetKeys();
  SetMiniScreen();
  ResetPlayer(0);
}

void RuziScreen::SetKeys() {
  keyLeft = SDLK_LEFT;
  keyRight = SDLK_RIGHT;
  keyUp = SDLK_UP;
  keyDown = SDLK_DOWN;
  keyAction = SDLK_s;
}

void RuziScreen::SetMiniScreen() {
  viewX[0] = 20;
  viewY[0] = 52;
}

// Keeps a borrowed pointer into ruziObjects, which stays the owner. The object number is used as
// an index unchecked, and the player is ignored.
void RuziScreen::loadObstacle(int, int object) { obstaclePicture = ruziObjects[object].get(); }

// ruziNewGame has to run before loadObstacle, which is given the obstacle of the room the new game
// starts in.
void RuziScreen::resetGame() {
  phase[0] = RUZI_FADE_IN;
  ruziNewGame(game, level, PuzzleLANG == 1);
  loadObstacle(0, game.roomObstacles[game.roomIndex]);
}

void RuziScreen::readKeys() {
  // The keys are matched by position: down, up, right, left, action, Return. This differs from the
  // order in which the key members are declared, so a change to RuziKeys must be followed here.
  const RuziKeys keys = {keyState(keyDown),   keyState(keyUp),     keyState(keyRight),
                         keyState(keyLeft),   keyState(keyAction), keyState(SDLK_RETURN)};
  ruziKeys(game, phase[0], frameCount[0], keys);
}

void RuziScreen::handlePlay() { readKeys(); }

void RuziScreen::handler() {
  MinigameScreen::handler();
  if (leaving || menu == nullptr) return;
  // Keys are also read in the phases after the walk, up to the closing of the refusal. The test
  // relies on the numeric order of the phases: one inserted inside this range would receive keys
  // too.
  if (phase[0] > RUZI_WALK && phase[0] <= RUZI_REFUSAL_CLOSE) readKeys();
}

void RuziScreen::stepGame() {
  // The room is remembered before the step, so that a change made by the rules is noticed and the
  // obstacle picture swapped just then.
  const int room = game.roomIndex;
  const RuziEvents events = ruziStep(game, phase[0], frameCount[0], menuLink());
  if (game.roomIndex != room) loadObstacle(0, game.roomObstacles[game.roomIndex]);
  if (events.stopMusic) StopMusic();
  if (events.solvedSound) PlaySoundEffect(soundPlayerSelCursor, 0);
}

void RuziScreen::endGameStep() {
  // Clearing songPending makes this happen once per request, although the walk phase lasts many
  // frames.
  if (phase[0] == RUZI_WALK && game.songPending) {
    // The Go strip has ended: the song starts, and the time from the next frame.
    game.songPending = false;
    SetNextSong("Quillon.eos29", 0, false);
    PlayNextSong();
  }
  if (ruziWindowStep(game, phase[0], frameCount[0]).solvedSound) PlaySoundEffect(soundPlayerSelCursor, 0);
}

void RuziScreen::drawFade(SDL_Surface* target, SDL_Surface* fade, int alpha, int x, int y) {
  // The alpha stays on the surface after drawing, so it is set again before each use.
  SetAlpha(fade, alpha);
  DrawImage(target, fade, x, y);
}

void RuziScreen::DrawRuzi(SDL_Surface* target, int x, int y) {
  int dx, dy, picture;
  // The slide gives an offset in pixels to add to the cell position, and the picture to show. On
  // the sheet the column is the picture and the row the facing: picture 2 with facing 1 is cut at
  // two cells across, one down.
  ruziSlide(game, frameCount[0], dx, dy, picture);
  DrawImagePart(target, ruziCharacter.get(), RUZI_CELL * picture, RUZI_CELL * game.facing, RUZI_CELL, RUZI_CELL,
                x + RUZI_CELL * game.ruziCol + dx, y + RUZI_CELL * game.ruziRow + dy);
}

void RuziScreen::drawBox(SDL_Surface* target, int x, int y, int w, int h) {
  SDL_Surface* s = ruziWindow.get();
  if (w <= 0 || h <= 0) return;
  // The first copy brings the top and left edges. The 3-pixel bottom and right strips both run
  // over the lower right corner, so the corner piece must come last. A box of 60 x 30 gets its
  // bottom strip at y + 27 and its right strip at x + 57.
  DrawImagePart(target, s, 0, 0, w, h, x, y);
  DrawImagePart(target, s, 0, 93, w, 3, x, y + h - 3);
  DrawImagePart(target, s, 157, 0, 3, h, x + w - 3, y);
  DrawImagePart(target, s, 157, 93, 3, 3, x + w - 3, y + h - 3);
}

void RuziScreen::DrawWindow(SDL_Surface* target, int x, int y) {
  const int w = ruziWindowWidth(game), h = ruziWindowHeight(game);
  const int bx = x + RUZI_WINDOW_X, by = y + RUZI_WINDOW_Y;
  const int p = phase[0], f = frameCount[0];
  if (p == RUZI_WINDOW_OPEN) {
    // The division comes first and drops the remainder: a width of 63 grows by 12 a frame and is
    // 48 at frame 4. Closing runs the same sizes backwards, and neither shows any words.
    DrawImagePart(target, ruziWindow.get(), 0, 0, w / 5 * f, h / 5 * f, bx, by);
    return;
  }
  if (p == RUZI_WINDOW_CLOSE) {
    DrawImagePart(target, ruziWindow.get(), 0, 0, w / 5 * (5 - f), h / 5 * (5 - f), bx, by);
    return;
  }
  drawBox(target, bx, by, w, h);
  const int step = ruziColumnStep(game);
  for (int c = 0; c < game.wordColumns; c++) {
    for (int r = 0; r < game.wordRows; r++)
      drawText(game.choices[r][c], ruziFont.get(), x + 38 + c * step, y + 15 + 7 * r, target);
  }
  // The arrow shares the words' column step and 7-pixel row pitch and stands 5 pixels to their
  // left: for column 1, row 2 the word is at x + 38 + step and the arrow at x + 33 + step, both at
  // y + 29.
  DrawImage(target, ruziArrow.get(), x + 33 + game.cursorCol * step, y + 15 + 7 * game.cursorRow);
}

void RuziScreen::DrawYouCantWin(SDL_Surface* target, int x, int y) {
  const int bx = x + RUZI_REFUSAL_X, by = y + RUZI_REFUSAL_Y;
  const int p = phase[0], f = frameCount[0];
  if (p == RUZI_REFUSAL_OPEN) {
    // The box grows by 29 x 3 pixels a frame, so it is 116 x 12 at frame 4; closing counts down
    // from 145 x 15.
    DrawImagePart(target, ruziWindow.get(), 0, 0, 29 * f, 3 * f, bx, by);
    return;
  }
  if (p == RUZI_REFUSAL_CLOSE) {
    DrawImagePart(target, ruziWindow.get(), 0, 0, 29 * (5 - f), 3 * (5 - f), bx, by);
    return;
  }
  drawBox(target, bx, by, RUZI_REFUSAL_W, RUZI_REFUSAL_H);
  char text[40];
  ruziRefusalText(game, text);
  drawText(text, ruziFont.get(), x + 11, y + 11, target);
}

void RuziScreen::drawScene(SDL_Surface* target, int x, int y) {
  const int p = phase[0];
  DrawImage(target, ruziStage[game.roomIndex].get(), x, y);
  DrawImage(target, ruziStatusBar.get(), x, y + 96);
  DrawRuzi(target, x, y);
  char text[8];
  if (ruziTimeShown(game.timer)) {
    ruziTimeText(game.timer, text);
    drawText(text, ruziFont.get(), x + 24, y + 102, target);
  }
  std::snprintf(text, sizeof text, "%03d", game.roomIndex);
  drawText(text, ruziFont.get(), x + 66, y + 109, target);
  if (obstaclePicture != nullptr) {
    // The object's picture holds two cells side by side, the left one for the blocked state and
    // the right one for the solved.
    DrawImagePart(target, obstaclePicture, game.solved ? RUZI_CELL : 0, 0, RUZI_CELL, RUZI_CELL,
                  x + RUZI_CELL * game.objectCol, y + RUZI_CELL * game.objectRow);
  }
  if (p >= RUZI_WINDOW_OPEN && p <= RUZI_WINDOW_CLOSE) DrawWindow(target, x, y);
  if (p >= RUZI_REFUSAL_OPEN && p <= RUZI_REFUSAL_CLOSE) DrawYouCantWin(target, x, y);
  if (p == RUZI_FADE_IN) drawFade(target, whiteFade.get(), game.whiteAlpha, x, y);
  const bool black = p == RUZI_LEAVE_ROOM || p == RUZI_ENTER_ROOM || p == RUZI_SUCCESS || p == RUZI_PAUSE ||
                     p == RUZI_FAIL_WINDOW || p == RUZI_QUIT_FADE || menu->menuState == MENU_RESULT_FAILURE;
  // On leaving a room the black waits until frame RUZI_LEAVE_HOLD, so the room stays visible at
  // first; in the other black phases it is drawn from their first frame. Drawn last, it covers the
  // windows and status bar too.
  if (black && (p != RUZI_LEAVE_ROOM || frameCount[0] >= RUZI_LEAVE_HOLD)) {
    drawFade(target, blackFade.get(), game.blackAlpha, x, y);
  }
}
