// The joystick map file: its byte layout, a round trip, and missing, short and long
// files.
#include "Engine/KeyHandler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<unsigned char> readBytes(const char* path) {
  // A file that cannot be opened yields an empty vector, not an error.
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const char* path, const std::vector<unsigned char>& bytes) {
  // The temporary stream is closed at the end of the statement, so the file is complete before a
  // test reads it.
  std::ofstream(path, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

std::vector<unsigned char> le32(std::initializer_list<int> values) {
  std::vector<unsigned char> out;
  for (int v : values) {
    // The bytes are taken by shifting, so the result does not depend on the machine's byte order.
    // The cast to unsigned turns -1 into four 0xFF bytes.
    for (int k = 0; k < 4; k++) out.push_back((unsigned char)((unsigned)v >> (8 * k)));
  }
  return out;
}

class JoystickMap : public testing::Test {
 protected:
  // The map is global, so it is reset to -1 entries before each test.
  void SetUp() override { WINJOY_Init(); }
};

TEST_F(JoystickMap, IsSavedAsFourteenLittleEndianValuesAndReadBack) {
  WINJOYPlayerJoyID[0] = 1;
  WINJOYPlayerJoyID[1] = 0;
  // The values differ from one another, so a swapped player or button would show. The file holds
  // the two joystick numbers, then six buttons for each player: 14 * 4 = 56 bytes.
  for (int b = 0; b < 6; b++) {
    WINJOYButtonMap[0][b] = 100 + b;
    WINJOYButtonMap[1][b] = b == 5 ? -1 : 1000 + b;
  }
  WINJOY_SaveJoyButtons();
  EXPECT_EQ(readBytes("QLN_Joystick.config"),
            le32({1, 0, 100, 101, 102, 103, 104, 105, 1000, 1001, 1002, 1003, 1004, -1}));
  EXPECT_FALSE(std::filesystem::exists("QLN_Joystick.config.tmp"));

  // Clears the map in memory, so the values checked next can only come from the file.
  WINJOY_Init();
  EXPECT_TRUE(WINJOY_ReadJoyButtons());
  EXPECT_EQ(WINJOYPlayerJoyID[0], 1);
  EXPECT_EQ(WINJOYPlayerJoyID[1], 0);
  EXPECT_EQ(WINJOYButtonMap[0][3], 103);
  EXPECT_EQ(WINJOYButtonMap[1][4], 1004);
  EXPECT_EQ(WINJOYButtonMap[1][5], -1);
}

TEST_F(JoystickMap, MissingFileLeavesTheDefaults) {
  EXPECT_FALSE(WINJOY_ReadJoyButtons());
  EXPECT_EQ(WINJOYPlayerJoyID[0], -1);
  EXPECT_EQ(WINJOYButtonMap[1][5], -1);
}

// 10 bytes: the two stick joysticks and half of a value, which is not taken.
TEST_F(JoystickMap, ShortFileFillsOnlyTheWholeValuesItHolds) {
  std::vector<unsigned char> bytes = le32({2, 3, 0x7777});
  bytes.resize(10);
  writeBytes("QLN_Joystick.config", bytes);
  testing::internal::CaptureStderr();
  // False does not mean that nothing changed: the whole values before the cut are still taken
  // over.
  EXPECT_FALSE(WINJOY_ReadJoyButtons());
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(WINJOYPlayerJoyID[0], 2);
  EXPECT_EQ(WINJOYPlayerJoyID[1], 3);
  for (int b = 0; b < 6; b++) {
    EXPECT_EQ(WINJOYButtonMap[0][b], -1);
    EXPECT_EQ(WINJOYButtonMap[1][b], -1);
  }
}

TEST_F(JoystickMap, BytesBeyondTheMapAreIgnored) {
  // Sixteen values make 64 bytes, so the two 99s lie past the 56 bytes of the map.
  std::vector<unsigned char> bytes = le32({0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 99, 99});
  writeBytes("QLN_Joystick.config", bytes);
  EXPECT_TRUE(WINJOY_ReadJoyButtons());
  EXPECT_EQ(WINJOYButtonMap[0][0], 5);
  EXPECT_EQ(WINJOYButtonMap[1][5], 16);
}

// The assignment read from the file drives the button lookup.
TEST_F(JoystickMap, ReadAssignmentMapsButtonsToKeys) {
  // An entry is joystick * 100 + button. Button 0 of joystick 1 is 100, found in player 2's fourth
  // place, which stands for Home; button 7 would be 107, which is not assigned and gives 0.
  writeBytes("QLN_Joystick.config", le32({0, 1, 3, 2, 1, 0, 9, 8, 103, 102, 101, 100, 109, 108}));
  ASSERT_TRUE(WINJOY_ReadJoyButtons());
  EXPECT_EQ(WINJOY_JoyToPCKey(2, 0), SDLK_s);
  EXPECT_EQ(WINJOY_JoyToPCKey(8, 0), SDLK_RETURN);
  EXPECT_EQ(WINJOY_JoyToPCKey(0, 1), SDLK_HOME);
  EXPECT_EQ(WINJOY_JoyToPCKey(7, 1), 0);
}

}  // namespace
