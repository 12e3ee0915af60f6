// Throughput of the archive's costs: deciphering with the program's key (bytes per
// second of fishyDecryptDirect, which also reads the table and the save file) and
// unscrambling a 64 KiB picture entry from a built archive (microseconds per entry).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Data/EncryptLib.h"
#include "Data/Encryption/PuzzleKey.h"
#include "Data/ExtractLib.h"
#include "Data/LibPacker.h"

namespace {

void BM_Decipher(benchmark::State& state) {
  std::vector<unsigned char> buf(size_t(state.range(0)), 0x5A);
  for (auto _ : state) {
    keyInstance key;
    initPuzzleKey(&key);
    fishyDecryptDirect(buf.data(), int(buf.size()), buf.data(), 1, &key);
    benchmark::DoNotOptimize(buf.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Decipher)->Arg(16)->Arg(3600)->Arg(1 << 16);

void BM_ExtractPicture(benchmark::State& state) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "qln-archive-bench";
  std::filesystem::create_directories(dir / "files" / "sprites");
  std::string src = (dir / "files" / "sprites" / "big.png").string();
  std::vector<unsigned char> picture(1 << 16);
  for (size_t i = 0; i < picture.size(); i++) picture[i] = static_cast<unsigned char>(i * 13);
  FILE* f = std::fopen(src.c_str(), "wb");
  std::fwrite(picture.data(), 1, picture.size(), f);
  std::fclose(f);
  std::string plain = (dir / "bench.plain").string(), archive = (dir / "bench.eplib").string(), error;
  writePlainLib({"sprites/big.png"}, (dir / "files").string(), plain.c_str(), error);
  // The builder writes its log into the working folder.
  std::filesystem::path original = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  encryptLibWithGameKeys(plain.c_str(), archive.c_str(), testBytes);
  std::filesystem::current_path(original);

  LibData lib = CreateLibData(archive.c_str(), true);
  for (auto _ : state) {
    SDL_RWops* rw = nullptr;
    if (LibExtractRW(&rw, &lib, 0) < 0) {
      state.SkipWithError("archive did not open");
      break;
    }
    LibFreeRW(rw);
  }
  CloseHeader(&lib);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ExtractPicture)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
