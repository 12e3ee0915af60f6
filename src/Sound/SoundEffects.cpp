#include "Sound/SoundEffects.h"

#include <cstdio>

Mix_Chunk* LoadSoundEffectLib(LibData* lib, unsigned index) {
  // With no audio device open there is nothing to decode for; the start-up said why.
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return nullptr;
  SDL_RWops* rw = nullptr;
  int size = LibExtractRW(&rw, lib, index);
  std::fflush(stdout);
  if (size < 0 || rw == nullptr) {
    std::printf("LoadSoundEffectLib >> ERROR! couldnt load file # %i\n", static_cast<int>(index));
    std::fflush(stdout);
    return nullptr;
  }
  // The chunk keeps its own copy of the samples, so the stream goes at once.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  if (chunk == nullptr) std::printf("LoadSoundEffectLib >> ERROR! No file [%i]\n", static_cast<int>(index));
  LibFreeRW(rw);
  return chunk;
}

int PlaySoundEffect(Mix_Chunk* chunk, int loops) {
  if (chunk == nullptr) return -1;
  return Mix_PlayChannelTimed(-1, chunk, loops, -1);
}

void FreeSoundEffect(Mix_Chunk* chunk) {
  Mix_FreeChunk(chunk);
}
