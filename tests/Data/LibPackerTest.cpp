/*
 * Checks the path from a manifest to a packed archive: reading the paths, numbering them in a
 * header, writing the plain archive and, in the last test, encrypting it and reading entries back.
 * The order of the manifest lines ties these steps together, since it gives the constants their
 * numbers and the entries their places in the table. The tests use relative names, so their files
 * are made in the working folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Data/LibPacker.h"
#include "support/ArchiveFixture.h"

using qln_test::readBytes;
using qln_test::writeBytes;

namespace {

// Binary mode keeps "\r\n" and "\n" as given. The temporary stream closes at the end of the
// statement, so the file is complete before a test reads it.
void writeText(const char* path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

TEST(LibPacker, ReadsPathsInTableOrder) {
  // Five lines give three paths: the comment and the blank line are skipped, the columns after the
  // first tab are dropped, and so is the "\r" of a line without tabs.
  writeText("manifest.tsv",
            "# path\tgenerator\tparameters\n"
            "\n"
            "sprites/fonts/puzzleFontWhite.png\tfont.py\twhite\t8\n"
            "data/puzzles/story_B2.pm\r\n"
            "sounds/pop.wav\tsound.py\n");
  std::vector<std::string> paths;
  std::string error;
  ASSERT_TRUE(readLibManifest("manifest.tsv", paths, error)) << error;
  EXPECT_EQ(paths, (std::vector<std::string>{"sprites/fonts/puzzleFontWhite.png", "data/puzzles/story_B2.pm",
                                             "sounds/pop.wav"}));
  EXPECT_EQ(plibConstantName(paths[0]), "PLIB_sprites_fonts_puzzleFontWhite_png");
}

TEST(LibPacker, RefusesUnusablePaths) {
  // A record has 136 - 8 = 128 bytes for the name, and the data takes over the last byte of the
  // last record. That leaves 127 with the terminator, so 126 characters is the longest name that
  // fits.
  const std::string tooLong(127, 'a');
  const char* bad[] = {"../outside.png", "/abs.png", "a//b.png", "a/./b.png", "dir/", "bad-name.png",
                       "space name.png", tooLong.c_str()};
  for (const char* path : bad) {
    writeText("manifest.tsv", std::string("ok.png\tgen\n") + path + "\tgen\n");
    std::vector<std::string> paths;
    std::string error;
    EXPECT_FALSE(readLibManifest("manifest.tsv", paths, error)) << path;
    EXPECT_NE(error.find("manifest.tsv:2: "), std::string::npos) << error;
  }
  // Two paths that give the same constant.
  writeText("manifest.tsv", "a/b.png\na_b.png\n");
  std::vector<std::string> paths;
  std::string error;
  EXPECT_FALSE(readLibManifest("manifest.tsv", paths, error));
  EXPECT_NE(error.find("PLIB_a_b_png is already taken"), std::string::npos) << error;
  EXPECT_FALSE(readLibManifest("none.tsv", paths, error));
}

TEST(LibPacker, HeaderNumbersEntriesAndIsKeptWhenUnchanged) {
  std::vector<std::string> paths = {"sprites/a.png", "data/b.pm"};
  std::string error;
  ASSERT_TRUE(writePlibHeader(paths, "PLIB.h", error)) << error;
  std::vector<unsigned char> text = readBytes("PLIB.h");
  std::string header(text.begin(), text.end());
  EXPECT_NE(header.find("#define PLIB_sprites_a_png 0\n"), std::string::npos);
  EXPECT_NE(header.find("#define PLIB_data_b_pm 1\n"), std::string::npos);
  EXPECT_NE(header.find("#define PLIB_ENTRY_COUNT 2\n"), std::string::npos);

  // An hour back is far beyond the resolution of file times, so a rewrite cannot go unnoticed.
  auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time("PLIB.h", old);
  ASSERT_TRUE(writePlibHeader(paths, "PLIB.h", error));
  EXPECT_EQ(std::filesystem::last_write_time("PLIB.h"), old);
  paths.push_back("sounds/c.wav");
  ASSERT_TRUE(writePlibHeader(paths, "PLIB.h", error));
  EXPECT_NE(std::filesystem::last_write_time("PLIB.h"), old);
}

TEST(LibPacker, PlainArchiveLayout) {
  writeBytes("root/a.bin", {1, 2});
  writeBytes("root/sub/b.bin", {3, 4, 5});
  std::string error;
  ASSERT_TRUE(writePlainLib({"a.bin", "sub/b.bin"}, "root", "plain.lib", error)) << error;
  std::vector<unsigned char> plain = readBytes("plain.lib");
  // N, two 136-byte records, and the data from one byte before the records' end.
  ASSERT_EQ(plain.size(), 4 + 2 * 136 - 1 + 5);
  EXPECT_EQ(plain[0], 2);
  // Offsets count from the start of the data, so the second entry lies right after the 2 bytes of
  // a.bin.
  EXPECT_EQ(plain[4 + 136], 2);      // offset of the second entry
  EXPECT_EQ(plain[4 + 136 + 4], 3);  // its size
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&plain[4 + 136 + 8])), "sub/b.bin");
  EXPECT_EQ(std::vector<unsigned char>(plain.begin() + 4 + 2 * 136 - 1, plain.end()),
            (std::vector<unsigned char>{1, 2, 3, 4, 5}));

  EXPECT_FALSE(writePlainLib({"missing.bin"}, "root", "plain.lib", error));
  EXPECT_NE(error.find("cannot read root/missing.bin"), std::string::npos);
}

TEST(LibPacker, ManifestOrderIsTheArchiveTableOrder) {
  // The three files differ in size and first byte, and their order is not alphabetical, so a
  // sorted or shifted table would be noticed.
  writeBytes("files/sprites/z.png", std::vector<unsigned char>(50, 'z'));
  writeBytes("files/data/a.pm", {'a'});
  writeBytes("files/sounds/m.wav", std::vector<unsigned char>(20, 'm'));
  writeText("manifest.tsv", "sprites/z.png\tpicture.py\t8\t8\ndata/a.pm\tpuzzle.py\nsounds/m.wav\tsound.py\n");
  std::vector<std::string> paths;
  std::string error;
  ASSERT_TRUE(readLibManifest("manifest.tsv", paths, error)) << error;
  ASSERT_TRUE(writePlainLib(paths, "files", "plain.lib", error)) << error;
  ASSERT_EQ(encryptLibWithGameKeys("plain.lib", "packed.eplib", testBytes), 0);

  LibData lib = CreateLibData("packed.eplib", true);
  // Entries 0 and 2 are fetched by number; entry 1 is fetched by its path below and must report
  // index 1.
  for (unsigned i : {0u, 2u}) {
    SDL_RWops* rw = nullptr;
    ASSERT_EQ(LibExtractRW(&rw, &lib, i), i == 0 ? 50 : 20);
    unsigned char first = 0;
    SDL_RWread(rw, &first, 1, 1);
    EXPECT_EQ(first, paths[i] == "sprites/z.png" ? 'z' : 'm');
    LibFreeRW(rw);
  }
  EXPECT_EQ(LibExtractStrFP(&lib, "data/a.pm"), 1);
  EXPECT_EQ(lib.headerStr[0].index, 1u);
  CloseHeader(&lib);
}
