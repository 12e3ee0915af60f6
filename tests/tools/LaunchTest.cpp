// The launch tool as a developer runs it, and what it refuses to start from.
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Extras/ShopCatalogue.h"
#include "KeyScript.h"
#include "RecordPlan.h"
#include "Story/StoryProgress.h"
#include "support/TestPaths.h"
#include "support/VideoFixture.h"

// Handed on to the tool, so the dummy SDL drivers that the test entry sets where none are chosen
// reach it as well.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The stream closes on return, so the file is complete before the tool is started.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The tool's exit status, run in the test's folder.
int runLaunch(std::vector<std::string> arguments) {
  // By convention the first argument is the program itself; callers pass just what follows it.
  arguments.insert(arguments.begin(), QLN_LAUNCH_TOOL);
  std::vector<char*> argv;
  // The pointers reach into arguments, which must not change from here to the spawn.
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // -1 stands for a tool that did not start or was ended by a signal, so it is confused with
  // neither success (0) nor a refusal (2).
  if (posix_spawn(&pid, QLN_LAUNCH_TOOL, nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Brings up SDL video in the test's own process. The tool runs as a separate process in the same
// working folder, so the tests learn of its work through its exit status and the files it leaves
// there.
class LaunchTest : public qln_test::VideoTest {};

TEST_F(LaunchTest, MainMenuOnAPlantedRecordWithScriptedKeysWritesItsFramesAndTheRecord) {
  writeFile("record.txt",
            "# world 1 cleared, one stage at the top rank\n"
            "status 101-110 1\nrank 105 4\nitem 5 12\npoints 800\nslide 7 2\n");
  // The wheel turns to the next tab and its submenu opens.
  writeFile("keys.txt", "50 up press\n80 return hold 3\n");
  // Frame 40 comes before the first key at 50 and frame 120 after the second at 80, so the two
  // pictures show the screen without and with the keys.
  ASSERT_EQ(runLaunch({qln_test::buildPath("game/Quillon.eplib"), "menu", "main-menu", "--record", "record.txt",
                       "--keys", "keys.txt", "--shots", "40,120"}),
            0);

  std::string pictures[2];
  for (int i = 0; i < 2; i++) {
    const std::string path = i == 0 ? "menu-40.png" : "menu-120.png";
    SDL_Surface* picture = IMG_Load(path.c_str());
    ASSERT_NE(picture, nullptr) << path;
    EXPECT_EQ(picture->w, 320);
    EXPECT_EQ(picture->h, 240);
    SDL_FreeSurface(picture);
    std::ifstream in(path, std::ios::binary);
    pictures[i].assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_NE(pictures[0], pictures[1]) << "the keys changed nothing on the screen";

  // The tool's globals ended with its process, so the record is read back from the save file in
  // this folder; the checks below need this call to have filled playerInfo.
  ASSERT_EQ(getPlayersDecrypt(), SAVE_LOADED);
  for (int id = 101; id <= 110; id++) EXPECT_EQ(getStageStatus(id), 1) << id;
  // The planted range includes its end: 110 is set, 111 is not.
  EXPECT_EQ(getStageStatus(111), 0);
  EXPECT_EQ(getStageStatus(201), 0);
  // Rank 4 is stored as 3, in stage 105's two bits.
  EXPECT_EQ(playerInfo->storyRank[0], 3u << 10);
  EXPECT_EQ(SHOP_GetItemStatus(5) + SHOP_GetItemStatus(12), 2);
  // Owned items are single bits, so "item 5 12" names two items rather than an item and a count.
  EXPECT_EQ(playerInfo->ownedCollectItems, (1u << 5) | (1u << 12));
  EXPECT_EQ(playerInfo->RemainingPoints, 800);
  // A slide takes two bits: slide 7 starts at bit 14 and holds the value 2.
  EXPECT_EQ(playerInfo->makingOfSlides[0], 2u << 14);
}

TEST_F(LaunchTest, AStageEnteredFromTheMapIsClearedRecordedAndSaved) {
  // The pause menu's skip clears the stage; its window pays nothing, the map records it.
  writeFile("record.txt", "item 0 5\npoints 120\n");
  // The q is down from frame 230 until 270, so the a at 245 falls while it is held.
  writeFile("keys.txt", "200 return press\n230 q hold 40\n245 a press\n");
  ASSERT_EQ(runLaunch({qln_test::buildPath("game/Quillon.eplib"), "stage", "stage", "203", "--record", "record.txt",
                       "--keys", "keys.txt", "--shots", "150,420,900"}),
            0);
  for (const char* path : {"stage-150.png", "stage-420.png", "stage-900.png"}) EXPECT_TRUE(fs::exists(path)) << path;
  ASSERT_EQ(getPlayersDecrypt(), SAVE_LOADED);
  EXPECT_EQ(getStageStatus(203), 1);
  EXPECT_EQ(getStageStatus(202), 0);
  EXPECT_EQ(SHOP_GetItemStatus(5), 0) << "the skip item is spent";
  EXPECT_EQ(playerInfo->CheeseVictories, 1);
  EXPECT_EQ(playerInfo->RemainingPoints, 120);
  EXPECT_EQ(playerInfo->TotalWins, 1);
  EXPECT_EQ(runLaunch({qln_test::buildPath("game/Quillon.eplib"), "x", "stage", "199"}), 2);
}

TEST_F(LaunchTest, ABossBattleWonThroughTheSkipItemIsRecordedWithTheTopRank) {
  // The VS display, the battle, its pause menu's skip, a key on the result screen, then
  // keys through the win scene; the world's cut scene follows before the record.
  writeFile("record.txt", "item 0 5\n");
  std::string keys = "300 return press\n330 q hold 40\n345 a press\n700 return press\n";
  // A press every 12 frames from 720 to 2388, 140 in all; each is let go a frame later, so the
  // scenes get separate presses rather than one long hold.
  for (int f = 720; f < 2400; f += 12) keys += std::to_string(f) + " s press\n";
  writeFile("keys.txt", keys);
  // The shot at frame 4500 lies far past the last key, which keeps the tool running while the
  // scenes after the battle play out.
  ASSERT_EQ(runLaunch({qln_test::buildPath("game/Quillon.eplib"), "boss", "stage", "110", "--record", "record.txt",
                       "--keys", "keys.txt", "--shots", "4500"}),
            0);
  ASSERT_EQ(getPlayersDecrypt(), SAVE_LOADED);
  EXPECT_EQ(getStageStatus(110), 1);
  EXPECT_EQ(getStageRank(110), RANK_TOP);
  EXPECT_EQ(SHOP_GetItemStatus(5), 0) << "the skip item is spent";
}

TEST_F(LaunchTest, RefusesWhatItCannotStartBeforeWritingAnything) {
  const std::string archive = qln_test::buildPath("game/Quillon.eplib");
  // Both files open with a valid line, so a tool that acted line by line would have begun before
  // it met the wrong second one.
  writeFile("bad-record.txt", "status 101 1\nrank 105 3\n");
  writeFile("bad-keys.txt", "10 up press\n20 nokey press\n");
  EXPECT_EQ(runLaunch({"missing.eplib", "x", "main-menu"}), 2);
  EXPECT_EQ(runLaunch({archive, "x", "no-such-screen"}), 2);
  EXPECT_EQ(runLaunch({archive, "x", "main-menu", "an-argument"}), 2);
  // These two lie just past what is accepted: game 5 at difficulty 2 starts in the handheld test
  // below, while game 6 and difficulty 3 are refused.
  EXPECT_EQ(runLaunch({archive, "x", "minigame", "6", "0"}), 2);
  EXPECT_EQ(runLaunch({archive, "x", "minigame", "0", "3"}), 2);
  EXPECT_EQ(runLaunch({archive, "x", "main-menu", "--lang", "fr"}), 2);
  EXPECT_EQ(runLaunch({archive, "x", "main-menu", "--shots", "0,10"}), 2);
  EXPECT_EQ(runLaunch({archive, "x", "main-menu", "--record", "missing.txt"}), 2);
  EXPECT_EQ(runLaunch({archive, "x", "main-menu", "--record", "bad-record.txt"}), 2);
  EXPECT_EQ(runLaunch({archive, "x", "main-menu", "--keys", "bad-keys.txt"}), 2);
  // No refusal may leave a picture or a save behind, even where part of its input was valid.
  for (const auto& entry : fs::directory_iterator("."))
    EXPECT_NE(entry.path().extension(), ".png") << entry.path();
  EXPECT_FALSE(fs::exists("Quillon.esav"));
}

TEST_F(LaunchTest, StartsAHandheldGameByItsNumberAndDifficulty) {
  ASSERT_EQ(runLaunch({qln_test::buildPath("game/Quillon.eplib"), "game", "minigame", "5", "2", "--shots", "30"}), 0);
  EXPECT_TRUE(fs::exists("game-30.png"));
}

// A wrong line is named, and nothing of the text is planted.
TEST(RecordPlanTest, AWrongLineIsNamedAndPlantsNothing) {
  // Most cases put a valid points line first, so that a planter which wrote as it read would leave
  // 800 behind. The last case shows that comment and blank lines are counted too: its wrong line
  // is the third.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"points 800\nstatus 101-110 1 2\n", "line 2: \"2\" is one word too many"},
      {"points 800\nrank 105 3\n", "line 2: a rank is 0, 1, 2 or 4"},
      {"points 800\nstatus 1032 1\n", "line 2: no stage 1032 in the record"},
      {"points 800\nstatus 110-101 1\n", "line 2: status takes FIRST[-LAST] and a value"},
      {"points 800\nslide 160 1\n", "line 2: slides are 0 to 159"},
      {"points 800\nitem 5 x\n", "line 2: item takes the numbers of the items owned"},
      {"points 800\nitem 28\n", "line 2: items are numbered 0 to 27"},
      {"points 70000\n", "line 1: points takes 0 to 65535"},
      {"points 800\nstat TotalCoins 0 5\n", "line 2: no statistic \"TotalCoins\" in the record"},
      {"points 800\nstat HiChain 9 5\n", "line 2: HiChain has elements 0 to 8"},
      {"points 800\nstat HiCombo 0 256\n", "line 2: HiCombo takes 0 to 255"},
      {"points 800\nname ABCDEFGHIJKLMNOPQ\n", "line 2: a name has 1 to 16 letters"},
      {"# a comment\n\ncoins 5\n", "line 3: status, rank, item, points, slide, stat or name comes first"},
  };
  for (const auto& c : cases) {
    // A fresh record for each case, so the points checked below can come from this text alone.
    newPlayer(0, nullptr);
    std::string error;
    EXPECT_FALSE(plantRecord(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(playerInfo->RemainingPoints, 0) << c.text;
  }
}

TEST(RecordPlanTest, StatisticsAndTheNameAreWrittenWhereTheRecordKeepsThem) {
  newPlayer(0, nullptr);
  std::string error;
  // The word after the statistic's name is an element or an inclusive range of them: 2-3 sets
  // elements 2 and 3, and the neighbours 1 and 4 must stay 0. The 255 is the largest value HiCombo
  // takes.
  ASSERT_TRUE(plantRecord("stat HiChain 2-3 700\nstat HiCombo 8 255\nstat GameHours 0 90\nname KAI\n", error))
      << error;
  EXPECT_EQ(playerInfo->HiChain[1], 0);
  EXPECT_EQ(playerInfo->HiChain[2], 700);
  EXPECT_EQ(playerInfo->HiChain[3], 700);
  EXPECT_EQ(playerInfo->HiChain[4], 0);
  EXPECT_EQ(playerInfo->HiCombo[8], 255);
  EXPECT_EQ(playerInfo->GameHours, 90u);
  EXPECT_STREQ(playerInfo->PlayerName, "KAI");
}

TEST_F(LaunchTest, KeyScriptPlaysPressesAndHoldsInFrameOrder) {
  std::vector<ScriptedKey> events;
  std::string error;
  // The script gives frame 30 before frame 10 to show that events come out sorted by frame. A
  // press is let go one frame later (10, 11) and hold 5 after five (30, 35); the comment and the
  // blank line yield no events.
  ASSERT_TRUE(parseKeyScript("30 left shift hold 5  # held\n\n10 up press\n", events, error)) << error;
  // Stops the test on a wrong count, as the loop below indexes four events.
  ASSERT_EQ(events.size(), 4u);
  const ScriptedKey expected[] = {
      {10, SDLK_UP, true}, {11, SDLK_UP, false}, {30, SDLK_LSHIFT, true}, {35, SDLK_LSHIFT, false}};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(events[i].frame, expected[i].frame) << i;
    EXPECT_EQ(events[i].key, expected[i].key) << i;
    EXPECT_EQ(events[i].down, expected[i].down) << i;
  }

  const struct {
    const char* text;
    const char* error;
  } wrong[] = {
      {"10 up press\nup press\n", "line 2: a frame number comes first"},
      {"0 up press\n", "line 1: frames count from 1"},
      {"10 up hold 0\n", "line 1: hold takes a number of frames from 1"},
      {"10 up\n", "line 1: FRAME KEY press, or FRAME KEY hold N"},
      {"10 nokey press\n", "line 1: no key named \"nokey\""},
  };
  // On the first round events still holds the four from the good script, so finding it empty shows
  // that a failed parse clears it; the valid line ahead of that case's wrong one is dropped too.
  for (const auto& w : wrong) {
    EXPECT_FALSE(parseKeyScript(w.text, events, error)) << w.text;
    EXPECT_EQ(error, w.error) << w.text;
    EXPECT_TRUE(events.empty()) << w.text;
  }
}

}  // namespace
