// Starts the real game program under the dummy drivers. The game works in the folder of
// its own program file, so each test runs a copy of it laid out in the test's folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Sound/MusicStoredForm.h"
#include "support/ChildExit.h"
#include "support/Digest.h"
#include "support/SongMaker.h"
#include "support/TestPaths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

class GameSmokeTest : public testing::Test {
 protected:
  void SetUp() override { program = layOutGame(".").string(); }

  // A game folder in `folder`: a copy of the program and links to the built data.
  static fs::path layOutGame(const fs::path& folder) {
    const fs::path built = qln_test::buildPath("game/Quillon");
    EXPECT_TRUE(fs::exists(built)) << built;
    fs::create_directories(folder);
    fs::copy_file(built, folder / "Quillon", fs::copy_options::overwrite_existing);
    for (const char* name : {"Quillon.eplib", "Quillon.png"}) {
      const fs::path from = qln_test::buildPath(std::string("game/") + name);
      if (fs::exists(from) && !fs::exists(folder / name)) fs::create_symlink(from, folder / name);
    }
    return fs::absolute(folder / "Quillon");
  }

  pid_t start(char** env) {
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env), 0);
    return pid;
  }

  // The test's environment with `name` set to `value`; the strings live in `vars`.
  static std::vector<char*> environmentWith(const std::string& name, const std::string& value,
                                            std::vector<std::string>& vars) {
    for (char** e = environ; *e != nullptr; e++)
      if (std::strncmp(*e, (name + "=").c_str(), name.size() + 1) != 0) vars.push_back(*e);
    vars.push_back(name + "=" + value);
    std::vector<char*> env;
    for (auto& v : vars) env.push_back(v.data());
    env.push_back(nullptr);
    return env;
  }

  // Runs the game for a moment and ends it as closing the window would.
  int runBriefly(char** env) {
    const pid_t pid = start(env);
    if (pid <= 0) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(pid, SIGTERM);
    return qln_test::exitStatusWithin(pid, std::chrono::seconds(10));
  }

  std::string program;
};

TEST_F(GameSmokeTest, RunsFramesAndEndsCleanlyOnSigterm) {
  writeFile("qln_config.txt", "scale 2\nLANGUAGE english\nUSBJOY YES\n");
  const pid_t pid = start(environ);
  ASSERT_GT(pid, 0);

  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the game ended by itself";
  // SDL turns SIGTERM into a quit event, which ends the main loop.
  kill(pid, SIGTERM);
  EXPECT_EQ(qln_test::exitStatusWithin(pid, std::chrono::seconds(10)), 0);

  EXPECT_EQ(readFile("qln_config.txt"),
            "// Scale (Zoom) x1, x2, x3, x4 (1,2,3,4)\r\nSCALE 2\r\n\r\n"
            "// Fullscreen (YES,NO)\r\nFULLSCREEN NO\r\n\r\n"
            "// Language (ENGLISH,JAPANESE)\r\nLANGUAGE ENGLISH\r\n");
  EXPECT_EQ(fs::file_size("Quillon.esav"), 1204u);  // a fresh record, saved at once
  ASSERT_TRUE(fs::exists("stdout.txt"));
  EXPECT_EQ(readFile("stdout.txt").find("Joystick"), std::string::npos);  // none attached
  EXPECT_EQ(readFile("stderr.txt"), "");
}

// Started from another folder (a shortcut, the project's root) the game opens its own
// archive and writes its files into its own folder only.
TEST_F(GameSmokeTest, StartedFromAnotherFolderItWorksInItsOwnFolder) {
  fs::create_directory("elsewhere");
  program = layOutGame("elsewhere/game").string();
  fs::current_path("elsewhere");
  const int ended = runBriefly(environ);
  fs::current_path("..");
  EXPECT_EQ(ended, 0);
  std::vector<std::string> outside;
  for (const auto& entry : fs::directory_iterator("elsewhere")) outside.push_back(entry.path().filename());
  EXPECT_EQ(outside, std::vector<std::string>{"game"});
  for (const char* written : {"stdout.txt", "stderr.txt", "qln_config.txt", "Quillon.esav"})
    EXPECT_TRUE(fs::exists(fs::path("elsewhere/game") / written)) << written;
  EXPECT_EQ(readFile("elsewhere/game/stdout.txt").find("LibData >>"), std::string::npos)
      << readFile("elsewhere/game/stdout.txt");
}

TEST_F(GameSmokeTest, ExitsWithOneWhenSdlCannotStart) {
  std::vector<std::string> vars;
  std::vector<char*> env = environmentWith("SDL_VIDEODRIVER", "no_such_driver", vars);

  const pid_t pid = start(env.data());
  ASSERT_GT(pid, 0);
  EXPECT_EQ(qln_test::exitStatusWithin(pid, std::chrono::seconds(10)), 1);
  EXPECT_EQ(readFile("stderr.txt").rfind("Couldn't initialize SDL: ", 0), 0u) << readFile("stderr.txt");
  EXPECT_FALSE(fs::exists("qln_config.txt"));
}

