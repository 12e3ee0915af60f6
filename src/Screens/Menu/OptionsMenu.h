// What the options menus share: the panel over the block wall with the shared cursor at
// the highlighted row and its description below it, Up and Down through the rows, the
// progress message that fades in and out, and the ways out to the main menu, the name
// entry and the language choice. Each menu keeps its own rows and fields.
#pragma once

#include <SDL.h>

class Screen;

namespace OptionsMenu {

constexpr int kCursorX = 26;
constexpr int kDescriptionX = 36;
constexpr int kMessageX = 48, kMessageY = 96;
constexpr int kFadeStep = 25;
// Frames of each slide of the transitions the menus leave through.
constexpr int kSlideFrames = 15;

// The cursor's y on a row; the row's description stands 16 pixels lower.
int rowY(int item);
int descriptionY(int item);

// An archive picture, keyed on magenta when asked, at the given opacity (255 leaves it
// opaque and without per-surface alpha).
SDL_Surface* loadPicture(unsigned entry, bool keyed, int alpha = 255);

// Up and Down move the highlighted row within 0..last without wrapping, acting on the
// press and every 8 frames while held.
void moveItem(int* item, int last);
// Left or Right acting with the menus' rule: on the press and every 5 frames from 15 on.
bool sideActs(int sym);

// The progress message's opacity after one frame: up while it is asked for, down
// otherwise, within 0 to 255.
int stepMessageAlpha(int alpha, bool shown);
// Once the message is fully shown, the first key in the table closes it unless it is
// being released.
bool messageClosed();

void drawPanel(SDL_Surface* target, SDL_Surface* background, SDL_Surface* panel, SDL_Surface* panelShade);
// The shared menu cursor, as this frame's step moves the counter on.
void drawCursor(SDL_Surface* target, int x, int y, int slot);
void advanceCursor(int slot);
void drawMessage(SDL_Surface* target, SDL_Surface* image, int alpha);

// Run from the menu's postProcess(): the way out whose transition has covered the
// picture, one a frame and in this order: back to the main menu, the name entry in its
// rename mode (which comes back to the menu, so the menu stays underneath), the language
// choice (for menus that have it; languageCovered may be null). Each clears its flag.
void takeCoveredWay(Screen* menu, bool* backCovered, bool* renameCovered, bool* languageCovered);

}  // namespace OptionsMenu
