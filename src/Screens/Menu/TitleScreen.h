// The title: the artwork fades in from black (or from white after the intro's own end),
// the emblem, the row of elements and the lettering play once, then the title texts and
// the blinking start prompt come in. The start key leads through a slice transition to
// the main menu, or to the name entry while the player has no name; "a", or 900 frames
// on the title, leads the same way to the next of the 21 demonstrations: a tutorial
// lesson, a recorded one-board game or a battle of two computer players. The cycle goes
// on where it stopped each time the title comes back.
#pragma once

#include <SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class GameScreen;

class TitleScreen : public Screen {
 public:
  // Every creator passes 20 and 180; the second argument is not used.
  TitleScreen(int fadeFrames, int unused);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;
  bool useGlobalBackground() override;

  // The three animations and the prompt as this frame's draw step moves them on.
  void stepAnimations();
  void stepPrompt();
  // Starts the demonstration the cycle stands at and moves the cycle on.
  void WaitTimeExpired();
  // One-board replay demonstration 0 to 4; two-board computer battle 0 to 6. Another
  // index starts nothing and gives false.
  bool GotoDemoplay(int index);
  bool GotoDemoplay2P(int index);
  // |rand()| mod n.
  static int RandomPositive(int n);

  // The cycle's entries: a lesson, a one-board replay or a two-board battle, by index.
  enum DemoKind { DEMO_LESSON = 0, DEMO_REPLAY = 1, DEMO_BATTLE = 2 };
  struct DemoEntry {
    DemoKind kind;
    int index;
  };
  static constexpr int DEMO_ENTRIES = 21;
  static const DemoEntry DEMO_CYCLE[DEMO_ENTRIES];

  bool fadeFromWhite;
  OwnedSurface titleScreen;
  OwnedAnimation animChronel;
  OwnedAnimation animQuillon;
  OwnedAnimation animYinYang;
  OwnedSurface titleNotice;
  OwnedSurface titleTM;
  OwnedSurface titleEnglish;
  int textAlpha;
  int titleFrame;
  int fadeFrames;
  OwnedPalette titlePalette, titleWorkPalette;
  bool covered;
  bool demoChosen;
  OwnedSurface pressStart;
  int promptAlpha;
  int blinkCounter;

 private:
  bool onTop();
  void leave(bool toDemo);
  // A new arena under the transition; its mode screen goes directly above it, and the
  // boards stay hidden for the first 14 frames.
  GameScreen* demoArena();
  void addDemoScreen(GameScreen* arena, Screen* mode);
  void startLesson(int lesson);
};

// The next demonstration of the cycle, 0 to 20.
extern int Title_currentDemoPlay;

// The demonstrations from the first.
void resetTitleState();
