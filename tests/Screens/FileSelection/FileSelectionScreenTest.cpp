/*
 * Drives the name-entry screen through simulated key presses and checks what it leaves in its own
 * fields, in the player record, in the save file and on the screen stack. The fixture's helpers
 * open the screen past its fade and place its cursor directly, so that each test presses just the
 * keys it is about. The tests then follow the two ways in, a first start and a rename from the
 * options, to where OK and Back lead, and check the cursor's wrapping and the repeat timing of
 * held keys. Leaving takes a transition, so checks on the next screen or the file come after
 * running 40 frames.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/FileSelection/FileSelectionScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/OptionsScreenPC.h"
#include "support/ManagerFixture.h"

namespace {

class FileSelectionScreenTest : public qln_test::ManagerTest {
 protected:
  // A name entry on the stack, faded in and taking keys.
  FileSelectionScreen* open(bool rename = false) {
    // The rename flag is set before the screen is added, because the constructor is not told of it
    // and the entry has to start from the stored name. EXPECT is used for the check, since ASSERT
    // cannot be used in a function that returns a value.
    auto* entry = new FileSelectionScreen();
    entry->rename = rename;
    mgr->addScreen(entry);
    runFrames(10);
    EXPECT_EQ(entry->active, 1);
    return entry;
  }


  // Jumps the cursor to each character's cell and presses "s" there, without walking the grid. A
  // character found in no row still gets its key press, at the cell where the cursor already
  // stood, so texts should use only characters from kGrid.
  void typeName(FileSelectionScreen* entry, const char* text) {
    for (const char* c = text; *c != '\0'; c++) {
      for (int r = 0; r < FileSelectionScreen::kRows; r++) {
        const char* at = std::strchr(FileSelectionScreen::kGrid[r], *c);
        if (at == nullptr) continue;
        entry->row = r;
        entry->column = static_cast<int>(at - FileSelectionScreen::kGrid[r]);
        entry->button = FileSelectionScreen::BUTTON_NONE;
      }
      tapKey(SDLK_s);
    }
  }

  // Row, column and button describe one position together and must agree, so all three are set.
  // The button's number is also its offset from the first button column.
  void selectButton(FileSelectionScreen* entry, int button) {
    entry->row = FileSelectionScreen::kButtonRow;
    entry->column = FileSelectionScreen::kFirstButtonColumn + button;
    entry->button = button;
  }
};

TEST_F(FileSelectionScreenTest, TypingWaitsForTheFadeAndStopsAtSixteenLetters) {
  auto* entry = new FileSelectionScreen();
  mgr->addScreen(entry);
  tapKey(SDLK_s);  // still fading in
  EXPECT_STREQ(entry->name, "");
  runFrames(8);
  ASSERT_EQ(entry->active, 1);

  for (int i = 0; i < 17; i++) tapKey(SDLK_s);
  EXPECT_STREQ(entry->name, "AAAAAAAAAAAAAAAA");
  EXPECT_EQ(entry->length, 16);

  // Deleting with "a", or Backspace, on the grid.
  tapKey(SDLK_a);
  tapKey(SDLK_BACKSPACE);
  // Two deletes take 16 letters to 14, which leaves room for just two of the four characters typed
  // next.
  EXPECT_EQ(entry->length, 14);
  typeName(entry, "z-9 ");
  EXPECT_STREQ(entry->name, "AAAAAAAAAAAAAAz-");  // full again: "9 " did not fit
}

TEST_F(FileSelectionScreenTest, DelAndOkOnAnEmptyNameDoNothing) {
  auto* entry = open();
  selectButton(entry, FileSelectionScreen::BUTTON_DEL);
  tapKey(SDLK_s);
  EXPECT_STREQ(entry->name, "");
  selectButton(entry, FileSelectionScreen::BUTTON_OK);
  tapKey(SDLK_RETURN);
  // As many frames as a real exit gets in the other tests, so a late departure would show here
  // too.
  runFrames(40);
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_FALSE(entry->leaving);
  EXPECT_FALSE(std::filesystem::exists("Quillon.esav"));
  // Back at the first start: a name must be given.
  selectButton(entry, FileSelectionScreen::BUTTON_BACK);
  tapKey(SDLK_s);
  runFrames(40);
  EXPECT_EQ(mgr->getTopScreen(), entry);
}

TEST_F(FileSelectionScreenTest, OkStoresTheNameSavesItAndOpensTheMainMenu) {
  auto* entry = open();
  typeName(entry, "Rin 7-");
  selectButton(entry, FileSelectionScreen::BUTTON_OK);
  tapKey(SDLK_s);
  // The transition goes on top of the entry first; by the end of the 40 frames both are gone and
  // the menu stands alone.
  ASSERT_EQ(mgr->stack->size(), 2);
  EXPECT_NE(dynamic_cast<SliceFade2*>(mgr->getTopScreen()), nullptr);
  runFrames(40);
  ASSERT_EQ(mgr->stack->size(), 1);
  auto* menu = dynamic_cast<MainMenuScreen2*>(mgr->getTopScreen());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->entryDelay, 14);

  // Starts the record over before loading, so that the name compared below has to come from the
  // save file.
  newPlayer(0, nullptr);
  ASSERT_EQ(getPlayersDecrypt(), SAVE_LOADED);
  EXPECT_STREQ(playerInfo->PlayerName, "Rin 7-");
}

TEST_F(FileSelectionScreenTest, RenamingStartsFromTheNameAndReturnsToTheOptions) {
  // The name has to be in the record before the entry opens, because renaming begins with a copy
  // of it.
  std::snprintf(playerInfo->PlayerName, sizeof playerInfo->PlayerName, "%s", "Quillon");
  mgr->addScreen(new OptionsScreenPC());
  auto* entry = open(true);
  EXPECT_STREQ(entry->name, "Quillon");
  // Del and typing go on from the end of the name.
  selectButton(entry, FileSelectionScreen::BUTTON_DEL);
  tapKey(SDLK_s);
  typeName(entry, "a");
  EXPECT_STREQ(entry->name, "Quilloa");

  // Back leaves the name as it was.
  selectButton(entry, FileSelectionScreen::BUTTON_BACK);
  tapKey(SDLK_s);
  runFrames(40);
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_NE(dynamic_cast<OptionsScreenPC*>(mgr->getTopScreen()), nullptr);
  EXPECT_STREQ(playerInfo->PlayerName, "Quillon");
  EXPECT_FALSE(std::filesystem::exists("Quillon.esav"));

  // OK stores and saves the new one.
  entry = open(true);
  // A second entry, as the first has left the stack. Getting "QuillonZ" and not "QuilloaZ" below
  // also shows that the edit dropped with Back left no trace.
  typeName(entry, "Z");
  selectButton(entry, FileSelectionScreen::BUTTON_OK);
  tapKey(SDLK_s);
  runFrames(40);
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_NE(dynamic_cast<OptionsScreenPC*>(mgr->getTopScreen()), nullptr);
  EXPECT_STREQ(playerInfo->PlayerName, "QuillonZ");
  EXPECT_TRUE(std::filesystem::exists("Quillon.esav"));
}

TEST_F(FileSelectionScreenTest, ArrowsWrapAroundTheGridAndTheButtonRow) {
  enum { NONE = FileSelectionScreen::BUTTON_NONE, BACK, DEL, OK };
  // Each row sets a start position, presses one key and names the position expected, independent
  // of the rows before it. Down from the last letter row reaches the buttons from any column
  // tried, and column 5 lands on Back at 13. Up from the top row reaches a button only from the
  // columns above one: 13 goes to Back, while 12 skips to letter row 3.
  const struct {
    int column, row, button;
    SDLKey key;
    int toColumn, toRow, toButton;
  } moves[] = {
      {5, 3, NONE, SDLK_DOWN, 13, 4, BACK},  {14, 3, NONE, SDLK_DOWN, 14, 4, DEL},
      {15, 3, NONE, SDLK_DOWN, 15, 4, OK},   {2, 1, NONE, SDLK_DOWN, 2, 2, NONE},
      {14, 4, DEL, SDLK_DOWN, 14, 0, NONE},  {0, 0, NONE, SDLK_UP, 0, 3, NONE},
      {12, 0, NONE, SDLK_UP, 12, 3, NONE},   {13, 0, NONE, SDLK_UP, 13, 4, BACK},
      {15, 0, NONE, SDLK_UP, 15, 4, OK},     {14, 4, DEL, SDLK_UP, 14, 3, NONE},
      {0, 1, NONE, SDLK_LEFT, 15, 1, NONE},  {15, 2, NONE, SDLK_RIGHT, 0, 2, NONE},
      {15, 4, OK, SDLK_RIGHT, 13, 4, BACK},  {13, 4, BACK, SDLK_LEFT, 15, 4, OK},
      {13, 4, BACK, SDLK_RIGHT, 14, 4, DEL},
  };
  auto* entry = open();
  for (const auto& m : moves) {
    entry->column = m.column, entry->row = m.row, entry->button = m.button;
    tapKey(m.key);
    EXPECT_EQ(entry->column, m.toColumn) << m.column << "," << m.row << " key " << m.key;
    EXPECT_EQ(entry->row, m.toRow) << m.column << "," << m.row << " key " << m.key;
    EXPECT_EQ(entry->button, m.toButton) << m.column << "," << m.row << " key " << m.key;
  }
}

TEST_F(FileSelectionScreenTest, HeldKeysRepeatAtFifteenTwentyAndTwentyFiveAndAHeldArrowBlocksTheOthers) {
  auto* entry = open();
  pushKey(SDLK_DOWN);
  std::vector<int> moves;
  for (int frame = 0; frame < 23; frame++) {
    const int row = entry->row;
    if (frame == 3) pushKey(SDLK_RIGHT);  // held Down, earlier in the order, holds it back
    mgr->process();
    if (entry->row != row) moves.push_back(frame);
  }
  // The moves come on the press and then at frames 13 and 18, two less than the key states 15 and
  // 20 of the test's name.
  EXPECT_EQ(moves, (std::vector<int>{0, 13, 18}));
  // Checked before the fourth move, which enters the button row and so would change the column
  // even without the held Right.
  EXPECT_EQ(entry->column, 0);
  mgr->process();
  EXPECT_EQ(entry->row, FileSelectionScreen::kButtonRow);  // the fourth move, at state 25
  pushKeyUp(SDLK_RIGHT);
  pushKeyUp(SDLK_DOWN);
  runFrames(2);

  // "s" held on Del: the pressed look while held, repeated deletes, no moves meanwhile.
  typeName(entry, "ABCDE");
  selectButton(entry, FileSelectionScreen::BUTTON_DEL);
  pushKey(SDLK_s);
  // Nineteen frames cover the press and the repeats at frames 13 and 18: three deletes, which
  // leave "AB" of "ABCDE".
  for (int frame = 0; frame < 19; frame++) {
    if (frame == 5) pushKey(SDLK_LEFT);
    mgr->process();
    EXPECT_GT(entry->pressed, 0) << frame;
  }
  EXPECT_STREQ(entry->name, "AB");
  EXPECT_EQ(entry->button, FileSelectionScreen::BUTTON_DEL);
  pushKeyUp(SDLK_s);
  mgr->process();
  EXPECT_EQ(entry->pressed, 0);
}

}  // namespace
