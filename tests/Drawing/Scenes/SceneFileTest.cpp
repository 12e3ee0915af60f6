// The .dotscene reader: fields as the layout gives them, and refusals of damaged entries
// before anything is allocated or read out of bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Drawing/Scenes/SceneFile.h"
#include "Drawing/Scenes/SceneBytes.h"
#include "support/FileBytes.h"

namespace {

// Picture b comes second, so its index is 1. The last frame has duration 0 and no sprites, which
// covers the empty case.
const char kTwoFrames[] =
    "key 1 2 3\n"
    "picture a scenes/a.bmp\n"
    "picture b scenes/b.bmp\n"
    "frames 1 7\n"
    "  show b -2,3 4x5 at -6,7\n"
    "frames 1 0\n";

// Reads `bytes` from a file; `printed` receives what the reader printed.
int readScene(const std::vector<unsigned char>& bytes, SceneCut* sc, std::string* printed) {
  // The entry goes through a real file, so loadStructures is tested together with its opening of
  // the file.
  qln_test::writeBytes("scene.dotscene", bytes);
  // Both streams are captured, but standard error is dropped; only standard output reaches the
  // caller.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int read = loadStructures("scene.dotscene", sc, false);
  *printed = testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  return read;
}

// Overwrites eight bytes in place, lowest first: 3 becomes 03 followed by seven zeros. The vector
// must already reach at + 8.
void putU64(std::vector<unsigned char>* b, size_t at, unsigned long long v) {
  for (int k = 0; k < 8; k++) (*b)[at + k] = static_cast<unsigned char>(v >> (8 * k));
}

TEST(SceneFile, FieldsAreReadLittleEndianOneByOne) {
  const std::vector<unsigned char> bytes = qln_test::compiledScene(kTwoFrames);
  SceneCut sc;
  std::string printed;
  ASSERT_EQ(readScene(bytes, &sc, &printed), 1) << printed;
  EXPECT_EQ(printed, "");
  EXPECT_EQ(sc.r, 1);
  EXPECT_EQ(sc.g, 2);
  EXPECT_EQ(sc.b, 3);
  // The picture names are kept as one text, joined by commas in the order of the source.
  EXPECT_STREQ(sc.biblos, "scenes/a.bmp,scenes/b.bmp");
  ASSERT_EQ(sc.frameCount, 2u);
  EXPECT_EQ(sc.fra[0].duration, 7);
  ASSERT_EQ(sc.fra[0].spriteCount, 1u);
  const Spr& s = sc.fra[0].Spr[0];
  EXPECT_EQ(s.index, 1);
  EXPECT_EQ(s.sx, -2);
  EXPECT_EQ(s.sy, 3);
  EXPECT_EQ(s.w, 4);
  EXPECT_EQ(s.h, 5);
  EXPECT_EQ(s.dx, -6);
  EXPECT_EQ(s.dy, 7);
  EXPECT_EQ(sc.fra[1].spriteCount, 0u);
  // A frame without sprites holds a null pointer, not an empty allocation.
  EXPECT_EQ(sc.fra[1].Spr, nullptr);
  // Writing the loaded scene back must give the same bytes, which also covers fields not checked
  // one by one above.
  EXPECT_EQ(writeSceneCut(sc), bytes);
  freeSceneCut(&sc);
  EXPECT_EQ(sc.fra, nullptr);
}

TEST(SceneFile, EveryCutShortEntryIsRefusedWithOneMessage) {
  const std::vector<unsigned char> bytes = qln_test::compiledScene(kTwoFrames);
  // Tries each length from 0 to one byte short of the whole, so the cut falls once at every place
  // in the entry.
  for (size_t length = 0; length < bytes.size(); length++) {
    SceneCut sc;
    std::string printed;
    EXPECT_EQ(readScene(std::vector<unsigned char>(bytes.begin(), bytes.begin() + length), &sc, &printed), 0)
        << length;
    // rfind with position 0 can match only at the start, so this tests for the prefix.
    EXPECT_EQ(printed.rfind("loadStructuresLib >> ERROR! damaged scene: ", 0), 0u) << length;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    // A refused entry must leave nothing for the caller to free.
    EXPECT_EQ(sc.fra, nullptr);
    EXPECT_EQ(sc.biblos, nullptr);
  }
}

TEST(SceneFile, CountsBeyondTheEntryAreRefusedBeforeAllocating) {
  const std::vector<unsigned char> bytes = qln_test::compiledScene(kTwoFrames);
  // The names are 25 characters, so the frame count is at 7 + 25 + 2 = 34. It takes 8 bytes, and
  // the first frame's sprite count follows 3 bytes later, at 45.
  const size_t frameCountAt = 7 + std::strlen("scenes/a.bmp,scenes/b.bmp") + 2;
  const size_t spriteCountAt = frameCountAt + 8 + 3;
  // A count of 3 passes the check on the count and fails when the third frame runs out of bytes.
  // The powers of two are so large that multiplying them by a structure size can wrap round in 64
  // bits, so a check made on the product could let them through.
  struct Case {
    size_t at;
    unsigned long long value;
    const char* message;
  } cases[] = {
      {frameCountAt, 3, "cut short"},  // three frame heads would fit
      {frameCountAt, 4, "more frames than the entry holds"},
      {frameCountAt, 1ull << 62, "more frames than the entry holds"},
      {frameCountAt, ~0ull, "more frames than the entry holds"},
      {spriteCountAt, 2, "more sprites than the entry holds"},
      {spriteCountAt, 1ull << 60, "more sprites than the entry holds"},
  };
  for (const Case& c : cases) {
    // Each case damages a fresh copy, so one field at a time is wrong.
    std::vector<unsigned char> damaged = bytes;
    putU64(&damaged, c.at, c.value);
    SceneCut sc;
    std::string printed;
    EXPECT_EQ(readScene(damaged, &sc, &printed), 0);
    EXPECT_EQ(printed, std::string("loadStructuresLib >> ERROR! damaged scene: ") + c.message + "\n") << c.value;
  }
}

TEST(SceneFile, AnArchiveEntryIsReadNoFurtherThanItsSize) {
  std::vector<unsigned char> bytes = qln_test::compiledScene(kTwoFrames);
  const size_t size = bytes.size();
  bytes.resize(size + 64, 0xAB);  // the next entry of the archive
  FILE* fp = fmemopen(bytes.data(), bytes.size(), "rb");
  SceneCut sc;
  // This global tells the reader how many bytes of the open file belong to the entry.
  fpSceneFileSize = static_cast<int>(size);
  EXPECT_EQ(loadStructuresLib(&fp, &sc), 1);
  // The reader must stop exactly at the end of the entry and not run into the 0xAB bytes.
  EXPECT_EQ(std::ftell(fp), static_cast<long>(size));
  freeSceneCut(&sc);
  std::rewind(fp);
  // One byte too few has to be refused although the file does hold that byte.
  fpSceneFileSize = static_cast<int>(size - 1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(loadStructuresLib(&fp, &sc), 0);
  testing::internal::GetCapturedStdout();
  std::fclose(fp);
  // The limit is a global that outlives the test, so it is set to -1 again here.
  fpSceneFileSize = -1;
}

TEST(SceneFile, MissingFilesAreNamedOnStandardError) {
  SceneCut sc;
  MovieCut movie;
  testing::internal::CaptureStderr();
  EXPECT_EQ(loadStructures("none.dotscene", &sc, false), 0);
  EXPECT_EQ(loadMovie("none.movie", &movie), 0);
  // One message for each loader, in the order of the calls; the match is exact, down to the space
  // before each newline.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "No se pudo abrir el archivo 'none.dotscene' \nNo se pudo abrir el archivo 'none.movie' \n");
}

TEST(SceneFile, SplitCountsAndSearchFinds) {
  // The result is the number of separators, not of pieces: "a,b,,c" gives 3.
  EXPECT_EQ(split("", ','), 0);
  EXPECT_EQ(split("a", ','), 0);
  EXPECT_EQ(split("a,b,,c", ','), 3);
  EXPECT_EQ(search("", ','), -1);
  // Gives the index of the separator counted from 0, or -1 when there is none.
  EXPECT_EQ(search("ab,c", ','), 2);
  EXPECT_EQ(search("abc", ','), -1);
}

}  // namespace
