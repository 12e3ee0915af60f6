// What the player sees of a save that fails or of a run that saves nothing: a plate with
// the reason beside the saving icon, once, in the game's language.
#include "Screens/SaveNoticePlate.h"

#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "FileReplace.h"
#include "Screens/SaveFileIcon.h"
#include "support/ManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace {

using SaveNoticeOnScreen = qln_test::ManagerTest;

int readOnlyFolder(const char*) { return EACCES; }

Uint16 pixelAt(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// True when a margin of four columns inside the plate's border shows the plate alone, so
// no letter runs into the border.
bool lettersClearOfTheBorder(SDL_Surface* s) {
  const Uint16 plate = pixelAt(s, 5, 202);
  for (int y = 202; y < 236; y++)
    for (int x : {5, 6, 7, 8, 265, 266, 267, 268})
      if (pixelAt(s, x, y) != plate) return false;
  return true;
}

// The colours drawn inside the plate's box at the bottom left, left of the saving icon.
int coloursOfThePlate(SDL_Surface* s) {
  std::vector<Uint16> seen;
  for (int y = 201; y < 237; y++)
    for (int x = 4; x < 270; x++)
      if (std::find(seen.begin(), seen.end(), pixelAt(s, x, y)) == seen.end()) seen.push_back(pixelAt(s, x, y));
  return (int)seen.size();
}

TEST_F(SaveNoticeOnScreen, AFailedSaveIsShownOnceBesideTheSavingIcon) {
  struct Case {
    int language;
    const char* first;
  };
  const Case cases[] = {{0, "The game could not be saved."}, {1, "\x01セーブできませんでした。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    PuzzleLANG = c.language;
    newPlayer(0, "Notice");
    ASSERT_EQ(savePlayersEncrypt(), 0);
    setNewNameFault(readOnlyFolder);
    testing::internal::CaptureStdout();
    EXPECT_EQ(savePlayersEncrypt(5), -1);
    SDL_FillRect(mgr->target, nullptr, 0);
    mgr->process();
    EXPECT_EQ(mgr->savingCount, 19);
    ASSERT_TRUE(mgr->saveNotice->showing());
    EXPECT_STREQ(mgr->saveNotice->line(0), c.first);
    // A plate, its border and its letters, and nothing over the rest of the screen.
    EXPECT_GE(coloursOfThePlate(mgr->target), 3);
    EXPECT_TRUE(lettersClearOfTheBorder(mgr->target));
    for (int y = 0; y < 200; y++)
      for (int x = 0; x < 320; x++) ASSERT_EQ(pixelAt(mgr->target, x, y), 0) << x << "," << y;

    // A few seconds, and the saves failing meanwhile add nothing.
    for (int frame = 1; frame < 120; frame++) {
      ASSERT_TRUE(mgr->saveNotice->showing()) << frame;
      if (frame % 30 == 0) {
        EXPECT_EQ(savePlayersEncrypt(5), -1);
      }
      mgr->process();
    }
    EXPECT_FALSE(mgr->saveNotice->showing());
    SDL_FillRect(mgr->target, nullptr, 0);
    mgr->process();
    EXPECT_EQ(coloursOfThePlate(mgr->target), 1);
    testing::internal::GetCapturedStdout();
    setNewNameFault(nullptr);
  }
}

TEST_F(SaveNoticeOnScreen, ARunThatSavesNothingSaysSoAtOnce) {
  const char* const lines[2][2] = {{"Nothing is saved this run.", nullptr},
                                   {"\x01このプレイでは　なにも", "\x01セーブされません。"}};
  for (int language = 0; language < 2; language++) {
    SCOPED_TRACE(language);
    resetSaveFileState();
    PuzzleLANG = language;
    holdSaveWrites();
    SDL_FillRect(mgr->target, nullptr, 0);
    mgr->process();
    ASSERT_TRUE(mgr->saveNotice->showing());
    EXPECT_TRUE(lettersClearOfTheBorder(mgr->target));
    EXPECT_STREQ(mgr->saveNotice->line(0), lines[language][0]);
    EXPECT_STREQ(mgr->saveNotice->line(1), lines[language][1]);
    runFrames(120);
    EXPECT_EQ(savePlayersEncrypt(5), -1);
    mgr->process();
    EXPECT_FALSE(mgr->saveNotice->showing());
  }
}

}  // namespace
