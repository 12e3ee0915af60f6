// Tells which of the shared sounds a call played: the sound globals of a match get
// chunks of their own on an open mixer, each known by its global's name; everything is
// put back when the spy goes.
#pragma once

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Data/Globals.h"

namespace qln_test {

class SoundSpy {
 public:
  SoundSpy() : silence(32000 * 2, 0) {
    EXPECT_EQ(Mix_OpenAudio(32000, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    Mix_AllocateChannels(CHANNELS);
    // What played before the spy is not what a test asks about.
    Mix_HaltChannel(-1);
    spy(&soundMoveCursorGame, "move");
    spy(&soundRotateBlocks, "rotate");
    spy(&soundPlayerSelTab, "tab");
    spy(&soundPlayerSelCursor, "selCursor");
    spy(&soundFullCombo, "fullCombo");
    spy(&soundBlockBurst2, "burst");
    spy(&soundCombo, "combo");
    spy(&soundTimeCombo, "timeCombo");
    spy(&soundPress, "press");
    spy(&soundPressAscend, "pressAscend");
    spy(&soundMoveCursorMenu, "moveMenu");
    spy(&soundSelOkBig, "okBig");
    spy(&soundSelBack, "back");
    spy(&soundCancel, "cancel");
    for (int k = 0; k < 11; k++) spy(&soundChain[k], "chain" + std::to_string(k));
    for (int k = 0; k < 3; k++) spy(&soundElemental[k], "elemental" + std::to_string(k));
  }

  ~SoundSpy() {
    Mix_HaltChannel(-1);
    for (auto& s : saved) {
      Mix_FreeChunk(*s.first);
      *s.first = s.second;
    }
    Mix_CloseAudio();
  }

  SoundSpy(const SoundSpy&) = delete;
  SoundSpy& operator=(const SoundSpy&) = delete;

  // The sounds started since the last call, in the order they started; they stop here.
  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (int ch = 0; ch < CHANNELS; ch++) {
      if (Mix_Playing(ch) == 0) continue;
      auto it = names.find(Mix_GetChunk(ch));
      out.push_back(it != names.end() ? it->second : "?");
    }
    Mix_HaltChannel(-1);
    return out;
  }

 private:
  static const int CHANNELS = 16;

  void spy(Mix_Chunk** global, const std::string& name) {
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence.data(), Uint32(silence.size()));
    saved.push_back({global, *global});
    *global = chunk;
    names[chunk] = name;
  }

  std::vector<Uint8> silence;  // a second of it, so that nothing ends while a test looks
  std::vector<std::pair<Mix_Chunk**, Mix_Chunk*>> saved;
  std::map<Mix_Chunk*, std::string> names;
};

}  // namespace qln_test
