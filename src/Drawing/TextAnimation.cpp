/*
 * Reveals a text over time by moving pos through the string while tick counts the steps within a
 * letter or a fade. A setter picks the mode and resets the state that mode uses, step() moves time
 * on, and draw() renders the current state, changing nothing but the typing-sound count that all
 * instances share. The letter-by-letter modes treat both encodings alike, leaving the difference
 * to small helpers that test utf. The array of fading letters lives from its setter until the text
 * ends or another mode is set.
 */
#include "Drawing/TextAnimation.h"

#include "Data/Globals.h"
#include "Sound/SoundEffects.h"

namespace {

// Paces the typing sound of every typewriter: shared, so the sound's phase carries over
// from one text to the next within a run.
unsigned next_char_sound = 0;

}  // namespace

void resetTypingSound() { next_char_sound = 0; }

// text must not be null, as its first byte is read here to choose the encoding. The speed of 0
// counts as one step in stepsOfSpeed().
TextAnimation::TextAnimation(const char* text, InTextImage* images, Font* font, int x, int y)
    : utfFont(japaneseFont),
      utf(text[0] == '\x01'),
      text(text),
      images(images),
      font(font),
      speed(0),
      x(x),
      y(y),
      type(TEXT_ANIM_NONE),
      align(TEXT_ALIGN_LEFT),
      tick(0),
      pos(-1),
      window(0),
      windowPos(nullptr) {}

TextAnimation::~TextAnimation() { freeWindow(); }

void TextAnimation::freeWindow() {
  delete[] windowPos;
  windowPos = nullptr;
}

void TextAnimation::setTypewriterAnimation(int ticksPerLetter) {
  freeWindow();
  type = TEXT_ANIM_TYPEWRITER;
  tick = 0;
  speed = ticksPerLetter;
  pos = -1;
  advanceToNextCharacter();
}

void TextAnimation::setTypewriterAlphaAnimation(int steps) {
  setTypewriterAnimation(steps);
  // Set after the call, which stores the plain typewriter type.
  type = TEXT_ANIM_TYPEWRITER_ALPHA;
}

void TextAnimation::setTypewriterAdvanceAlphaAnimation(int steps, int letters) {
  freeWindow();
  type = TEXT_ANIM_TYPEWRITER_ADVANCE_ALPHA;
  tick = 0;
  speed = steps;
  pos = -1;
  // At least one letter, because draw() divides by window.
  window = letters < 1 ? 1 : letters;
  windowPos = new int[window];
  for (int k = 0; k < window; k++) windowPos[k] = -1;
  advanceToNextCharacterAdvance();
}

void TextAnimation::setFadeInAnimation(int steps, TextAnimationAlign how) {
  freeWindow();
  type = TEXT_ANIM_FADE_IN;
  speed = steps;
  tick = 0;
  align = how;
}

void TextAnimation::setFadeOutAnimation(int steps, TextAnimationAlign how) {
  setFadeInAnimation(steps, how);
  type = TEXT_ANIM_FADE_OUT;
}

void TextAnimation::setNoAnimation(TextAnimationAlign how) {
  freeWindow();
  type = TEXT_ANIM_NONE;
  align = how;
}

bool TextAnimation::endsAt(int i) const {
  if (utf) return getNextUTFChar(reinterpret_cast<const unsigned char*>(text), i) == 0;
  return text[i] == '\0';
}

// Before the start pos is -1, which must not be used as an index into the text.
bool TextAnimation::atEnd() const { return pos >= 0 && endsAt(pos); }

int TextAnimation::nextLetter(int i, bool stopAtNewline) const {
  return utf ? NextDrawableCharacterUTF(text, i, stopAtNewline) : NextDrawableCharacter(text, i, stopAtNewline);
}

int TextAnimation::advanceToNextCharacter() {
  pos = nextLetter(pos, false);
  return pos;
}

int TextAnimation::advanceToNextCharacterAdvance() {
  advanceToNextCharacter();
  if (windowPos == nullptr) return pos;
  // Each entry is found from the one before it, so once the line or the text ends the rest become
  // -1. With a window of 4 and two letters left, the array holds two indices, then -1 and -1.
  int letter = atEnd() ? -1 : pos;
  for (int k = 0; k < window; k++) {
    windowPos[k] = letter;
    if (letter < 0) continue;
    int next = nextLetter(letter, true);
    letter = (next < 0 || endsAt(next)) ? -1 : next;
  }
  return pos;
}

void TextAnimation::step() {
  switch (type) {
    case TEXT_ANIM_TYPEWRITER:
    case TEXT_ANIM_TYPEWRITER_ALPHA:
    case TEXT_ANIM_TYPEWRITER_ADVANCE_ALPHA:
      if (atEnd()) {
        freeWindow();
        return;
      }
      // With a speed of 3, two calls only count and the third moves to the next letter.
      if (++tick < stepsOfSpeed()) return;
      tick = 0;
      if (type == TEXT_ANIM_TYPEWRITER_ADVANCE_ALPHA)
        advanceToNextCharacterAdvance();
      else
        advanceToNextCharacter();
      if (atEnd()) freeWindow();
      return;
    case TEXT_ANIM_FADE_IN:
    case TEXT_ANIM_FADE_OUT:
      // tick stops at the step count, so a completed fade keeps its last alpha and finished()
      // stays true.
      if (tick < stepsOfSpeed()) tick++;
      return;
    default:
      return;
  }
}

