// The player's notice that a save failed, or that the run saves nothing: a plate over
// every screen for a few seconds, beside the saving icon, which alone would say the
// opposite. The save file raises the notice; the screen manager shows it.
#pragma once

#include <SDL.h>

#include "Engine/SaveFile.h"

struct Font;
struct FontUTF8;

class SaveNoticePlate {
 public:
  SaveNoticePlate() = default;
  ~SaveNoticePlate();
  SaveNoticePlate(const SaveNoticePlate&) = delete;
  SaveNoticePlate& operator=(const SaveNoticePlate&) = delete;

  // Starts showing the notice the save file holds for the player, if any.
  void take();
  // One frame of the notice: drawn when `drawing`, and counted down.
  void frame(SDL_Surface* target, bool drawing);
  bool showing() const { return frames_ > 0; }
  // The lines shown, in the game's language; NULL for a line not used.
  const char* line(int n) const;

 private:
  void draw(SDL_Surface* target);

  SaveNotice notice_ = SaveNotice::None;
  int frames_ = 0;
  bool japanese_ = false;
  // Loaded with the first notice: most runs never show one.
  Font* font_ = nullptr;
  FontUTF8* japaneseFont_ = nullptr;
};
