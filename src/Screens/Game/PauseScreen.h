// The pause over a running match: it holds the arena and the music, shows the pause
// banner and a menu of three entries, and either resumes the match or leaves it. Its
// menu is the arcade one, Puzzle Mode's (set by the puzzle screen) or the story's (set
// by the one-board screen), whose chords spend the shop's stage-skip items.
//
// The screen that pauses pushes it with addScreen over the paused arena. It takes one
// way out only: a resume, a menu entry or a chord, whichever comes first; from then on
// it reads no input.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "Screens/Screen.h"

class GameScreen;
class PuzzleScreen;

class PauseScreen : public Screen {
 public:
  explicit PauseScreen(GameScreen* gameScreen);
  ~PauseScreen() override;

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // The story chords: "q" held with "a" spends the stage skip, with "s" the special skip.
  void storyChords();
  // The highlighted entry of the menu in use ("s").
  void chooseEntry();
  // Back to the match: the arena and the music go on, the screen closes.
  void resume();

  uint8_t puzzleMenu;
  PuzzleScreen* puzzleScreen;  // not owned
  uint8_t storyMenu;
  GameScreen* gameScreen;  // not owned
  int32_t fade;
  int32_t selection;
  uint8_t backToMap;
  uint8_t close;
  bool puzzleQuitCovered, storyQuitCovered, menuQuitCovered, titleQuitCovered;

 private:
  SDL_Surface* menuPicture() const;
  // The best values stored and the record saved, with the saving icon.
  void saveRecord();
  // The arcade menu's ways out count the match's time into the record's play time.
  void countPlayTime();
};
