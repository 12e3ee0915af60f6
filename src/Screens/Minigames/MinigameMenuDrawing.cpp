// The game center's drawing: the grid, the options, the how-to-play window, the story
// start and the result on the handheld's screen, each from the state the frame's logic
// left (MinigameMenuScreen.cpp). Nothing here changes the menu.
#include <cstdio>

#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Minigames/MinigameResult.h"
#include "Screens/Minigames/MinigameMenuScreen.h"

namespace {

// Where the handheld's 80 x 60 screen lies.
constexpr int SCREEN_X = 206, SCREEN_Y = 60;
// The difficulty labels and their boxes, one line of 9 pixels a difficulty.
constexpr int LABEL_X = 200, BOX_X = 229, LABEL_Y = 144, LABEL_STEP = 9, CELL = 7;

// The opacity is set on the picture itself, so a picture shared by several views has to get its
// value before each drawing. Values above 255 wrap: 256 draws as 0.
void drawAt(SDL_Surface* target, SDL_Surface* picture, int x, int y, int alpha) {
  SetAlpha(picture, alpha & 255);
  DrawImage(target, picture, x, y);
}

// A fade's opacity n x 255 / steps, kept to its low 8 bits, and its complement.
int fadeIn(int n, int steps) { return (n * 255 / steps) & 255; }
// Half way, fadeOut(3, 6) is 255 - 127 = 128, and fadeOut(6, 6) is 0. n must stay within 0 to
// steps: fadeIn(7, 6) is 297, which wraps to 41, so a fade running one frame too long would
// flicker.
int fadeOut(int n, int steps) { return 255 - fadeIn(n, steps); }

}  // namespace

// The order of the tests matters: the result pictures come before the fullDraw test, so they
// appear on the handheld even while the rest of the menu is not redrawn.
void MinigameMenuScreen::draw(SDL_Surface* target) {
  if (menuState == MENU_RESULT_WIN) {
    drawCleared(target);
    return;
  }
  if (menuState == MENU_RESULT_FAILURE) {
    drawFailed(target);
    return;
  }
  if (!fullDraw) {
    // A game runs over the handheld: only its screen is drawn, the rest stays as it was.
    DrawImage(target, MinigameWhite.get(), SCREEN_X, SCREEN_Y);
    // Laid over the white screen, so a low quitAlpha shows as white and not as the game's last
    // picture.
    drawAt(target, MinigameStartToQuit.get(), SCREEN_X, SCREEN_Y, quitAlpha);
    return;
  }
  // The views over the frame at rest draw the background with it (drawRestingFrame).
  switch (menuState) {
    case MENU_FRAME_FADING_IN:
      DrawImage(target, menuBack2.get(), 0, 0);
      // At frame 10 this reaches 250 and 90, close to the 255 and 96 of the resting frame. Frame
      // 11 would wrap the menu's opacity from 275 to 19.
      drawFrame(target, 25 * stateFrame, 9 * stateFrame);
      break;
    case MENU_GRID_FADING_IN:
    case MENU_GRID:
    case MENU_CURSOR_SLIDE:
    case MENU_TO_OPTIONS:
      drawGridView(target);
      break;
    case MENU_STORY_START:
      drawStoryStart(target);
      break;
    // With the pages fully open the menu frame and options are left out. While the window opens or
    // closes, the default branch draws them first and the window over them.
    case MENU_PAGES:
    case MENU_PAGE_TURN:
      DrawImage(target, menuBack2.get(), 0, 0);
      drawHowToPlay(target);
      break;
    default:
      drawOptionsView(target);
      if (menuState == MENU_PAGES_OPENING || menuState == MENU_PAGES_CLOSING || menuState == MENU_PAGES_CLOSING_TO_STORY) drawHowToPlay(target);
      break;
  }
}

void MinigameMenuScreen::drawFrame(SDL_Surface* target, int menuAlpha, int shadowAlpha) {
  drawAt(target, MinigameMenu.get(), 0, 0, menuAlpha);
  drawAt(target, MinigameMenuShadow.get(), 0, 0, shadowAlpha);
}

// The background with the menu and its shadow at rest, composed once.
void MinigameMenuScreen::drawRestingFrame(SDL_Surface* target) {
  // The composed picture is kept and reused, so nothing that moves, fades or depends on the
  // selection may go into it; such parts are drawn on top by each view.
  restingFrame.draw(target, [this](SDL_Surface* into) {
    DrawImage(into, menuBack2.get(), 0, 0);
    drawFrame(into, 255, 96);
  });
}

