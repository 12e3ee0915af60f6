// Plays the walk (see ArcadeWalk.h) in a window, from a first start, from its save with
// the extras planted into it, and once more from that save, and writes the picture on
// the screen at every step of it: FOLDER/LANG-first-NN-STEP.png, FOLDER/LANG-again-NN-
// STEP.png and FOLDER/LANG-third-NN-STEP.png. The game runs in a fresh game folder of
// its own under FOLDER, linked to the built game's files. Each walk from a save runs in
// a fresh process, as the next start of the game does.
// With "story", the story walks run instead, each from its planted record, in a
// process of its own: FOLDER/LANG-stage-NN-STEP.png (101 on a new record),
// LANG-boss-NN-STEP.png (110), LANG-end1-NN-STEP.png and LANG-end2-NN-STEP.png.
// usage: qln_arcade_walk GAME_FOLDER OUT_FOLDER [en|ja [again|third|story|stage|boss|end1|end2]]
// Under a virtual X server: Xvfb :133 & DISPLAY=:133 qln_arcade_walk build/game out ja
// With QLN_WALK_PACED=1 in the environment the walk plays at the game's own 30 frames a
// second, so that SDL's disk audio driver records the mix as a player hears it.
#include <SDL/SDL.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ArcadeWalk.h"
#include "Engine/SaveFile.h"
#include "GameRun.h"
#include "PngFile.h"
#include "TextInBoxCheck.h"

namespace {

// A step's name as a file name: letters and digits, the rest as dashes.
std::string fileWord(const std::string& step) {
  std::string word;
  for (char c : step) {
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0;
    if (plain)
      word += char(std::tolower(static_cast<unsigned char>(c)));
    else if (!word.empty() && word.back() != '-')
      word += '-';
  }
  while (!word.empty() && word.back() == '-') word.pop_back();
  return word;
}

// The share of a frame's pixels that are lit (not near black), from every fourth pixel
// of every fourth row.
double litShare(SDL_Surface* frame) {
  if (SDL_LockSurface(frame) != 0) return 0;
  const int bytes = frame->format->BytesPerPixel;
  long lit = 0, count = 0;
  for (int y = 0; y < frame->h; y += 4) {
    const Uint8* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
    for (int x = 0; x < frame->w; x += 4) {
      Uint32 pixel = 0;
      std::memcpy(&pixel, row + x * bytes, bytes == 2 ? 2 : 4);
      if (bytes == 2) pixel &= 0xFFFF;
      Uint8 r, g, b;
      SDL_GetRGB(pixel, frame->format, &r, &g, &b);
      if (std::max(r, std::max(g, b)) >= 24) lit++;
      count++;
    }
  }
  SDL_UnlockSurface(frame);
  return count > 0 ? double(lit) / count : 0;
}

// Whether the frame shows its step's screen: more than a few lit pixels, and no more
// lit than the frame before (a fade or a scroll in from black is over). A screen still
// dark after three seconds is taken as it is.
class ScreenShown {
 public:
  bool operator()(const std::string& step) {
    const double now = litShare(DEVICE_SCREEN);
    frames_ = step == step_ ? frames_ + 1 : 0;
    const bool shown = (frames_ > 0 && now >= kLit && now <= before_ + kSteady) || frames_ >= kMostFrames;
    step_ = step;
    before_ = now;
    return shown;
  }

