// The choice between Japanese and English, at the first start and from the options.
// The choice goes into the language and the configuration file. At the first start the
// screen then fades to black and hands over to the logo screen; from the options it
// closes behind a slice transition and the options come back.
#pragma once

#include <SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class LanguageScreen : public Screen {
 public:
  explicit LanguageScreen(bool fromOptions);

  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // Once confirmed and on top: from the options, pushes the slice transition; at the
  // first start, darkens the cover and, once it is opaque, stores the choice and
  // pushes the logo screen, from under which the screen leaves in postProcess().
  void finishChoice();
  // The language of the highlighted row into the language and the configuration file.
  void storeChoice();
  // The black cover of the first start darkens while the choice is finished on top.
  bool covering();
  // The cover's opacity once this frame's step has darkened it.
  int steppedCoverAlpha() const;

  int confirmed;
  bool fromOptions;
  // Set by the slice transition once the picture is covered (options only).
  bool covered;
  OwnedSurface background;
  OwnedSurface fadeBuffer;
  int coverAlpha;
  // The logo screen has been pushed (first start).
  bool done;
  OwnedAnimation cursor;
  // 0 Japanese, 1 English.
  int row;
};
