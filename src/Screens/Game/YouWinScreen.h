// The close of a two-board match won by two rounds: the winner's lettering flashes in,
// the winner's portrait rises, the loser's slides in beside it, and a line of the
// winner's dialogue for this pair of characters comes in on a strip with the winner's
// name tag, over a scrolling background. A key, once the show has stood for a while,
// leaves through a BlockFade: to the main menu, or in a story battle to the stage's End
// routine.
//
// The two-board screen pushes it on top and lets a slice effect take the match screens
// away beneath it. The show's stages move on in the draw step (advanceShow).
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class StageLink;

class YouWinScreen : public Screen {
 public:
  // The three numbers are kept and not used; every caller passes 0. stageLink: the
  // story's in a story battle, which the show tells its outcome and hands back to.
  YouWinScreen(int winner, int loser, int unused1, int unused2, int unused3, StageLink* stageLink);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // The portraits and the name tag by character, and the strip with a line of the
  // winner's dialogue in the player's language (black when the pair has none).
  void loadCharImages(int winner, int loser);
  // One step of the show's stages, the logic of the draw step.
  void advanceShow();

  // Keys are taken once the loser's portrait has stood this many frames.
  static constexpr int kKeyDelay = 90;

  OwnedSurface menuBackWin;
  OwnedSurface WinnerMasks;
  OwnedSurface WinnerBig;
  OwnedSurface WinnerBigWhite;
  OwnedSurface charWin;
  OwnedSurface charLose;
  OwnedSurface textStrip;
  OwnedSurface nameTag;
  OwnedAnimation animWinner;
  OwnedAnimation animLeaf;
  int32_t bgX, bgY;
  int32_t maskX;
  int32_t alphaA, alphaB;
  int32_t portraitY;
  int32_t loserX;
  int32_t bannerY;
  int32_t stripX;
  int32_t tagX, tagY;
  int32_t leafX;
  int32_t stage;
  int32_t showFrames;
  uint8_t exitRequested;
  bool covered;
  StageLink* stageLink;  // the story's in a story battle, else NULL; not owned
  int unused[3];

 private:
  void drawBackground(SDL_Surface* target);
  void drawMaskStage(SDL_Surface* target);
  void drawFlashStage(SDL_Surface* target);
  void drawPortraitStage(SDL_Surface* target);
  void drawMeetingStage(SDL_Surface* target);
  void advanceFlash();
  void advancePortrait();
  void advanceMeeting();
  // The winner's portrait and banner follow the loser's portrait once it comes close.
  int winnerX() const;
};