 private:
  static constexpr double kLit = 0.03, kSteady = 0.002;
  static constexpr int kMostFrames = 90;
  std::string step_;
  double before_ = 0;
  int frames_ = 0;
};

bool walk(ArcadeWalk::Start start, int language, const std::string& out, const char* part,
          const PlayerInfo& expected = PlayerInfo{}) {
  ArcadeWalk w(start, language, expected);
  int shot = 0;
  bool ok = true;
  ScreenShown shown;
  w.onStep = [&](const std::string& step) {
    if (!shown(step)) return false;
    char number[16];
    std::snprintf(number, sizeof number, "%02d", ++shot);
    const std::string path =
        out + "/" + (language == 1 ? "ja" : "en") + "-" + part + "-" + number + "-" + fileWord(step) + ".png";
    ok = shootPng(DEVICE_SCREEN, path, "qln_arcade_walk") && ok;
    return true;
  };
  // Every frame's texts against their boxes.
  FramesOfTexts texts;
  w.afterEachFrame = [&texts] { texts.afterFrame(ArcadeWalk::stackText()); };
  // Unpaced: the pictures are the same, and the walk is over in seconds.
  const char* paced = std::getenv("QLN_WALK_PACED");
  const int code = w.run(paced != nullptr && std::strcmp(paced, "1") == 0);
  texts.end();
  for (const std::string& t : w.trace) std::printf("%s\n", t.c_str());
  for (const std::string& m : texts.findings()) std::printf("misplaced text: %s\n", m.c_str());
  for (const std::string& f : w.failures) std::fprintf(stderr, "qln_arcade_walk: %s\n", f.c_str());
  return ok && code == 0 && w.failures.empty();
}

// Runs this tool in a process of its own for the story walk `part` (no shell between:
// the folders go as they are); true when it went through.
bool runStoryPart(const std::string& gameFolder, const std::string& out, int language, const char* part) {
  char* args[] = {const_cast<char*>("qln_arcade_walk"), const_cast<char*>(gameFolder.c_str()),
                  const_cast<char*>(out.c_str()), const_cast<char*>(language == 1 ? "ja" : "en"),
                  const_cast<char*>(part), nullptr};
  std::fflush(stdout);
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args, environ) != 0) {
    std::fprintf(stderr, "qln_arcade_walk: cannot start the story walk %s\n", part);
    return false;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Starts this tool again in a fresh process for the walk `part` from the save.
void startAgain(char** argv, const std::string& gameFolder, const std::string& out, int language, const char* part) {
  char* next[] = {argv[0], const_cast<char*>(gameFolder.c_str()), const_cast<char*>(out.c_str()),
                  const_cast<char*>(language == 1 ? "ja" : "en"), const_cast<char*>(part), nullptr};
  std::fflush(stdout);
  execv("/proc/self/exe", next);
  std::fprintf(stderr, "qln_arcade_walk: cannot start the walk from the save\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string part = argc > 4 ? argv[4] : "";
  const bool again = part == "again";
  const bool third = part == "third";
  const bool story = part == "story" || part == "stage" || part == "boss" || part == "end1" || part == "end2";
  if (argc < 3 || (argc > 3 && std::strcmp(argv[3], "en") != 0 && std::strcmp(argv[3], "ja") != 0) ||
      (argc > 4 && !again && !third && !story)) {
    std::fprintf(stderr, "usage: qln_arcade_walk GAME_FOLDER OUT_FOLDER [en|ja [again|third|story]]\n");
    return 2;
  }
  const int language = argc > 3 && std::strcmp(argv[3], "ja") == 0 ? 1 : 0;
  char real[4096];
  if (realpath(argv[1], real) == nullptr) {
    std::fprintf(stderr, "qln_arcade_walk: no game folder %s\n", argv[1]);
    return 1;
  }
  const std::string gameFolder = real;
  mkdir(argv[2], 0755);
  if (realpath(argv[2], real) == nullptr) {
    std::fprintf(stderr, "qln_arcade_walk: cannot make %s\n", argv[2]);
    return 1;
  }
  const std::string out = real;
  const std::string folder = out + (language == 1 ? "/game-ja" : "/game-en");
  mkdir(folder.c_str(), 0755);
  if (chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "qln_arcade_walk: cannot work in %s\n", folder.c_str());
    return 1;
  }
  if (story) {
    if (part == "story") {
      // Each ending's walk in a process of its own, as a fresh start of the game.
      for (const char* which : {"stage", "boss", "end1", "end2"}) {
        if (!runStoryPart(gameFolder, out, language, which)) return 1;
      }
      return 0;
    }
    ArcadeWalk::layOutGameFolder(gameFolder);
    const ArcadeWalk::Start start = part == "stage"  ? ArcadeWalk::STORY_FIRST_STAGE
                                    : part == "boss" ? ArcadeWalk::STORY_WORLD_BOSS
                                    : part == "end1" ? ArcadeWalk::STORY_FIRST_ENDING
                                                     : ArcadeWalk::STORY_SECOND_ENDING;
    if (!ArcadeWalk::plantStory(start, language)) return 1;
    return walk(start, language, out, part.c_str()) ? 0 : 1;
  }
  if (again || third) {
    // The record the walk before saved (with the extras planted into it for the second
    // walk), which the game must load again.
    std::string error;
    if (again && !ArcadeWalk::plantIntoSave(&error)) {
      std::fprintf(stderr, "qln_arcade_walk: %s in %s\n", error.c_str(), folder.c_str());
      return 1;
    }
    if (getPlayersDecrypt() != SAVE_LOADED) {
      std::fprintf(stderr, "qln_arcade_walk: the walk before left no save file in %s\n", folder.c_str());
      return 1;
    }
    const PlayerInfo saved = *playerInfo;
    if (third) return walk(ArcadeWalk::AGAIN_FROM_SAVE, language, out, "third", saved) ? 0 : 1;
    if (!walk(ArcadeWalk::FROM_SAVE, language, out, "again", saved)) return 1;
    startAgain(argv, gameFolder, out, language, "third");
    return 1;
  }

  // A first start: nothing of an earlier run is left.
  for (const char* name : {"Quillon.esav", "Quillon.bak", "Quillon.bak2", "qln_config.txt", "QLN_Joystick.config"})
    std::remove(name);
  ArcadeWalk::layOutGameFolder(gameFolder);
  if (!walk(ArcadeWalk::FIRST_START, language, out, "first")) return 1;
  startAgain(argv, gameFolder, out, language, "again");
  return 1;
}
