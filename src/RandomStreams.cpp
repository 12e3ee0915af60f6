/*
 * Draws numbers by multiplying the current stream's state modulo 2^31 - 1 and scaling the result.
 * Random, PutSeed and GetSeed work on the stream that randomStream names. PlantSeeds derives the
 * other streams from stream 0, and SelectStream calls it when a stream other than 0 is chosen
 * before any planting.
 */
#include "RandomStreams.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int64_t MODULUS = 2147483647;
constexpr int64_t MULTIPLIER = 48271;
// Moves a stream's state 2^23 values ahead, so the streams never overlap in practice.
constexpr int64_t JUMP_MULTIPLIER = 22925;
// Stream 0 seeded with 1 holds this after 10000 draws.
constexpr long CHECK_VALUE = 399268537;

// s * a mod MODULUS without leaving 32 bits (Schrage's method).
int32_t multiplyModulus(int32_t s, int64_t a) {
  const int64_t q = MODULUS / a;
  const int64_t r = MODULUS % a;
  // For both multipliers used r is below q, which keeps each product under MODULUS, so one
  // addition mends a negative t. With s = 44488 and a = 48271, q is 44488 and r is 3399: t is 0 -
  // 3399, and the result 2147480248.
  int64_t t = a * (s % q) - r * (s / q);
  return (int32_t)(t > 0 ? t : t + MODULUS);
}

}  // namespace

int32_t seed[RANDOM_STREAMS] = {(int32_t)RANDOM_DEFAULT_SEED};
int randomStream = 0;
bool streamsPlanted = false;

double Random() {
  seed[randomStream] = multiplyModulus(seed[randomStream], MULTIPLIER);
  return (double)seed[randomStream] / (double)MODULUS;
}

void PutSeed(long x) {
  if (x > 0) {
    seed[randomStream] = (int32_t)(x % MODULUS);
  } else if (x < 0) {
    seed[randomStream] = (int32_t)((int64_t)std::time(nullptr) % MODULUS);
  }
}

void GetSeed(long* x) { *x = seed[randomStream]; }

void SelectStream(int index) {
  // The unsigned cast keeps a negative index in range: -1 becomes stream 255.
  randomStream = (int)((unsigned)index % RANDOM_STREAMS);
  if (!streamsPlanted && randomStream != 0) PlantSeeds(RANDOM_DEFAULT_SEED);
}

void PlantSeeds(long x) {
  streamsPlanted = true;
  int current = randomStream;
  // PutSeed writes to the current stream, so stream 0 is made current for it and the caller's
  // choice is put back after.
  randomStream = 0;
  PutSeed(x);
  randomStream = current;
  for (int j = 1; j < RANDOM_STREAMS; j++) seed[j] = multiplyModulus(seed[j - 1], JUMP_MULTIPLIER);
}

// Running the check leaves stream 1 current and the streams planted from 1, so earlier states are
// lost.
void TestRandom() {
  long x;
  SelectStream(0);
  PutSeed(1);
  for (int i = 0; i < 10000; i++) Random();
  GetSeed(&x);
  bool ok = x == CHECK_VALUE;
  SelectStream(1);
  PlantSeeds(1);
  GetSeed(&x);
  ok = ok && x == JUMP_MULTIPLIER;
  if (ok) {
    std::printf("\n The implementation of rngs.c is correct.\n");
  } else {
    std::printf("\n\a ERROR -- the implementation of rngs.c is not correct.\n");
  }
}

void resetRandomStreams() {
  std::srand(1);
  for (int32_t& s : seed) s = 0;
  seed[0] = RANDOM_DEFAULT_SEED;
  randomStream = 0;
  streamsPlanted = false;
}
