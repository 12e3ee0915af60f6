// A multiple-stream Lehmer generator (modulus 2^31 - 1, multiplier 48271) with 256
// streams. The game's own randomness comes from rand(); this is part of the toolkit.
#pragma once

#include <cstdint>

constexpr int RANDOM_STREAMS = 256;
constexpr long RANDOM_DEFAULT_SEED = 123456789;

// The streams' states (stream 0 starts at RANDOM_DEFAULT_SEED, the others at 0), the
// current stream, and whether the streams have been planted.
extern int32_t seed[RANDOM_STREAMS];
extern int randomStream;
extern bool streamsPlanted;

// The next value of the current stream, in (0, 1).
double Random();
// Sets the current stream's state: x mod (2^31 - 1) for x > 0, the clock for x < 0;
// x = 0 leaves the state as it is.
void PutSeed(long x);
// The current stream's state.
void GetSeed(long* x);
// Makes stream index mod 256 current; plants every stream first when that has not
// happened and the stream is not 0.
void SelectStream(int index);
// Seeds stream 0 with PutSeed(x) and every further stream from the one before it.
void PlantSeeds(long x);
// Checks the generator against its published values and prints the verdict.
void TestRandom();

// The C generator at its start and only the first stream, at its default seed.
void resetRandomStreams();