// One fade value serves the title plate, thumbnails, preview and name as the grid comes in, and is
// 255 afterwards. On the way to the options only the thumbnails fade out, while plate and name
// move up together, 4 pixels apart.
void MinigameMenuScreen::drawGridView(SDL_Surface* target) {
  const int n = stateFrame;
  const int game = selectedGame();
  const bool unlocked = minigameInfo[game].unlocked != 0;
  const int fade = menuState == MENU_GRID_FADING_IN ? fadeIn(n, 6) : 255;
  drawRestingFrame(target);
  DrawImage(target, MinigameMenuSelectGame.get(), 40, 55);
  if (menuState == MENU_TO_OPTIONS) {
    // The title rises to the options' place.
    drawAt(target, MinigameMenuGameTitle.get(), 22, 142 - 75 * n / 6, 255);
    drawAt(target, nameImage[game].get(), 22, 146 - 75 * n / 6, 255);
  } else {
    drawAt(target, MinigameMenuGameTitle.get(), 22, 142, fade);
  }
  DrawImage(target, MinigameMenuHandheld.get(), 192, 52);
  drawThumbs(target, menuState == MENU_TO_OPTIONS ? fadeOut(n, 6) : fade);
  drawPreview(target, true, true, true, fade);
  // For a locked game drawPreview has already put the disabled name at this place.
  if (menuState != MENU_TO_OPTIONS && unlocked) drawAt(target, nameImage[game].get(), 22, 146, fade);
  drawPoints(target);
  drawCursor(target);
}

// Serves each state from the options to the start of a game, and is also the ground under the
// opening or closing how-to-play window.
void MinigameMenuScreen::drawOptionsView(SDL_Surface* target) {
  const int n = stateFrame;
  const int game = selectedGame();
  drawRestingFrame(target);
  // In this state the title, options, large picture, rank and points are all left out, so the
  // closing window uncovers what drawStoryStart shows next, apart from the level cursor.
  if (menuState != MENU_PAGES_CLOSING_TO_STORY) {
    const int panel = menuState == MENU_GAME_STARTING ? fadeOut(n, 7) : 255;
    // Two opacities, because going back keeps the title but loses the options, while starting a
    // game loses both. At frame 3 of 7 a fading part has 255 - 109 = 146.
    const int options = menuState == MENU_BACK_TO_GRID ? fadeOut(n, 7) : panel;
    drawAt(target, MinigameMenuSelectGame.get(), 40, 55, panel);
    if (menuState == MENU_BACK_TO_GRID) {
      // The title goes back down to the grid's place.
      drawAt(target, MinigameMenuGameTitle.get(), 22, 69 + 75 * n / 7, 255);
      drawAt(target, nameImage[game].get(), 22, 73 + 75 * n / 7, 255);
    } else {
      drawAt(target, MinigameMenuGameTitle.get(), 22, 69, panel);
      drawAt(target, nameImage[game].get(), 22, 73, panel);
    }
    drawAt(target, MinigameSelBox.get(), 22, 90, options);
    // Left out once chosen, so that the highlighted label fades in alone at the same place.
    if (menuState != MENU_GAME_START_CHOSEN) drawAt(target, MinigameSelGameStart.get(), 25, 96, options);
    drawAt(target, MinigameSelHowToPlay.get(), 25, 111, options);
    if (menuState == MENU_OPTIONS || menuState == MENU_OPTION_CHANGE || menuState == MENU_GAME_START_CHOSEN || menuState == MENU_DIFFICULTY || menuState == MENU_PAGES_CLOSING) {
      // The highlight takes 6 frames after a change of option and 10 after Game Start is chosen;
      // in the other states listed above it is at full strength.
      const int hover = menuState == MENU_OPTION_CHANGE ? fadeIn(n, 6) : menuState == MENU_GAME_START_CHOSEN ? fadeIn(n, 10) : 255;
      if (option == 0) {
        drawAt(target, MinigameHoverGameStart.get(), 25, 96, hover);
      } else {
        drawAt(target, MinigameHoverHowToPlay.get(), 25, 111, hover);
      }
    }
  }
  DrawImage(target, MinigameMenuHandheld.get(), 192, 52);
  drawPreview(target, false, menuState != MENU_PAGES_CLOSING_TO_STORY, menuState != MENU_GAME_STARTING && menuState != MENU_PAGES_CLOSING_TO_STORY,
              menuState == MENU_GAME_STARTING ? fadeOut(n, 7) : 255);
  if (menuState == MENU_DIFFICULTY || menuState == MENU_GAME_STARTING) drawLevelCursor(target);
  if (menuState != MENU_PAGES_CLOSING_TO_STORY) drawPoints(target);
}

