// The animated figure of a character beside a board: up to maxAnims .aex animations loaded
// from the archive for one character, the slot being played and how it ends.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/AnimationEX.h"

// How the current animation is played.
enum modeType {
  MODE_LOOP = 0,        // the animation's own loop mode decides its end
  MODE_TRANSITION = 1,  // at its end, switch to nextAnim in MODE_LOOP
  MODE_HOLD_LAST = 2,   // play once, then keep the last frame
  MODE_HOLD_FIRST = 3,  // play once, then keep the first frame
};

class SceneObject {
 public:
  int maxAnims;
  int numAnims;
  int curAnim;   // -1: none
  int nextAnim;  // where a transition goes; also the slot before the last switch
  int x, y;      // top left of the strip frame
  AnimationEX* anims;
  modeType mode;
  bool reversed;     // frame f is drawn from strip picture count - 1 - f
  bool autoReverse;  // reversed is worked out for each draw

  SceneObject();
  explicit SceneObject(int maxAnims);
  SceneObject(int maxAnims, int x, int y);
  SceneObject(int maxAnims, int x, int y, int character, bool alt);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  // The eight slots of a character; a number without figures loads nothing.
  void LoadChar(int character, bool alt);
  // Switches to slot anim and restarts it; nothing when anim is current or has no frames.
  void SetAnim(int anim, modeType mode);
  // Plays anim once, then goes on with next.
  void SetAnimTransition(int anim, int next);
  // Draws the current animation and moves it on: Show, then Advance.
  void Draw(SDL_Surface* surface);
  // Draws the frame the figure stands on, changing nothing.
  void Show(SDL_Surface* surface);
  // Moves the current animation on by one draw; a finished transition switches to its
  // next slot. What a screen's draw shows with Show, its logic moves on with this.
  void Advance();

 private:
  bool slotLoaded(int anim) const;
  // Whether frames are taken from the end of the strip in this draw.
  bool drawnReversed() const;
};
