/*
 * Loads the animations of one character's figure into a fixed array and plays one slot of it at a
 * time. A slot number is an index into anims, and drawing and stepping work on the slot in
 * curAnim. Show works out a frame from the strip's counters without changing them; Advance moves
 * the counters by running the strip on a null surface, and is where a finished transition changes
 * slot. Nothing is drawn until SetAnim or SetAnimTransition has chosen a loaded slot.
 */
#include "Drawing/Scenes/SceneObject.h"

#include "Data/ExtractLib.h"
#include "Drawing/SurfaceFlip.h"
#include "PLIB.h"

namespace {

const int FIGURE_SLOTS = 8;
// Where each slot's .aex sits in a character's block of 16 entries (each .aex is followed
// by its strip).
const int SLOT_OFFSET[FIGURE_SLOTS] = {6, 12, 0, 2, 4, 14, 8, 10};

// The first entry of a character's block; -1 for a number without figures.
int figureBlock(int character, bool alt) {
  // A block starts at the .aex of slot 2, whose offset in SLOT_OFFSET is 0; slot 0 is then at
  // block + 6 with its strip at block + 7. Here alt matters for 2 and 8 alone, since the
  // characters of mirroredAtLoad use the same block for both forms.
  switch (character) {
    case 0: return PLIB_sprites_figures_char0_slot2_aex;
    case 1: return PLIB_sprites_figures_char1_slot2_aex;
    case 2: return alt ? PLIB_sprites_figures_char2_alt_slot2_aex : PLIB_sprites_figures_char2_slot2_aex;
    case 4: return PLIB_sprites_figures_char4_slot2_aex;
    case 5: return PLIB_sprites_figures_char5_slot2_aex;
    case 6: return PLIB_sprites_figures_char6_slot2_aex;
    case 8: return alt ? PLIB_sprites_figures_char8_alt_slot2_aex : PLIB_sprites_figures_char8_slot2_aex;
    default: return -1;
  }
}

// Character 7 shares four animations among its slots and has no mirrored form.
const int CHAR7_SLOTS[FIGURE_SLOTS] = {
    PLIB_sprites_figures_char7_slot0345_aex, PLIB_sprites_figures_char7_slot12_aex,
    PLIB_sprites_figures_char7_slot12_aex,   PLIB_sprites_figures_char7_slot0345_aex,
    PLIB_sprites_figures_char7_slot0345_aex, PLIB_sprites_figures_char7_slot0345_aex,
    PLIB_sprites_figures_char7_slot6_aex,    PLIB_sprites_figures_char7_slot7_aex,
};

// Characters whose alternate form is their own set drawn mirrored.
bool mirroredAtLoad(int character) {
  return character == 0 || character == 1 || character == 4 || character == 5 || character == 6;
}

}  // namespace

SceneObject::SceneObject()
    : maxAnims(0), numAnims(0), curAnim(-1), nextAnim(-1), x(0), y(0), anims(nullptr), mode(MODE_LOOP),
      reversed(false), autoReverse(false) {}

SceneObject::SceneObject(int maxAnims) : SceneObject(maxAnims, 0, 0) {}

SceneObject::SceneObject(int maxAnims, int x, int y) : SceneObject() {
  this->maxAnims = maxAnims > 0 ? maxAnims : 0;
  this->x = x;
  this->y = y;
  anims = new AnimationEX[this->maxAnims]();
}

SceneObject::SceneObject(int maxAnims, int x, int y, int character, bool alt) : SceneObject(maxAnims, x, y) {
  LoadChar(character, alt);
}

SceneObject::~SceneObject() {
  // The slots from numAnims on were never passed to LoadAEXLib, so there is nothing in them to
  // free.
  for (int i = 0; i < numAnims; i++) FreeAEX(&anims[i]);
  delete[] anims;
}

