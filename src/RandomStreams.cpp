#include "RandomStreams.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t MODULUS = 2147483647;
constexpr int64_t MULTIPLIER = 48271;
// Moves a stream's state 2^23 values ahead, so the streams never overlap in practice.
constexpr int64_t JUMP_MULTIPLIER = 22925;
constexpr int STREAMS = 256;
constexpr long DEFAULT_SEED = 123456789;
// Stream 0 seeded with 1 holds this after 10000 draws.
constexpr long CHECK_VALUE = 399268537;

int32_t seed[STREAMS] = {(int32_t)DEFAULT_SEED};
int stream = 0;
bool planted = false;

// s * a mod MODULUS without leaving 32 bits (Schrage's method).
int32_t multiplyModulus(int32_t s, int64_t a) {
  const int64_t q = MODULUS / a;
  const int64_t r = MODULUS % a;
  int64_t t = a * (s % q) - r * (s / q);
  return (int32_t)(t > 0 ? t : t + MODULUS);
}

}  // namespace

double Random() {
  seed[stream] = multiplyModulus(seed[stream], MULTIPLIER);
  return (double)seed[stream] / (double)MODULUS;
}

void PutSeed(long x) {
  if (x > 0) {
    seed[stream] = (int32_t)(x % MODULUS);
  } else if (x < 0) {
    seed[stream] = (int32_t)((int64_t)std::time(nullptr) % MODULUS);
  }
}

void GetSeed(long* x) { *x = seed[stream]; }

void SelectStream(int index) {
  stream = (int)((unsigned)index % STREAMS);
  if (!planted && stream != 0) PlantSeeds(DEFAULT_SEED);
}

void PlantSeeds(long x) {
  planted = true;
  int current = stream;
  stream = 0;
  PutSeed(x);
  stream = current;
  for (int j = 1; j < STREAMS; j++) seed[j] = multiplyModulus(seed[j - 1], JUMP_MULTIPLIER);
}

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
