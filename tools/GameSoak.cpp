// The soak: the whole walk (see ArcadeWalk.h) again and again in one process, in English
// and Japanese by turns, with the computer opponent's pattern search at player 1's keys
// in every match (the story's boss battles too, at a speed that changes from round to
// round; a lost battle ends that story walk back on the map) and the players in every handheld game, until the game has run the
// minutes of game time asked for (at the game's 30 frames a second). Each round is a
// first start in a fresh game folder, the walk from its save with the extras planted,
// the third start from that save, and the story walks, each on its planted record;
// between the starts everything the run left is given back, as the end of a process
// would. Meant for the sanitizer build, by hand:
//   SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build-asan/tools/qln_soak build-asan/game 20
// It prints the game time, the frames, the boss battles won and lost and the walks'
// reports (with the last steps each failed walk reached); exit code 0 when every walk
// went through (a sanitizer's report ends the process on its own).
// usage: qln_soak GAME_FOLDER [MINUTES]
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "ArcadeWalk.h"
#include "Engine/SaveFile.h"
#include "ProgramState.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/ScreenManager.h"
#include "Screens/Startup/StartupLogosScreen.h"

namespace {

constexpr int kFramesPerSecond = 30;

// The computer's speeds in the story's boss battles, a round each in turn: the slowest
// loses most of them, the middle one mostly beats the boss of world A only, the fastest
// mostly beats both, so the rounds walk the lost battles, the world's cut scene and the
// first ending.
constexpr int kBossSpeeds[] = {0, 2, 5};

struct Totals {
  long frames = 0;
  int walks = 0;
  int battlesWon = 0, battlesLost = 0;
  std::vector<std::string> reports;
};

// One start of the game with the walk at its keys; what it left is given back after it.
bool walk(Totals& totals, ArcadeWalk::Start start, int language, const PlayerInfo& expected, int bossSpeed = 0) {
  ArcadeWalk w(start, language, expected, true);
  w.bossSpeed = bossSpeed;
  const int code = w.run(false);
  totals.frames += w.framesRun();
  totals.walks++;
  totals.battlesWon += w.battlesWon;
  totals.battlesLost += w.battlesLost;
  if (code != 0) totals.reports.push_back("walk " + std::to_string(totals.walks) + ": exit code " + std::to_string(code));
  for (const std::string& f : w.failures) totals.reports.push_back("walk " + std::to_string(totals.walks) + ": " + f);
  // The steps that led there.
  if (!w.failures.empty())
    for (size_t i = w.trace.size() > 6 ? w.trace.size() - 6 : 0; i < w.trace.size(); i++)
      totals.reports.push_back("walk " + std::to_string(totals.walks) + ": reached " + w.trace[i]);
  if (ScreenManager* m = globalScreenManager) {
    while (m->stack->size() > 0) delete static_cast<Screen*>(m->stack->pop());
    delete m;
  }
  resetProgramState();
  return code == 0 && w.failures.empty();
}

// A round of the three starts and the story walks in the game folder `folder`; the
// computer plays the boss battles at speed `bossSpeed`.
bool round(Totals& totals, const std::string& gameFolder, const std::string& folder, int language, int bossSpeed) {
  mkdir(folder.c_str(), 0755);
  if (chdir(folder.c_str()) != 0) {
    totals.reports.push_back("cannot work in " + folder);
    return false;
  }
  for (const char* name : {"Quillon.esav", "Quillon.bak", "Quillon.bak2", "qln_config.txt", "QLN_Joystick.config"})
    std::remove(name);
  ArcadeWalk::layOutGameFolder(gameFolder);
  if (!walk(totals, ArcadeWalk::FIRST_START, language, PlayerInfo{})) return false;
  std::string error;
  if (!ArcadeWalk::plantIntoSave(&error)) {
    totals.reports.push_back(error);
    return false;
  }
  const PlayerInfo planted = *playerInfo;
  resetProgramState();
  if (!walk(totals, ArcadeWalk::FROM_SAVE, language, planted)) return false;
  if (getPlayersDecrypt() != SAVE_LOADED) {
    totals.reports.push_back("the second walk's save does not load");
    return false;
  }
  const PlayerInfo played = *playerInfo;
  resetProgramState();
  if (!walk(totals, ArcadeWalk::AGAIN_FROM_SAVE, language, played)) return false;
  // The story walks, each from its own planted record.
  for (ArcadeWalk::Start start : {ArcadeWalk::STORY_FIRST_STAGE, ArcadeWalk::STORY_WORLD_BOSS,
                                  ArcadeWalk::STORY_FIRST_ENDING, ArcadeWalk::STORY_SECOND_ENDING}) {
    if (!ArcadeWalk::plantStory(start, language)) {
      totals.reports.push_back("the story walk's record cannot be planted");
      return false;
    }
    resetProgramState();
    if (!walk(totals, start, language, PlayerInfo{}, bossSpeed)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: qln_soak GAME_FOLDER [MINUTES]\n");
    return 2;
  }
  const int minutes = argc > 2 ? std::atoi(argv[2]) : 20;
  char real[4096];
  if (minutes <= 0 || realpath(argv[1], real) == nullptr) {
    std::fprintf(stderr, "qln_soak: no game folder %s, or no minutes\n", argv[1]);
    return 2;
  }
  const std::string gameFolder = real;
  char temporary[] = "/tmp/qln_soak.XXXXXX";
  if (mkdtemp(temporary) == nullptr) {
    std::fprintf(stderr, "qln_soak: cannot make a folder to play in\n");
    return 1;
  }
  // The exit screen's pauses are a player's moment to read it, not the soak's.
  StartupLogosScreen::pause = [](Uint32) {};
  Totals totals;
  const long goal = long(minutes) * 60 * kFramesPerSecond;
  for (int n = 0; totals.frames < goal && totals.reports.empty(); n++) {
    const std::string folder = std::string(temporary) + "/round" + std::to_string(n);
    const int bossSpeed = kBossSpeeds[n % 3];
    round(totals, gameFolder, folder, n % 2, bossSpeed);
    std::printf("qln_soak: round %d (%s, the bosses at speed %d) over: %ld frames so far\n", n + 1,
                n % 2 == 1 ? "ja" : "en", bossSpeed, totals.frames);
    std::fflush(stdout);
  }
  std::error_code ignored;
  std::filesystem::remove_all(temporary, ignored);
  const long seconds = totals.frames / kFramesPerSecond;
  std::printf("qln_soak: game time %ld:%02ld, frames %ld, walks %d, boss battles won %d and lost %d, reports %zu\n",
              seconds / 60, seconds % 60, totals.frames, totals.walks, totals.battlesWon, totals.battlesLost,
              totals.reports.size());
  for (const std::string& r : totals.reports) std::printf("qln_soak: %s\n", r.c_str());
  return totals.reports.empty() ? 0 : 1;
}
