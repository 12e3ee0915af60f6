/*
 * Plays frame-table animations one call at a time and checks both the returned code and the
 * picture that reached the target. The first fixture builds animations in memory over a strip, and
 * its tests follow the codes: 0 while running, 1 at the end, and 100 plus the frame's index when a
 * flagged frame is left. Further tests feed hand-made .aex bytes to the reader, intact and
 * damaged, and load one animation with its strip from disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Dmalloc.h"
#include "Drawing/AnimationEX.h"
#include "Drawing/StripFixture.h"

namespace {

// One call's result and the frame it drew (-1: nothing).
using Shown = std::pair<int, int>;

class AnimationEXTest : public qln_test::StripTest {
 protected:
  // The animation points into info_ and borrows the fixture's strip, so a second make() leaves the
  // earlier animation with a stale table. FreeAEX must not be called on it, because that would
  // free the vector's memory.
  AnimationEX make(std::vector<AEXFrameInfo> frames, int loopMode) {
    info_ = std::move(frames);
    makeStrip(static_cast<int>(info_.size()), true);
    AnimationEX a{};
    a.image = strip;
    a.w = kFrame;
    a.h = kFrame;
    a.loopMode = loopMode;
    a.frameInfo = info_.data();
    a.count = static_cast<int>(info_.size());
    ResetAEXArray(&a, 0);
    ResetAEXArray(&a, 1);
    return a;
  }

  std::vector<Shown> run(AnimationEX& a, int n, int slot = 0, bool reversed = false) {
    std::vector<Shown> shown;
    for (int i = 0; i < n; i++) {
      // The code is stored first because the draw must happen before takeDrawnFrame looks for it;
      // as two arguments of one call their order would be unspecified.
      const int r = RunAEXArray(target, &a, 0, 0, true, slot, reversed);
      shown.emplace_back(r, takeDrawnFrame());
    }
    return shown;
  }

  std::vector<AEXFrameInfo> info_;
};

TEST_F(AnimationEXTest, ResultsFrameByFrameForEveryLoopMode) {
  // Durations 2, 1, 2; frame 1 reports when it is left.
  const std::vector<AEXFrameInfo> frames = {{2, 0}, {1, 1}, {2, 0}};
  // One pass is 2 + 1 + 2 = 5 calls: frame 0 twice, frame 1 once with 100 + 1 for its flag, then
  // frame 2, whose second draw returns 1.
  const std::vector<Shown> start = {{0, 0}, {0, 0}, {101, 1}, {0, 2}, {1, 2}};
  struct Case {
    int loopMode;
    std::vector<Shown> after;  // the three calls after the end
  };
  // Stop draws nothing after the end, and the two holds keep showing frame 0 or frame 2, all three
  // with result 1. Restart begins a new pass, so the first three pairs of start come again.
  const Case cases[] = {
      {AEX_LOOP_STOP, {{1, -1}, {1, -1}, {1, -1}}},
      {AEX_LOOP_RESTART, {{0, 0}, {0, 0}, {101, 1}}},
      {AEX_LOOP_HOLD_FIRST, {{1, 0}, {1, 0}, {1, 0}}},
      {AEX_LOOP_HOLD_LAST, {{1, 2}, {1, 2}, {1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loopMode);
    AnimationEX a = make(frames, c.loopMode);
    std::vector<Shown> want = start;
    want.insert(want.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(run(a, 8), want);
    // After 8 calls the restarting animation is 3 calls into its second pass, so it has not ended.
    EXPECT_EQ(AEXEnded(&a), c.loopMode != AEX_LOOP_RESTART);
  }
}

TEST_F(AnimationEXTest, EventFlagsAreReportedOnLeavingExceptOnTheLastFrame) {
  AnimationEX a = make({{1, 1}, {1, 0}, {2, 1}}, AEX_LOOP_RESTART);
  // Frame 2 is flagged too, but its last draw returns 1 and not 102: the end takes precedence over
  // the flag.
  EXPECT_EQ(run(a, 5), (std::vector<Shown>{{100, 0}, {0, 1}, {0, 2}, {1, 2}, {100, 0}}));
}

TEST_F(AnimationEXTest, ReversedDrawsFromTheLastPicture) {
  AnimationEX a = make({{1, 1}, {1, 0}, {1, 0}}, AEX_LOOP_HOLD_LAST);
  // Only the picture is mirrored: with 3 frames, frame i shows picture 2 - i while the code still
  // uses i, so frame 0 returns 100 with picture 2.
  EXPECT_EQ(run(a, 4, 0, true), (std::vector<Shown>{{100, 2}, {0, 1}, {1, 0}, {1, 0}}));
  // -100 draws the frame that slot 0 stands on, here the held frame 2: picture 0 when reversed,
  // picture 2 when not.
  DrawFrameAEX(target, &a, -100, 0, 0, true);
  EXPECT_EQ(takeDrawnFrame(), 0);
  DrawFrameAEX(target, &a, -100, 0, 0);
  EXPECT_EQ(takeDrawnFrame(), 2);
}

TEST_F(AnimationEXTest, DrawingWithoutAdvanceKeepsTheFrameAndSlotsRunApart) {
  AnimationEX a = make({{1, 0}, {1, 0}}, AEX_LOOP_STOP);
  EXPECT_EQ(RunAEX(target, &a, false), 0);
  EXPECT_EQ(RunAEX(target, &a, false), 0);
  EXPECT_EQ(takeDrawnFrame(), 0);
  // Slot 1 plays to its end while slot 0 stays on frame 0. The last check shows that the two draws
  // without advance used up none of frame 0's single draw.
  EXPECT_EQ(run(a, 2, 1), (std::vector<Shown>{{0, 0}, {1, 1}}));
  EXPECT_TRUE(AEXEndedArray(&a, 1));
  EXPECT_FALSE(AEXEnded(&a));
  EXPECT_EQ(run(a, 1, 0), (std::vector<Shown>{{0, 0}}));
}

TEST_F(AnimationEXTest, ZeroDurationCountsAsOneDraw) {
  AnimationEX a = make({{0, 1}, {0, 0}}, AEX_LOOP_STOP);
  EXPECT_EQ(run(a, 3), (std::vector<Shown>{{100, 0}, {1, 1}, {1, -1}}));
}

TEST_F(AnimationEXTest, AnEmptyAnimationHasEndedAndDrawsNothing) {
  AnimationEX a{};
  ResetAEXArray(&a, 0);
  ResetAEXArray(&a, 1);
  EXPECT_EQ(RunAEX(target, &a), 1);
  EXPECT_EQ(RunAEXArray(target, &a, 1), 1);
  EXPECT_TRUE(AEXEnded(&a));
  DrawFrameAEX(target, &a, -100, 0, 0);
  EXPECT_EQ(takeDrawnFrame(), -1);
  FreeAEX(&a);
}

// .aex bytes as the format lays them out.
std::string aexBytes(int orientation, int w, int h, int loopMode, int x, int y, int key, Uint32 count,
                     const std::vector<std::pair<int, int>>& frames) {
  std::string b;
  auto u8 = [&](int v) { b.push_back(static_cast<char>(v & 0xFF)); };
  // Low byte first: a width of 300 (0x012C) becomes 2C 01.
  auto u16 = [&](int v) { u8(v); u8(v >> 8); };
  u8(orientation);
  u16(w);
  u16(h);
  u8(loopMode);
  u16(x);
  u16(y);
  u8(key);
  u16(0);
  // The count fills four bytes from offset 13, written as two halves. The header ends at 21 bytes,
  // and each frame adds two, its duration and its flag.
  u16(static_cast<int>(count & 0xFFFF));
  u16(static_cast<int>(count >> 16));
  u16(0);
  u16(0);
  for (auto [d, e] : frames) {
    u8(d);
    u8(e);
  }
  return b;
}

class AEXReaderTest : public testing::Test {
 protected:
  // Reads the bytes through a stream as the archive hands them over; the entry's size
  // is `size` (the byte count when -2).
  int read(std::string bytes, AnimationEX* a, int size = -2) {
    FILE* fp = fmemopen(bytes.data(), bytes.size(), "rb");
    // The reader takes the entry's size from this global, so it has to be set before the call. The
    // cases below use -1 for a file on disk.
    fpFileSize = size == -2 ? static_cast<int>(bytes.size()) : size;
    const int r = LoadAEXFromFP(&fp, a);
    if (fp != nullptr) std::fclose(fp);
    return r;
  }
};

TEST_F(AEXReaderTest, ReadsTheLayout) {
  AnimationEX a{};
  const int frees = Dfree_number;
  // 65000 and 255 have their top bit set and would come out negative if they were read as signed
  // values.
  ASSERT_EQ(read(aexBytes(1, 300, 40, 3, 65000, 7, 1, 2, {{5, 0}, {255, 9}}), &a), 1);
  EXPECT_EQ(a.orientation, 1);
  EXPECT_EQ(a.w, 300);
  EXPECT_EQ(a.h, 40);
  EXPECT_EQ(a.loopMode, 3);
  EXPECT_EQ(a.x, 65000);
  EXPECT_EQ(a.y, 7);
  EXPECT_TRUE(a.colorKey);
  ASSERT_EQ(a.count, 2);
  EXPECT_EQ(a.frameInfo[0].duration, 5u);
  EXPECT_EQ(a.frameInfo[1].duration, 255u);
  EXPECT_EQ(a.frameInfo[1].eventFlag, 9u);
  EXPECT_EQ(a.curFrame[0], -1);
  EXPECT_EQ(a.image, nullptr);
  FreeAEX(&a);
  // The frame table is the one block to free, as no strip was loaded.
  EXPECT_EQ(Dfree_number, frees + 1);
  EXPECT_EQ(a.frameInfo, nullptr);
}

TEST_F(AEXReaderTest, DamagedEntriesAreRefusedWithOneLine) {
  const std::string good = aexBytes(0, 16, 16, 1, 0, 0, 1, 3, {{1, 0}, {2, 0}, {3, 1}});
  struct Case {
    const char* what;
    std::string bytes;
    int size;
  };
  // good has 21 header bytes and 3 x 2 for the frames, 27 in all. 20 bytes end inside the header,
  // 26 lose the last flag, and a size of 25 excludes the last frame although its bytes are there.
  // As signed values, 0xFFFFFFFF is -1, and 0x7FFFFFFF frames of two bytes overflow an int.
  const Case cases[] = {
      {"empty", "", -2},
      {"header cut short", good.substr(0, 20), -2},
      {"frame table cut short", good.substr(0, good.size() - 1), -2},
      {"entry smaller than its frame table", good, static_cast<int>(good.size()) - 2},
      {"file cut short", good.substr(0, good.size() - 1), -1},
      {"huge frame count", aexBytes(0, 16, 16, 1, 0, 0, 1, 0xFFFFFFFFu, {{1, 0}}), -2},
      {"huge frame count on disk", aexBytes(0, 16, 16, 1, 0, 0, 1, 0x7FFFFFFFu, {{1, 0}}), -1},
      {"unknown loop mode", aexBytes(0, 16, 16, 4, 0, 0, 1, 1, {{1, 0}}), -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationEX a{};
    testing::internal::CaptureStdout();
    EXPECT_EQ(read(c.bytes, &a, c.size), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("LoadAEXFromFP >> ERROR! damaged animation: ", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
    // A refused entry leaves an empty animation, which counts as ended.
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a.frameInfo, nullptr);
    EXPECT_TRUE(AEXEnded(&a));
  }
}

using AEXFileTest = qln_test::VideoTest;

TEST_F(AEXFileTest, ReadsFromDiskWithTheStripBesideIt) {
  const std::string bytes = aexBytes(0, 2, 2, 0, 3, 4, 1, 1, {{1, 0}});
  FILE* f = std::fopen("walk.aex", "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  SDL_Surface* pic = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 24, 0xFF, 0xFF00, 0xFF0000, 0);
  SDL_FillRect(pic, nullptr, SDL_MapRGB(pic->format, 255, 0, 255));
  SDL_SaveBMP(pic, "walk.bmp");
  SDL_FreeSurface(pic);

  AnimationEX a{};
  testing::internal::CaptureStdout();
  ASSERT_EQ(LoadAEX(&a, "walk.aex", "walk.bmp"), 1);
  testing::internal::GetCapturedStdout();
  ASSERT_NE(a.image, nullptr);
  // The key byte in walk.aex is 1, which is why the strip has its colour key set.
  EXPECT_TRUE(a.image->flags & SDL_SRCCOLORKEY);
  EXPECT_EQ(a.x, 3);
  FreeAEX(&a);

  testing::internal::CaptureStdout();
  // walk.bmp is still there, but without the .aex file the image stays null.
  EXPECT_EQ(LoadAEX(&a, "missing.aex", "walk.bmp"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "LoadAEX >> ERROR! No file: missing.aex\n");
  EXPECT_EQ(a.image, nullptr);
}

}  // namespace
