// The mode screen of every one-board match: Endless, Time Battle and Practice, the title
// screen's one-board demonstrations and the one-board story stages. It stands directly
// above its arena, which it sets up in its constructor and never owns; it reads player
// 1's keys and the mouse, runs the match from the wait through Ready and Go, play and
// the closing banner to the game-over menu (or, in a story, to the stage's loss), and
// draws the head-up display with its pop-ups.
//
// A story match is built by the story's launcher with timeBattle and then turned into
// Practice with the story's music: it sets `practice`, clears `timeBattle` and sets the
// arena's story fields after construction; phase 500 makes the stage fail.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>

#include "Drawing/Owned.h"
#include "Screens/Game/GameEffectLayer.h"
#include "Screens/Screen.h"

class GameScreen;
class StageLink;
struct StageHeadUpPictures;

class SinglePlayerScreen : public Screen {
 public:
  SinglePlayerScreen(GameScreen* gameScreen, int skill, int level, int character, bool endless, bool timeBattle);
  ~SinglePlayerScreen() override;
  SinglePlayerScreen(const SinglePlayerScreen&) = delete;
  SinglePlayerScreen& operator=(const SinglePlayerScreen&) = delete;

  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // The story's launcher puts its world's picture in place of the frame picture.
  void changeBackgroundScreen(int imageId);
  // The story's failure banner: held at its counter 14 for 16 frames. Its Advance twin
  // is true in the frame it reaches its last tick.
  void drawFailed(SDL_Surface* target);
  bool advanceFailed();
  // Puts the cursor on the first block that one turn would join into four of a kind.
  bool SearchBlockPattern1();

  // The story title ticker, in a box of TICKER_WIDTH at (205, 29): the place of a title
  // of `width` pixels at `counter`, and the counter of the next frame. A title up to the
  // box's width slides in from above, stays and slides down over a cycle of 159 frames;
  // a wider one (counter from TICKER_SCROLL on) scrolls through the box from the right.
  static void TickerPosition(int counter, int width, int* x, int* y);
  static int NextTickerCounter(int counter, int width);
  static constexpr int TICKER_WIDTH = 112;
  // The song of a match: by its mode, or in a story by the story's look (-1 none); NULL
  // keeps the song that plays.
  static const char* SongFor(bool endless, bool timeBattle, bool practice, int storyBackStyle);
  static constexpr int TICKER_SCROLL = 1000;

  uint8_t paused;  // the arena's, as this frame's process found it
  int32_t phase;
  uint8_t timeBattle, practice, endless;
  int32_t skill;
  int32_t demo;  // a title demonstration: set by the title screen after construction
  // Shop items for the story's icons: the skip items, the beeper and the glasses.
  uint8_t hasSkipItem, hasSpecialSkipItem, hasBeeper, hasGlasses;
  OwnedSurface SinglePlayerScreenSurface;  // the frame picture, drawn first
  OwnedSurface imgDemoPlay;
  OwnedFont stageNumberFont;
  OwnedFont titleFont;
  int32_t tickerCounter;
  SDL_Rect tickerClip;
  OwnedSurface imgFont;  // the story title as a picture, made in the first story frame
  uint8_t helpShown;     // the story help window is open
  int32_t failedHold;
  bool covered;  // the story's covering transition has covered the screen
  std::unique_ptr<GameEffectLayer> effects;
  GameScreen* gameScreen;  // not owned
  // The arena's link as this screen was made, told when this screen goes (the arena may
  // be gone by then).
  StageLink* goneLink;
  bool demoCovered;        // the demonstration's transition has covered the screen

 private:
  bool storyMatch() const;
  // The frame of the match before its story bookkeeping.
  void processMatch();
  // The mode's best score table for the board's skill and level.
  uint32_t* bestScore();
  void raiseBestScore(uint32_t* best);
  void pause();
  void leaveDemonstration();
  // The match's steps that the draw step decides: the phases, the banners' ends.
  void stepPhase();
  void drawPhase(SDL_Surface* target);
  void endMatch();
  void failStage();
  void prepareStoryTitle();
  void drawStoryHud(SDL_Surface* target);
  void advanceStoryHud();
  bool storyCleared() const;
  StageHeadUpPictures headUp() const;
};
