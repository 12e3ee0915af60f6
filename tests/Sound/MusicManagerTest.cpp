#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "Sound/MusicManager.h"
#include "Sound/MusicStoredForm.h"
#include "support/Digest.h"
#include "support/FileSizeLimit.h"
#include "support/SongMaker.h"

using qln_test::readBytes;
using qln_test::makeSong;

namespace {

// The dummy audio driver mixes in real time, so fades and the finished hook happen
// as in the game. Songs: a long one for fading, a short jingle.
class MusicManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
    MusicManagerInitialize();
    ASSERT_TRUE(makeSong("Quillon.eos1", 3.0));
    ASSERT_TRUE(makeSong("Quillon.eos2", 3.0));
    ASSERT_TRUE(makeSong("Quillon.eos3", 3.0));
    ASSERT_TRUE(makeSong("Quillon.eos4", 0.2));
  }

  void TearDown() override {
    StopMusic();
    Mix_CloseAudio();
    SDL_Quit();
  }

  // Runs frames (the update at the start of each, then a short wait) until `done`.
  static bool runFramesUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 300; ++frame) {
      MusicManagerUpdate();
      if (done()) return true;
      SDL_Delay(20);
    }
    return false;
  }

  // Waits without running frames until the mixer has stopped the music.
  static bool waitUntilMusicStops() {
    for (int i = 0; i < 300 && Mix_PlayingMusic(); ++i) SDL_Delay(20);
    return !Mix_PlayingMusic();
  }

  static void play(const char* path, int loops) {
    SetNextSong(path, loops, false);
    PlayNextSong();
  }

  static bool currentIs(const char* path) {
    return current_song != nullptr && std::strcmp(current_song_path, path) == 0;
  }
};

}  // namespace

TEST_F(MusicManagerTest, AQueuedSongStartsAtOnceWhenNothingPlays) {
  play("Quillon.eos1", -1);
  EXPECT_TRUE(currentIs("Quillon.eos1"));
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(next_song, nullptr);
}

TEST_F(MusicManagerTest, AQueuedSongStartsInTheFrameAfterTheFadeOfTheCurrentOne) {
  play("Quillon.eos1", -1);
  play("Quillon.eos2", -1);
  EXPECT_TRUE(currentIs("Quillon.eos1"));
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);

  // The hook only notes the end; the song changes on the main thread's next frame.
  ASSERT_TRUE(waitUntilMusicStops());
  EXPECT_TRUE(currentIs("Quillon.eos1"));
  MusicManagerUpdate();
  EXPECT_TRUE(currentIs("Quillon.eos2"));
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(next_song, nullptr);
}

TEST_F(MusicManagerTest, TheLastSongQueuedBeforeTheFadeEndsWins) {
  play("Quillon.eos1", -1);
  play("Quillon.eos2", -1);
  SetNextSong("Quillon.eos3", -1, false);
  ASSERT_TRUE(runFramesUntil([] { return !currentIs("Quillon.eos1"); }));
  EXPECT_TRUE(currentIs("Quillon.eos3"));
  EXPECT_EQ(next_song, nullptr);
}

TEST_F(MusicManagerTest, PlayingWithNothingQueuedFadesIntoSilence) {
  play("Quillon.eos1", -1);
  PlayNextSong();
  ASSERT_TRUE(runFramesUntil([] { return current_song == nullptr; }));
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_FALSE(IsMusicPlaying());
}

TEST_F(MusicManagerTest, AJinglePlaysOnceAndFreesItself) {
  play("Quillon.eos4", 0);
  EXPECT_TRUE(currentIs("Quillon.eos4"));
  ASSERT_TRUE(runFramesUntil([] { return current_song == nullptr; }));
  EXPECT_FALSE(Mix_PlayingMusic());
}

