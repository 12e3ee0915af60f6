// Joysticks folded into the key table: a joystick button assigned to one of a
// player's six buttons is stored as that player's keyboard key, and a stick moved past
// the dead zone as that player's direction key. The button assignment is kept in
// "QLN_Joystick.config": 14 little-endian 32-bit integers (the two players' stick
// joysticks, then player 1's and player 2's six buttons).
#pragma once

#include <SDL/SDL.h>

enum { WINJOY_UP, WINJOY_DOWN, WINJOY_LEFT, WINJOY_RIGHT };

// The joystick index whose stick moves each player; -1 for none.
extern int WINJOYPlayerJoyID[2];
// Joystick button per player button, as joystick index * 100 + button; -1 for none.
extern int WINJOYButtonMap[2][6];
// The keyboard key each player button stands for.
extern int WINJOYButtonMapPCKey[2][6];
// The keyboard keys of up, down, left and right.
extern int WINJOYButtonMapPCDir[2][4];
// 1 while the player's stick holds up, down, left or right.
extern int WINJOYAxisState[2][4];

// The handheld build's pad map, which only its options screen reads: per player, the
// handheld button each of 32 pad buttons stands for. Nothing in this game fills it.
extern int USBJButtonMap[2][32];

// Sets the fixed keys and clears the joystick assignment and the stick states.
void WINJOY_Init();
// Replaces the assignment with what "QLN_Joystick.config" holds; a missing file leaves
// it, a short one fills the whole values it holds. True when the whole map was read.
bool WINJOY_ReadJoyButtons();
// Writes the assignment to "QLN_Joystick.config"; a failure leaves the old file.
void WINJOY_SaveJoyButtons();
// The keyboard key assigned to the button of the joystick, or 0.
int WINJOY_JoyToPCKey(int button, int joystick);
// For a joystick-button event: writes the assigned keyboard key into
// event->key.keysym.sym and returns it, or returns -1 when the button is unassigned.
int WINJOY_LegacyHandlerJoyToPCKey(SDL_Event* event);
// The key an event of a menu stands for: a key press, or a joystick button as the key it
// is assigned to (written into the event as above); -1 for any other event and for a
// button assigned to nothing.
int menuEventKey(SDL_Event* event);
void WINJOY_InitAxisState();
// Presses and releases the direction keys of the player whose stick moved.
void WINJOY_SetAxisState(SDL_Event* event);

// No stick or button mapped.
void resetJoystickMaps();
