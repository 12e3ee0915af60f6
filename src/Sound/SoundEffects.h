// Sound effects: mixer chunks decoded from archive entries, owned by whoever loaded
// them. Minigames stop every effect with Mix_HaltChannel(-1).
#pragma once

#include <SDL_mixer.h>

#include <memory>

#include "Data/ExtractLib.h"

// The chunk of archive entry `index`, or NULL with a diagnostic when the entry cannot
// be extracted or decoded.
Mix_Chunk* LoadSoundEffectLib(LibData* lib, unsigned index);

// Plays on the first free channel (not at all when every channel is busy); loops 0
// plays once. A NULL chunk plays nothing. The channel it plays on, or -1.
int PlaySoundEffect(Mix_Chunk* chunk, int loops);

void FreeSoundEffect(Mix_Chunk* chunk);

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { FreeSoundEffect(c); }
};
// A sound effect that a screen loads and frees with itself.
using OwnedChunk = std::unique_ptr<Mix_Chunk, ChunkFree>;
