#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"
#include "support/ArchiveFixture.h"
#include "support/SongMaker.h"

namespace {

class SoundEffectsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
    MusicManagerInitialize();
    ASSERT_EQ(qln_test::buildTestArchive({{"sounds/beep.wav", qln_test::toneWav(0.1)},
                                          {"sounds/damaged.wav", std::vector<unsigned char>(300, 0x5A)}},
                                         "Quillon.eplib"),
              0);
    lib = CreateLibData("Quillon.eplib", true);
  }

  void TearDown() override {
    CloseHeader(&lib);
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
  PlaySoundEffect(chunk, 0);
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_EQ(Mix_Playing(0), 1);
  EXPECT_EQ(Mix_Playing(1), 1);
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
  const std::string driver = was != nullptr ? was : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStdout();
  MusicManagerInitialize();
  for (int i = 0; i < 46; i++) EXPECT_EQ(LoadSoundEffectLib(&lib, 0), nullptr);
  const std::string out = testing::internal::GetCapturedStdout();
  setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  CloseHeader(&lib);
  const std::string said = "Sound is off: the audio device could not be opened (";
  EXPECT_EQ(out.rfind(said, 0), 0u) << out;
  EXPECT_GT(out.size(), said.size() + 3) << "the mixer's reason is given";
  EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
}