// A jingle that ends between two frames: the next song starts at once and the late
// end notice of the jingle does not stop it.
TEST_F(MusicManagerTest, AnEndNoticedLateDoesNotEndTheNextSong) {
  play("Quillon.eos4", 0);
  ASSERT_TRUE(waitUntilMusicStops());
  play("Quillon.eos1", -1);
  EXPECT_TRUE(currentIs("Quillon.eos1"));
  MusicManagerUpdate();
  EXPECT_TRUE(currentIs("Quillon.eos1"));
  EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(MusicManagerTest, StopMusicEmptiesTheQueueSoPlayingAfterwardsPlaysNothing) {
  play("Quillon.eos1", -1);
  SetNextSong("Quillon.eos2", -1, false);
  StopMusic();
  EXPECT_EQ(current_song, nullptr);
  EXPECT_EQ(next_song, nullptr);
  PlayNextSong();
  EXPECT_EQ(current_song, nullptr);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MusicManagerTest, AMissingSongLeavesTheQueueEmptyAndTheMusicFadesOut) {
  play("Quillon.eos1", -1);
  play("Quillon.eos9", -1);
  EXPECT_EQ(next_song, nullptr);
  ASSERT_TRUE(runFramesUntil([] { return current_song == nullptr; }));
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MusicManagerTest, AStoredSongIsRestoredOnDiskBeforeItLoads) {
  const SongBytes plain = readBytes("Quillon.eos1");
  ASSERT_EQ(EncryptOGG("Quillon.eos1"), 1);
  ASSERT_NE(readBytes("Quillon.eos1"), plain);

  SetNextSong("Quillon.eos1", -1, false);
  EXPECT_NE(next_song, nullptr);
  EXPECT_EQ(readBytes("Quillon.eos1"), plain);
  auto written = std::filesystem::last_write_time("Quillon.eos1");
  SetNextSong("Quillon.eos1", -1, false);
  EXPECT_EQ(std::filesystem::last_write_time("Quillon.eos1"), written);
  EXPECT_EQ(readBytes("Quillon.eos1"), plain);
}

// Songs that do not load are skipped without keeping a file open, however often they
// are chosen: a blank file, a stored one cut short, a folder under a song's name.
TEST_F(MusicManagerTest, ASongThatDoesNotLoadLeavesNoFileOpen) {
  const auto openFiles = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  };
  ASSERT_EQ(EncryptOGG("Quillon.eos2"), 1);
  SongBytes cut = readBytes("Quillon.eos2");
  cut.resize(3);
  qln_test::writeBytes("Quillon.eos2", cut);
  qln_test::writeBytes("Quillon.eos3", {});
  std::filesystem::create_directory("Quillon.eos5");
  const auto before = openFiles();
  for (const char* song : {"Quillon.eos3", "Quillon.eos2", "Quillon.eos5"}) {
    testing::internal::CaptureStdout();  // each choice prints its diagnostic
    for (int i = 0; i < (song[11] == '3' ? 2000 : 200); i++) SetNextSong(song, -1, false);
    EXPECT_NE(testing::internal::GetCapturedStdout(), "") << song;
    EXPECT_EQ(next_song, nullptr) << song;
    EXPECT_EQ(openFiles(), before) << song;
  }
  // The queue still takes a good song afterwards.
  play("Quillon.eos1", -1);
  EXPECT_TRUE(currentIs("Quillon.eos1"));
}

TEST_F(MusicManagerTest, AStoredSongThatCannotBeRewrittenPlaysFromMemory) {
  ASSERT_EQ(EncryptOGG("Quillon.eos1"), 1);
  const SongBytes stored = readBytes("Quillon.eos1");
  {
    qln_test::FileSizeLimit full(1000);  // no room to write the restored song back
    play("Quillon.eos1", -1);
  }
  EXPECT_TRUE(currentIs("Quillon.eos1"));
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(readBytes("Quillon.eos1"), stored);
  SDL_Delay(200);
  StopMusic();
}

// Without a sound device songs load but never play; each new song replaces the one
// that could not start, and nothing waits for a fade that cannot happen.
TEST(MusicWithoutDevice, ASongThatFailsToPlayDoesNotBlockLaterSongs) {
  ASSERT_TRUE(makeSong("Quillon.eos1", 0.2));
  ASSERT_TRUE(makeSong("Quillon.eos2", 0.2));
  std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SDL_Init(SDL_INIT_AUDIO);
  MusicManagerInitialize();

  SetNextSong("Quillon.eos1", -1, false);
  PlayNextSong();
  EXPECT_STREQ(current_song_path, "Quillon.eos1");
  SetNextSong("Quillon.eos2", -1, false);
  PlayNextSong();
  EXPECT_STREQ(current_song_path, "Quillon.eos2");
  EXPECT_EQ(next_song, nullptr);

  StopMusic();
  SDL_Quit();
  setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
}
