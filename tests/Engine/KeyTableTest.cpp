// The key table over frames, fed by keyboard, joystick-button and stick events the way
// the screen manager feeds it: ProcessKeys once per frame, then the frame's events.
#include "Engine/KeyTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/KeyHandler.h"

namespace {

SDL_Event keyEvent(Uint8 type, int sym) {
  SDL_Event e = {};
  e.type = type;
  e.key.keysym.sym = (SDLKey)sym;
  return e;
}

SDL_Event buttonEvent(Uint8 type, int joystick, int button) {
  SDL_Event e = {};
  e.type = type;
  e.jbutton.which = (Uint8)joystick;
  e.jbutton.button = (Uint8)button;
  return e;
}

SDL_Event axisEvent(int joystick, int axis, int value) {
  SDL_Event e = {};
  e.type = SDL_JOYAXISMOTION;
  e.jaxis.which = (Uint8)joystick;
  e.jaxis.axis = (Uint8)axis;
  e.jaxis.value = (Sint16)value;
  return e;
}

void feed(SDL_Event e) { HandleKey(&e); }

int stateOf(int sym) {
  int slot = findKey(sym);
  return slot < 0 ? 0 : KeyArray[slot].state;
}

class KeyTable : public testing::Test {
 protected:
  void SetUp() override {
    initKeys();
    WINJOY_Init();
  }
};

// What a screen reads in each frame; 0 means the key is not in the table.
TEST_F(KeyTable, HeldKeyCountsFramesAndReleaseFreesTheSlot) {
  feed(keyEvent(SDL_KEYDOWN, SDLK_s));
  std::vector<int> seen{stateOf(SDLK_s)};
  for (int frame = 1; frame <= 13; frame++) {
    ProcessKeys();
    seen.push_back(stateOf(SDLK_s));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  feed(keyEvent(SDL_KEYUP, SDLK_s));
  EXPECT_EQ(stateOf(SDLK_s), -1);
  ProcessKeys();
  EXPECT_EQ(findKey(SDLK_s), -1);
  EXPECT_EQ(findKey(-1), -1);
}

TEST_F(KeyTable, PressAndReleaseWithinAFrameReadsTwoThenIsGone) {
  feed(keyEvent(SDL_KEYDOWN, SDLK_a));
  feed(keyEvent(SDL_KEYUP, SDLK_a));
  EXPECT_EQ(stateOf(SDLK_a), 2);
  ProcessKeys();
  EXPECT_EQ(findKey(SDLK_a), -1);
}

TEST_F(KeyTable, PressingAHeldKeyAgainStartsOver) {
  feed(keyEvent(SDL_KEYDOWN, SDLK_UP));
  ProcessKeys();
  ProcessKeys();
  EXPECT_EQ(stateOf(SDLK_UP), 4);
  feed(keyEvent(SDL_KEYDOWN, SDLK_UP));
  EXPECT_EQ(stateOf(SDLK_UP), 1);
  EXPECT_EQ(lenKeyArray, 1);
}

TEST_F(KeyTable, FindAnyKeyGivesTheFirstSlotInUse) {
  feed(keyEvent(SDL_KEYDOWN, SDLK_a));
  feed(keyEvent(SDL_KEYDOWN, SDLK_s));
  feed(keyEvent(SDL_KEYUP, SDLK_a));
  ProcessKeys();
  EXPECT_EQ(findKey(-1), findKey(SDLK_s));
  EXPECT_EQ(findKey(-1), 1);
}

// A release of a key that was never pressed holds a free slot for one frame but is
// not visible as a key.
TEST_F(KeyTable, ReleaseOfAnUnknownKeyIsInvisible) {
  feed(keyEvent(SDL_KEYUP, SDLK_q));
  EXPECT_EQ(findKey(SDLK_q), -1);
  EXPECT_EQ(findKey(-1), -1);
  EXPECT_EQ(FreePos(), 1);
  ProcessKeys();
  EXPECT_EQ(FreePos(), 0);
}

TEST_F(KeyTable, DigitKeysOneToEightAndTheSameJoystickButtonsNeverEnter) {
  WINJOYButtonMap[0][1] = 52;  // joystick 0, button 52
  for (int sym : {SDLK_1, SDLK_5, SDLK_8}) feed(keyEvent(SDL_KEYDOWN, sym));
  feed(buttonEvent(SDL_JOYBUTTONDOWN, 0, 52));
  EXPECT_EQ(lenKeyArray, 0);
  feed(keyEvent(SDL_KEYDOWN, SDLK_9));
  feed(keyEvent(SDL_KEYDOWN, SDLK_0));
  EXPECT_EQ(lenKeyArray, 2);
}

TEST_F(KeyTable, FullTableGivesANewKeyTheLastSlot) {
  for (int i = 0; i < KEY_TABLE_SLOTS; i++) feed(keyEvent(SDL_KEYDOWN, SDLK_a + i % 26 + (i / 26) * 100));
  int last = KeyArray[KEY_TABLE_SLOTS - 1].sym;
  ProcessKeys();
  // A release of a key the table does not hold leaves every held key alone.
  feed(keyEvent(SDL_KEYUP, SDLK_F12));
  for (int i = 0; i < KEY_TABLE_SLOTS; i++) EXPECT_EQ(KeyArray[i].state, 3) << "slot " << i;
  feed(keyEvent(SDL_KEYDOWN, SDLK_F12));
  EXPECT_EQ(findKey(SDLK_F12), KEY_TABLE_SLOTS - 1);
  EXPECT_EQ(findKey(last), -1);
  EXPECT_EQ(lenKeyArray, KEY_TABLE_SLOTS);
}

TEST_F(KeyTable, JoystickButtonsBecomeTheAssignedKeysOfEitherPlayer) {
  WINJOYButtonMap[0][1] = 2 * 100 + 3;  // player 1 accept: joystick 2, button 3
  WINJOYButtonMap[1][5] = 0 * 100 + 7;  // player 2 pause: joystick 0, button 7
  // Neither player's stick is joystick 2 or 0: buttons still map.
  feed(buttonEvent(SDL_JOYBUTTONDOWN, 2, 3));
  feed(buttonEvent(SDL_JOYBUTTONDOWN, 0, 7));
  EXPECT_EQ(stateOf(SDLK_s), 1);
  EXPECT_EQ(stateOf(SDLK_RCTRL), 1);
  feed(buttonEvent(SDL_JOYBUTTONUP, 2, 3));
  EXPECT_EQ(stateOf(SDLK_s), 2);
}

TEST_F(KeyTable, AnUnassignedJoystickButtonCountsAsKeyZero) {
  feed(buttonEvent(SDL_JOYBUTTONDOWN, 1, 4));
  EXPECT_EQ(stateOf(0), 1);
  EXPECT_EQ(findKey(-1), findKey(0));
}

TEST_F(KeyTable, LegacyHandlerRewritesTheEventAsTheAssignedKey) {
  WINJOYButtonMap[1][0] = 1 * 100 + 2;
  SDL_Event assigned = buttonEvent(SDL_JOYBUTTONDOWN, 1, 2);
  EXPECT_EQ(WINJOY_LegacyHandlerJoyToPCKey(&assigned), SDLK_DELETE);
  EXPECT_EQ(assigned.key.keysym.sym, SDLK_DELETE);
  EXPECT_EQ(assigned.type, SDL_JOYBUTTONDOWN);
  SDL_Event unassigned = buttonEvent(SDL_JOYBUTTONDOWN, 1, 3);
  EXPECT_EQ(WINJOY_LegacyHandlerJoyToPCKey(&unassigned), -1);
}

// The menus act on key presses and on assigned buttons alike, and on nothing else.
TEST_F(KeyTable, MenuEventKeyIsTheKeyPressOrTheAssignedButton) {
  WINJOYButtonMap[1][0] = 1 * 100 + 2;
  SDL_Event press{};
  press.type = SDL_KEYDOWN;
  press.key.keysym.sym = SDLK_s;
  SDL_Event release = press;
  release.type = SDL_KEYUP;
  SDL_Event assigned = buttonEvent(SDL_JOYBUTTONDOWN, 1, 2);
  SDL_Event unassigned = buttonEvent(SDL_JOYBUTTONDOWN, 1, 3);
  SDL_Event letGo = buttonEvent(SDL_JOYBUTTONUP, 1, 2);
  const struct {
    SDL_Event* event;
    int key;
  } cases[] = {{&press, SDLK_s}, {&release, -1}, {&assigned, SDLK_DELETE}, {&unassigned, -1}, {&letGo, -1}};
  for (const auto& c : cases) EXPECT_EQ(menuEventKey(c.event), c.key) << "event type " << int(c.event->type);
  EXPECT_EQ(assigned.key.keysym.sym, SDLK_DELETE);
}

struct AxisStep {
  int axis;
  int value;
  int up, down, left, right;  // expected key states afterwards
};

// Each step is one event in its own frame; the dead zone is 9600 without hysteresis.
TEST_F(KeyTable, StickMovesPressAndReleaseDirectionKeysBeyondTheDeadZone) {
  WINJOYPlayerJoyID[1] = 3;
  const AxisStep steps[] = {
      {0, 9600, 0, 0, 0, 0},     // on the edge: nothing
      {0, 9601, 0, 0, 0, 1},     // right pressed
      {0, 20000, 0, 0, 0, 3},    // still held: no new press
      {0, -9601, 0, 0, 1, -1},   // straight across: right released, left pressed
      {0, -9600, 0, 0, -1, 0},   // back to the edge: left released
      {1, -32768, 1, 0, 0, 0},   // up
      {1, 32767, -1, 1, 0, 0},   // across to down
      {2, 32767, 0, 3, 0, 0},    // other axes do nothing
  };
  const int* dirs = WINJOYButtonMapPCDir[1];
  for (const AxisStep& s : steps) {
    ProcessKeys();
    SDL_Event e = axisEvent(3, s.axis, s.value);
    HandleKey(&e);
    EXPECT_EQ(stateOf(dirs[WINJOY_UP]), s.up) << "axis " << s.axis << " value " << s.value;
    EXPECT_EQ(stateOf(dirs[WINJOY_DOWN]), s.down) << "axis " << s.axis << " value " << s.value;
    EXPECT_EQ(stateOf(dirs[WINJOY_LEFT]), s.left) << "axis " << s.axis << " value " << s.value;
    EXPECT_EQ(stateOf(dirs[WINJOY_RIGHT]), s.right) << "axis " << s.axis << " value " << s.value;
  }
}

TEST_F(KeyTable, AStickOfNoPlayerMovesNothing) {
  WINJOYPlayerJoyID[0] = 0;
  SDL_Event e = axisEvent(1, 0, 32767);
  HandleKey(&e);
  EXPECT_EQ(lenKeyArray, 0);
  EXPECT_EQ(WINJOYAxisState[0][WINJOY_RIGHT], 0);
}

// A stick released in the frame of its press reads 2, like a key.
TEST_F(KeyTable, StickFlickWithinAFrameReadsTwo) {
  WINJOYPlayerJoyID[0] = 0;
  SDL_Event right = axisEvent(0, 0, 30000), centre = axisEvent(0, 0, 0);
  HandleKey(&right);
  HandleKey(&centre);
  EXPECT_EQ(stateOf(SDLK_RIGHT), 2);
}

TEST(KeyAssignment, FixedKeysAreTheSdlCodesOfBothPlayers) {
  WINJOY_Init();
  const int p1[10] = {97, 115, 113, 119, 304, 13, 273, 274, 276, 275};
  const int p2[10] = {127, 279, 277, 278, 303, 305, 264, 261, 260, 262};
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(WINJOYButtonMapPCKey[0][i], p1[i]);
    EXPECT_EQ(WINJOYButtonMapPCKey[1][i], p2[i]);
    EXPECT_EQ(WINJOYButtonMap[0][i], -1);
    EXPECT_EQ(WINJOYButtonMap[1][i], -1);
  }
  for (int d = 0; d < 4; d++) {
    EXPECT_EQ(WINJOYButtonMapPCDir[0][d], p1[6 + d]);
    EXPECT_EQ(WINJOYButtonMapPCDir[1][d], p2[6 + d]);
  }
  EXPECT_EQ(WINJOYPlayerJoyID[0], -1);
  EXPECT_EQ(WINJOYPlayerJoyID[1], -1);
}

}  // namespace