void MinigameMenuScreen::drawHowToPlay(SDL_Surface* target) {
  drawAt(target, MinigameHowToPlayFrame.get(), 16, 8, windowAlpha);
  drawAt(target, (story ? MinigameHowToPlayStartGame : MinigameHowToPlayReturn).get(), 89, 228, windowAlpha);
  // The pages do not overlap: the old one is drawn until its opacity is 0, and from then on the
  // next one. Outside a page turn the current page is drawn whatever its opacity.
  if (menuState == MENU_PAGE_TURN && pageAlpha[page] == 0) {
    drawAt(target, MinigameHowToPlayShow[nextPage].get(), 20, 52, pageAlpha[nextPage]);
  } else {
    drawAt(target, MinigameHowToPlayShow[page].get(), 20, 52, pageAlpha[page]);
  }
  // RunAnimation takes no opacity, so it is set on the animation's image beforehand.
  SetAlpha(animMofTabL->image, tabLeftAlpha);
  RunAnimation(target, animMofTabL.get(), 8, 209, false);
  SetAlpha(animMofTabR->image, tabRightAlpha);
  RunAnimation(target, animMofTabR.get(), 283, 209, false);
}

void MinigameMenuScreen::drawStoryStart(SDL_Surface* target) {
  drawRestingFrame(target);
  DrawImage(target, MinigameMenuHandheld.get(), 192, 52);
  drawDescription(target);
  drawDifficulty(target, selectedGame());
  drawLevelCursor(target);
}

// A locked game gets the disabled picture, without description or difficulties, and largeAlpha
// does not apply to it. grid matters for a locked game alone: it adds the disabled name, which has
// its place in the grid view.
void MinigameMenuScreen::drawPreview(SDL_Surface* target, bool grid, bool withLarge, bool withRank,
                                     int largeAlpha) {
  const int game = selectedGame();
  if (minigameInfo[game].unlocked) {
    if (withLarge) drawAt(target, largeImage[game].get(), SCREEN_X, SCREEN_Y, largeAlpha);
    drawDescription(target);
    drawDifficulty(target, game);
  } else {
    if (withLarge) RunAnimation(target, MinigameSnapDisabled.get(), SCREEN_X, SCREEN_Y, false);
    if (grid) DrawImage(target, MinigameNameDisabled.get(), 22, 146);
  }
  if (withRank) drawRankMark(target);
}

void MinigameMenuScreen::drawRankMark(SDL_Surface* target) {
  const int rank = minigameInfo[selectedGame()].rank;
  if (rank <= 0) return;
  DrawImage(target, MinigameRank.get(), 207, 112);
  // Ranks count from 1 and the label cells from 0, so rank 3 takes the cell at x 16. Rank 0 has
  // returned above and would otherwise read left of the sheet.
  DrawImagePart(target, MinigameRankLabels.get(), (rank - 1) * 8, 0, 8, 8, 225, 111);
}

void MinigameMenuScreen::drawDescription(SDL_Surface* target) {
  DrawString(minigameInfo[selectedGame()].description[languageIndex()], blackFont.get(), japaneseFont, 26, 190, target,
             nullptr);
}

void MinigameMenuScreen::drawThumbs(SDL_Surface* target, int alpha) {
  for (int r = 0; r < 2; r++) {
    for (int c = 0; c < 3; c++) {
      // Games run row by row, three to a row: row 1, column 2 is game 5, drawn at 124, 105.
      const int game = r * 3 + c;
      SDL_Surface* thumb = minigameInfo[game].unlocked ? thumbImage[game].get() : MinigameThumbDisabled.get();
      drawAt(target, thumb, 32 + 46 * c, 69 + 36 * r, alpha);
    }
  }
}

