// A text shown letter by letter with a clicking sound, as the dialogue boxes type their
// lines; also a typewriter with a fading newest letter, one with a fading window of
// letters ahead, and whole-text fades. 8-bit and Japanese (0x01, then 3-byte units)
// texts, escapes included. The owner keeps the text alive, calls step() and draw() once
// per frame and asks finished().
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Font.h"

enum TextAnimationAlign { TEXT_ALIGN_LEFT = 0, TEXT_ALIGN_CENTER = 1, TEXT_ALIGN_RIGHT = 2 };

enum TextAnimationType {
  TEXT_ANIM_NONE = 0,
  TEXT_ANIM_TYPEWRITER = 1,
  TEXT_ANIM_TYPEWRITER_ALPHA = 2,
  TEXT_ANIM_FADE_IN = 3,
  TEXT_ANIM_FADE_OUT = 4,
  TEXT_ANIM_TYPEWRITER_ADVANCE_ALPHA = 5,
};

// The typewriters' shared typing-sound count back at its start, as at program start.
void resetTypingSound();

class TextAnimation {
 public:
  FontUTF8* utfFont;    // japaneseFont
  bool utf;             // the text begins with 0x01
  const char* text;     // not owned
  InTextImage* images;  // not owned; may be null
  Font* font;           // not owned
  int speed;            // steps per letter, or steps of a whole fade
  int x, y;
  int type;
  TextAnimationAlign align;  // whole-text modes
  int tick;
  // Next letter to show: a byte index in 8-bit text, a unit index in Japanese text; -1
  // before the start.
  int pos;
  int window;      // letters of the fading window
  int* windowPos;  // their indices, -1 past the line's end; owned

  TextAnimation(const char* text, InTextImage* images, Font* font, int x, int y);
  ~TextAnimation();
  TextAnimation(const TextAnimation&) = delete;
  TextAnimation& operator=(const TextAnimation&) = delete;

  // Starts (or restarts) the typewriter at the first letter.
  void setTypewriterAnimation(int ticksPerLetter);
  void setTypewriterAlphaAnimation(int speed);
  void setTypewriterAdvanceAlphaAnimation(int speed, int window);
  void setFadeInAnimation(int speed, TextAnimationAlign align);
  void setFadeOutAnimation(int speed, TextAnimationAlign align);
  void setNoAnimation(TextAnimationAlign align);

  void step();
  // For the typewriter: true exactly when this call played the typing sound.
  bool draw(SDL_Surface* dst);
  // The typewriter's two halves, for owners that keep drawing apart from logic: the
  // letters shown so far, and the frame's typing sound (the shared count moves on
  // unless the next letter is a blank; every third count before the end sounds, and
  // then it returns true).
  void drawTyped(SDL_Surface* dst);
  bool typingSound();
  bool finished();
  int getAnimationType() const { return type; }

  int advanceToNextCharacter();
  int advanceToNextCharacterAdvance();
  void DrawStringAligned(const char* str, Font* f, int px, int py, SDL_Surface* dst, unsigned char alpha);

 private:
  // The text ends at letter index i (a byte index, or a unit index in Japanese text).
  bool endsAt(int i) const;
  bool atEnd() const;
  bool nextIsBlank() const;
  int nextLetter(int i, bool stopAtNewline) const;
  bool drawShownLetters(SDL_Surface* dst, int* penX, int* penY);
  void drawLetter(int letter, SDL_Surface* dst, int* penX, int* penY, unsigned char alpha);
  int stepsOfSpeed() const { return speed < 1 ? 1 : speed; }
  void freeWindow();
};