// Songs left plain by a run go back into their stored form at exit, except 18, 19 and
// 28 to 30; without a sound device the game still runs and ends normally.
TEST_F(GameSmokeTest, StoresTheMusicFilesAgainAtExitWithOrWithoutASoundDevice) {
  ASSERT_TRUE(qln_test::makeSong("song.ogg", 0.2));
  const SongBytes plain = qln_test::readBytes("song.ogg");
  for (const char* driver : {"dummy", "no_such_driver"}) {
    for (int n : {1, 18, 27, 28}) qln_test::writeBytes("Quillon.eos" + std::to_string(n), plain);
    std::vector<std::string> vars;
    std::vector<char*> env = environmentWith("SDL_AUDIODRIVER", driver, vars);
    EXPECT_EQ(runBriefly(env.data()), 0) << driver;
    EXPECT_TRUE(IsStoredSong(qln_test::readBytes("Quillon.eos1"))) << driver;
    EXPECT_TRUE(IsStoredSong(qln_test::readBytes("Quillon.eos27"))) << driver;
    EXPECT_EQ(qln_test::readBytes("Quillon.eos18"), plain) << driver;
    EXPECT_EQ(qln_test::readBytes("Quillon.eos28"), plain) << driver;
  }
}

// What a run killed while writing left beside the game's files goes at the next start;
// a file of another name ending in ".tmp" stays.
TEST_F(GameSmokeTest, RemovesStaleTemporariesOfItsOwnFilesAtStart) {
  const std::vector<std::string> stale = {"Quillon.esav.tmp", "Quillon.bak.tmp", "qln_config.txt.tmp",
                                          "Quillon.eos7.tmp", "error.txt.tmp.4242.0"};
  for (const std::string& name : stale) writeFile(name, "left by a killed run");
  writeFile("notes.tmp", "the player's own");
  EXPECT_EQ(runBriefly(environ), 0);
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(name)) << name;
  EXPECT_EQ(readFile("notes.tmp"), "the player's own");
}

// A FIFO (which would hold the start in open()) or a link to an endless device in place
// of the save, the configuration, the first song or the icon: the game starts, runs on, ends
// normally and says why it did not use each file.
TEST_F(GameSmokeTest, StartsAndRunsWithNoRegularFileUnderItsNames) {
  const struct {
    const char* name;
    const char* said;
  } files[] = {
      {"Quillon.esav", "\"Quillon.esav\" is not a regular file: taken as a damaged save file."},
      {"qln_config.txt", "qln_config.txt is not a regular file: the settings are the defaults."},
      {"Quillon.eos1", "DecryptOGG >> ERROR! Quillon.eos1 is not a regular file"},
      {"Quillon.png", "Quillon.png is not a regular file"},
  };
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "link to /dev/zero");
    for (const auto& file : files) {
      fs::remove(file.name);
      if (fifo) {
        ASSERT_EQ(mkfifo(file.name, 0600), 0);
      } else {
        fs::create_symlink("/dev/zero", file.name);
      }
    }
    const pid_t pid = start(environ);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the game ended by itself";
    // Past every file before the first frame: the save was written anew as a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("Quillon.esav"))) << "the start is held";
    kill(pid, SIGTERM);
    EXPECT_EQ(qln_test::exitStatusWithin(pid, std::chrono::seconds(10)), 0);
    const std::string said = readFile("stdout.txt");
    for (const auto& file : files) EXPECT_NE(said.find(file.said), std::string::npos) << file.name << "\n" << said;
    // The save and the configuration were written anew as regular files.
    EXPECT_EQ(fs::file_size("Quillon.esav"), 1204u);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("qln_config.txt")));
  }
}

// Links planted under the names of the game's diagnostics: the game writes new files
// under those names, and what the links pointed at stays as it was.
TEST_F(GameSmokeTest, ItsDiagnosticsNeverGoThroughALink) {
  fs::create_directory("outside");
  for (const char* name : {"stdout.txt", "stderr.txt"}) {
    writeFile(std::string("outside/") + name, "the player's own");
    fs::create_symlink(fs::absolute(std::string("outside/") + name), name);
  }
  writeFile("Quillon.esav", std::string(5000, 'x'));  // something to say on standard output
  EXPECT_EQ(runBriefly(environ), 0);
  for (const char* name : {"stdout.txt", "stderr.txt"}) {
    EXPECT_EQ(readFile(std::string("outside/") + name), "the player's own") << name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name))) << name;
  }
  EXPECT_NE(readFile("stdout.txt").find("\"Quillon.esav\" is larger than 4096 bytes"), std::string::npos)
      << readFile("stdout.txt");
}

}  // namespace