bool TextAnimation::finished() {
  switch (type) {
    case TEXT_ANIM_TYPEWRITER:
    case TEXT_ANIM_TYPEWRITER_ALPHA:
      return atEnd();
    case TEXT_ANIM_FADE_IN:
    case TEXT_ANIM_FADE_OUT:
      return tick >= stepsOfSpeed();
    // The modes not named above report finished from the start.
    default:
      return true;
  }
}

// Letters 0 to pos - 1 from the pen; true when the letter at pos is not a blank.
bool TextAnimation::drawShownLetters(SDL_Surface* dst, int* penX, int* penY) {
  if (utf) return DrawSubstringUTF(text, 0, pos, utfFont, penX, penY, dst, 255, images);
  return DrawSubstring(text, 0, pos, font, penX, penY, dst, 255, images);
}

void TextAnimation::drawLetter(int letter, SDL_Surface* dst, int* penX, int* penY, unsigned char alpha) {
  if (utf)
    DrawSubstringUTF(text, letter, letter + 1, utfFont, penX, penY, dst, alpha, images);
  else
    DrawSubstring(text, letter, letter + 1, font, penX, penY, dst, alpha, images);
}

bool TextAnimation::draw(SDL_Surface* dst) {
  int penX = x;
  int penY = y;
  switch (type) {
    case TEXT_ANIM_TYPEWRITER:
      drawTyped(dst);
      return typingSound();
    case TEXT_ANIM_TYPEWRITER_ALPHA:
      drawShownLetters(dst, &penX, &penY);
      // drawShownLetters has left the pen behind the last full letter, so this one follows it.
      // With 4 steps its alpha goes 0, 63, 127, 191; it becomes opaque when step() moves pos past
      // it.
      if (!atEnd()) drawLetter(pos, dst, &penX, &penY, static_cast<unsigned char>(tick * 255 / stepsOfSpeed()));
      return false;
    case TEXT_ANIM_TYPEWRITER_ADVANCE_ALPHA: {
      drawShownLetters(dst, &penX, &penY);
      // window keeps its count after freeWindow(), so the pointer has to be tested before the loop
      // reads it.
      if (windowPos == nullptr) return false;
      int alpha = 255;
      for (int k = 0; k < window && windowPos[k] >= 0; k++) {
        // Each letter's alpha is cut from the previous one's by a growing share. A window of 4
        // gives 255, 192, 96 and 24.
        alpha -= alpha * k / window;
        drawLetter(windowPos[k], dst, &penX, &penY, static_cast<unsigned char>(alpha));
      }
      return false;
    }
    case TEXT_ANIM_FADE_IN:
    case TEXT_ANIM_FADE_OUT: {
      int alpha = tick * 255 / stepsOfSpeed();
      // With 5 steps, tick 2 gives 102 fading in and 153 fading out.
      if (type == TEXT_ANIM_FADE_OUT) alpha = 255 - alpha;
      DrawStringAligned(text, font, x, y, dst, static_cast<unsigned char>(alpha));
      return false;
    }
    case TEXT_ANIM_NONE:
      DrawStringAligned(text, font, x, y, dst, 255);
      return false;
    default:
      return false;
  }
}

void TextAnimation::drawTyped(SDL_Surface* dst) {
  int penX = x;
  int penY = y;
  drawShownLetters(dst, &penX, &penY);
}

bool TextAnimation::nextIsBlank() const {
  if (pos < 0) return false;
  if (utf) return getNextUTFChar(reinterpret_cast<const unsigned char*>(text), pos) == IDEOGRAPHIC_SPACE;
  return text[pos] == ' ';
}

bool TextAnimation::typingSound() {
  // A blank returns before the count moves, so it does not use up a place in the rhythm of three.
  if (nextIsBlank()) return false;
  // The count moves once per call, not once per letter: calls finding it at 0, 3 and 6 play the
  // sound. It also moves on after the text has ended, where finished() keeps it silent.
  const unsigned before = next_char_sound++;
  if (before % 3 != 0 || finished()) return false;
  PlaySoundEffect(soundTextAnimation, 0);
  return true;
}

void TextAnimation::DrawStringAligned(const char* str, Font* f, int px, int py, SDL_Surface* dst,
                                      unsigned char alpha) {
  switch (align) {
    case TEXT_ALIGN_LEFT:
      DrawString(str, f, px, py, dst, alpha, images);
      break;
    case TEXT_ALIGN_CENTER:
      DrawStringCentered(str, f, px, py, dst, alpha, images);
      break;
    case TEXT_ALIGN_RIGHT:
      DrawStringRightAligned(str, f, px, py, dst, alpha, images);
      break;
  }
}