// Starts one pixel up and left of the thumbnail with the same steps of 46 and 36. During a slide
// row and column must still name the cell being left, since the offset is added to it.
void MinigameMenuScreen::drawCursor(SDL_Surface* target) {
  int x = 31 + 46 * column, y = 68 + 36 * row;
  if (menuState == MENU_CURSOR_SLIDE) {
    if (cursorDir == 1) y -= stateFrame * 9;
    if (cursorDir == 2) y += stateFrame * 9;
    // 46 does not divide by 4, so the product comes first: the offsets are 11, 23, 34 and 46, and
    // the fourth frame lands exactly on the next cell, as 4 x 9 = 36 does vertically.
    if (cursorDir == 3) x -= stateFrame * 46 / 4;
    if (cursorDir == 4) x += stateFrame * 46 / 4;
  }
  DrawImage(target, MinigameCursor.get(), x, y);
}

void MinigameMenuScreen::drawDifficulty(SDL_Surface* target, int game) {
  SDL_Surface* labels[3] = {MinigameEasy.get(), MinigameNormal.get(), MinigameHard.get()};
  for (int d = 0; d < 3; d++) {
    // The rank decides each difficulty's look, which is used twice: a locked one takes the label's
    // second row, and the look's number picks the row of the box sheet, so look 2 reads from y 14.
    const DifficultyLook look = minigameDifficultyLook(minigameInfo[game].rank, d);
    const int y = LABEL_Y + LABEL_STEP * d;
    if (labels[d] != nullptr)
      DrawImagePart(target, labels[d], 0, look == DIFFICULTY_LOCKED ? CELL : 0, labels[d]->w, CELL, LABEL_X, y);
    DrawImagePart(target, MinigameClearBox.get(), 0, CELL * (int)look, CELL, CELL, BOX_X, y);
  }
}

void MinigameMenuScreen::drawLevelCursor(SDL_Surface* target) {
  // Uses the labels' own line formula, so difficulty 2 puts the cursor at y 162, beside the third
  // label.
  RunAnimation(target, animMiniCursor.get(), 194, LABEL_Y + LABEL_STEP * difficulty, false);
}

void MinigameMenuScreen::drawPoints(SDL_Surface* target) {
  DrawImage(target, MinigamePointsText.get(), 53, 162);
  char text[16];
  // Room for the longest 32-bit number: 11 characters, the sign after it and the end mark make 13
  // of the 16.
  std::snprintf(text, sizeof text, "%i$", (int)playerInfo->RemainingPoints);
  DrawString(text, pointsFont.get(), 106, 162, target, nullptr);
}

void MinigameMenuScreen::drawCleared(SDL_Surface* target) { drawResult(target, MinigameCleared.get(), 215); }

void MinigameMenuScreen::drawFailed(SDL_Surface* target) { drawResult(target, MinigameFailed.get(), 213); }

// The lines appear one after another as stateFrame passes each limit, and stay, since each test is
// "at least". Both outcomes share this and differ in the word and its x.
void MinigameMenuScreen::drawResult(SDL_Surface* target, SDL_Surface* word, int wordX) {
  const int n = stateFrame;
  DrawImage(target, MinigameWhite.get(), SCREEN_X, SCREEN_Y);
  // A difficulty outside 0 to 2 is shown as 0, which keeps the index within the three mode
  // pictures.
  const int d = difficulty >= 0 && difficulty < 3 ? difficulty : 0;
  DrawImage(target, MinigameClearedMode[d].get(), d == MINIGAME_NORMAL ? 213 : 219, 63);
  if (n >= RESULT_SHOW_CLEARED) DrawImage(target, word, wordX, 72);
  if (n >= RESULT_SHOW_BONUS) DrawImage(target, MinigameBonusPoints.get(), 213, 90);
  if (n >= RESULT_SHOW_PURSE) {
    char text[24];
    // Without a bonus the purse stands alone, as in "500"; with one it reads "500+20". Two 32-bit
    // numbers of up to 11 characters, the plus and the end mark fill the 24 characters exactly.
    if (bonus < 1) {
      std::snprintf(text, sizeof text, "%i", (int)playerInfo->RemainingPoints);
    } else {
      std::snprintf(text, sizeof text, "%i+%i", (int)playerInfo->RemainingPoints, (int)bonus);
    }
    DrawStringCentered(text, pointsFont.get(), 246, 100, target, nullptr);
  }
  if (resultShowsRankUp(n, cleared, rankUp)) DrawImage(target, MinigameRankUp.get(), 225, 110);
}