void SceneObject::LoadChar(int character, bool alt) {
  int entries[FIGURE_SLOTS];
  if (character == 7) {
    for (int s = 0; s < FIGURE_SLOTS; s++) entries[s] = CHAR7_SLOTS[s];
  } else {
    const int block = figureBlock(character, alt);
    if (block < 0) return;
    for (int s = 0; s < FIGURE_SLOTS; s++) entries[s] = block + SLOT_OFFSET[s];
  }
  if (character == 8 && !alt) autoReverse = true;
  const bool mirror = alt && mirroredAtLoad(character);
  // The array holds maxAnims records; slots beyond it are not loaded.
  for (int s = 0; s < FIGURE_SLOTS && numAnims < maxAnims; s++) {
    // The slot is counted before its load, so the slots after it keep their numbers whatever the
    // load gives; slotLoaded tells an empty slot by its count.
    AnimationEX* a = &anims[numAnims++];
    LoadAEXLib(&QuillonEPLib, a, entries[s], entries[s] + 1);
    if (mirror) HorizontalFlipSurface(a->image);
  }
  // Flipping a whole strip also reverses the order of the pictures in it, so frame f now lies at
  // count - 1 - f. Without the flag a mirrored figure would play backwards.
  if (mirror) reversed = true;
}

bool SceneObject::slotLoaded(int anim) const {
  return anim >= 0 && anim < numAnims && anims[anim].count > 0;
}

void SceneObject::SetAnim(int anim, modeType mode) {
  // A call for the current slot leaves before the mode is stored, so it neither restarts the
  // animation nor changes how it ends.
  if (anim == curAnim || !slotLoaded(anim)) return;
  nextAnim = curAnim;
  curAnim = anim;
  this->mode = mode;
  ResetAEX(&anims[anim]);
}

void SceneObject::SetAnimTransition(int anim, int next) {
  if (anim == curAnim || !slotLoaded(anim)) return;
  SetAnim(anim, MODE_TRANSITION);
  // This must follow SetAnim, which has just stored the previous slot here; in the other order the
  // transition would lead back to where it came from.
  nextAnim = next;
}

void SceneObject::Draw(SDL_Surface* surface) {
  Show(surface);
  Advance();
}

bool SceneObject::drawnReversed() const {
  // Character 8's own set plays its poses backwards, all but the last two.
  return autoReverse ? curAnim != 6 && curAnim != 7 : reversed;
}

void SceneObject::Show(SDL_Surface* surface) {
  if (curAnim == -1) return;
  AnimationEX* a = &anims[curAnim];
  if (a->count <= 0 || a->frameInfo == nullptr) return;
  int frame = a->curFrame[0] == -1 ? 0 : a->curFrame[0];
  if (a->ended[0] == 1) {
    // The hold modes override the strip's own loopMode, which decides the frame in the other two
    // modes.
    if (mode == MODE_HOLD_LAST || mode == MODE_HOLD_FIRST) {
      frame = mode == MODE_HOLD_LAST ? -100 : 0;
    } else {
      switch (a->loopMode) {
        case AEX_LOOP_STOP: return;
        case AEX_LOOP_RESTART:
        case AEX_LOOP_HOLD_FIRST: frame = 0; break;
        case AEX_LOOP_HOLD_LAST: frame = a->count - 1; break;
        default: break;
      }
    }
  }
  DrawFrameAEX(surface, a, frame, x, y, drawnReversed());
}

void SceneObject::Advance() {
  if (curAnim == -1) return;
  AnimationEX* a = &anims[curAnim];
  // Nothing is drawn here: the strip only counts its draws.
  switch (mode) {
    case MODE_LOOP:
      RunAEXArray(nullptr, a, x, y, true, 0);
      break;
    case MODE_TRANSITION:
      // nextAnim is passed by value, so SetAnim can overwrite it with the finished slot while it
      // switches to the new one.
      if (RunAEXArray(nullptr, a, x, y, true, 0) == 1) SetAnim(nextAnim, MODE_LOOP);
      break;
    case MODE_HOLD_LAST:
    case MODE_HOLD_FIRST:
      if (!AEXEndedArray(a, 0)) RunAEXArray(nullptr, a, x, y, true, 0);
      break;
  }
}
