/*
 * Checks that sound effects load from an archive and play on mixer channels, and that a device
 * that cannot be opened leaves the sound off with one line of explanation. The fixture opens the
 * audio and builds a small archive whose entries are then addressed by index. The last two tests
 * do without it, because they control how the audio opens. The final one opens it in a child
 * process, so that a hang can be timed out.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"
#include "support/ArchiveFixture.h"
#include "support/ChildExit.h"
#include "support/FileBytes.h"
#include "support/SongMaker.h"

namespace {

class SoundEffectsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
    MusicManagerInitialize();
    // Entry 0 is a playable tone. Entry 1 can be extracted but its bytes are no sound, so it fails
    // a step later than an index outside the archive, and with another message. The archive has to
    // be written before CreateLibData opens it.
    ASSERT_EQ(qln_test::buildTestArchive({{"sounds/beep.wav", qln_test::toneWav(0.1)},
                                          {"sounds/damaged.wav", std::vector<unsigned char>(300, 0x5A)}},
                                         "Quillon.eplib"),
              0);
    lib = CreateLibData("Quillon.eplib", true);
  }

  void TearDown() override {
    CloseHeader(&lib);
    // The mixer closes before SDL_Quit, as it plays through SDL's audio.
    Mix_CloseAudio();
    SDL_Quit();
  }

  // The chunk, and what the loader printed.
  Mix_Chunk* load(unsigned index, std::string& out) {
    testing::internal::CaptureStdout();
    Mix_Chunk* chunk = LoadSoundEffectLib(&lib, index);
    out = testing::internal::GetCapturedStdout();
    return chunk;
  }

  LibData lib;
};

}  // namespace

TEST_F(SoundEffectsTest, AnEntryLoadsAndPlaysOnTheFirstFreeChannel) {
  std::string out;
  Mix_Chunk* chunk = load(0, out);
  ASSERT_NE(chunk, nullptr);
  EXPECT_EQ(out, "");
  PlaySoundEffect(nullptr, 0);
  EXPECT_EQ(Mix_Playing(-1), 0);
  PlaySoundEffect(chunk, 0);
  // The first tone must still be sounding here; otherwise channel 0 would be free again and the
  // count below would be 1.
  PlaySoundEffect(chunk, 0);
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_EQ(Mix_Playing(0), 1);
  EXPECT_EQ(Mix_Playing(1), 1);
  // Channel -1 means all channels, so nothing plays the chunk when it is freed.
  Mix_HaltChannel(-1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  FreeSoundEffect(chunk);
}

TEST_F(SoundEffectsTest, ADamagedEntryGivesNullAndOneDiagnostic) {
  std::string out;
  EXPECT_EQ(load(1, out), nullptr);
  EXPECT_EQ(out, "LoadSoundEffectLib >> ERROR! No file [1]\n");
}

TEST_F(SoundEffectsTest, AnEntryThatCannotBeExtractedGivesNull) {
  std::string out;
  // The archive has entries 0 and 1, so 2 is the first index past its end.
  EXPECT_EQ(load(2, out), nullptr);
  EXPECT_EQ(out, "LoadSoundEffectLib >> ERROR! couldnt load file # 2\n");

  LibData missing = CreateLibData("missing.eplib", true);
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadSoundEffectLib(&missing, 0), nullptr);
  out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("LoadSoundEffectLib >> ERROR! couldnt load file # 0\n"), std::string::npos) << out;
}

// Without an audio device the game says once that sound is off and why, and the effects
// load quietly as nothing.
TEST(SoundWithoutDevice, SaysOnceThatSoundIsOffAndWhy) {
  ASSERT_EQ(qln_test::buildTestArchive({{"sounds/beep.wav", qln_test::toneWav(0.1)}}, "Quillon.eplib"), 0);
  LibData lib = CreateLibData("Quillon.eplib", true);
  const char* was = std::getenv("SDL_AUDIODRIVER");
  // Copied because the setenv below may invalidate the pointer that getenv returned.
  const std::string driver = was != nullptr ? was : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStdout();
  MusicManagerInitialize();
  for (int i = 0; i < 46; i++) EXPECT_EQ(LoadSoundEffectLib(&lib, 0), nullptr);
  const std::string out = testing::internal::GetCapturedStdout();
  setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  CloseHeader(&lib);
  const std::string said = "Sound is off: the audio device could not be opened (";
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(out.rfind(said, 0), 0u) << out;
  EXPECT_GT(out.size(), said.size() + 3) << "the mixer's reason is given";
  // The first line break must be the last character. That allows one line for the opening and all
  // 46 loads together, so a load that printed its own line would fail here.
  EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
}

// Opening the audio reads "timidity.cfg" from the game's folder. One the read would hang
// on (a FIFO, a link to an endless device, a huge file) leaves the sound off with a line
// that says why, at once; a real one is read as before.
TEST(SoundWithMidiSettings, SettingsTheAudioCannotReadLeaveTheSoundOffAtOnce) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    void (*plant)();
    const char* said;  // empty: the sound is on
  };
  const Case cases[] = {
      {"a FIFO", [] { ASSERT_EQ(mkfifo("timidity.cfg", 0600), 0); },
       "Sound is off: \"timidity.cfg\" is not a regular file, and opening the audio would read it.\n"},
      {"a link to /dev/zero", [] { fs::create_symlink("/dev/zero", "timidity.cfg"); },
       "Sound is off: \"timidity.cfg\" is not a regular file, and opening the audio would read it.\n"},
      {"a huge file", [] { qln_test::writeBytes("timidity.cfg", {'#'}), fs::resize_file("timidity.cfg", 8LL << 30); },
       "Sound is off: \"timidity.cfg\" is larger than 1048576 bytes, and opening the audio would read it.\n"},
      {"real settings", [] { qln_test::writeBytes("timidity.cfg", {'d', 'i', 'r', ' ', '.', '\n'}); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("timidity.cfg");
    c.plant();
    // Text still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Mode "w" empties the file, so each case reads back only its own child's output.
      std::freopen("said.txt", "w", stdout);
      SDL_Init(SDL_INIT_AUDIO);
      MusicManagerInitialize();
      int frequency = 0, channels = 0;
      Uint16 format = 0;
      // Mix_QuerySpec returns 0 while no device is open, so status 1 means the sound is on. _exit
      // does not flush stdout: a line reaches said.txt only if it was flushed before this point.
      _exit(Mix_QuerySpec(&frequency, &format, &channels) != 0 ? 1 : 0);
    }
    // A hang gives -1, which matches neither expected status, so it fails both kinds of case.
    const int soundOn = qln_test::exitStatusWithin(child, std::chrono::seconds(10));
    EXPECT_EQ(soundOn, c.said[0] == '\0' ? 1 : 0) << "-1: the start hung";
    const std::vector<unsigned char> said = qln_test::readBytes("said.txt");
    EXPECT_EQ(std::string(said.begin(), said.end()), c.said);
  }
}
