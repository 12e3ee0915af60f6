# Thin wrapper around the CMake build; see README.md.
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
O3_BUILD ?= build-o3
FUZZ_SECONDS ?= 20
# A new build folder is laid out for Ninja, which compiles a target's sources while the
# libraries it links are still being built; a folder made before keeps its generator.
# The sanitizer build stays with Make: its fuzz targets are custom targets named as the
# programs they make, which Ninja refuses.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

.PHONY: all deps configure build run run-config test asan-test fuzz bench clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(call generator,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/game && ./Quillon

run-config: build
	cd $(BUILD)/game && ./Quillon_config

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

asan-test: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQLN_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# Runs the fuzz targets of the sanitizer build (built by asan-test when clang is there).
fuzz:
	@bash scripts/run-fuzzers $(ASAN_BUILD)/fuzz $(FUZZ_SECONDS)

# The window zoom and the whole two-board frame in the players' build beside the same
# benches built at -O3 (only what they need, on the players' archive).
BENCHES = zoom_bench two_board_frame_bench
bench: build
	@cmake -S . -B $(O3_BUILD) $(call generator,$(O3_BUILD)) -DCMAKE_BUILD_TYPE=Release -DQLN_BENCH_ARCHIVE=$(abspath $(BUILD))/game/Quillon.eplib >/dev/null
	@cmake --build $(O3_BUILD) -j $(JOBS) --target $(BENCHES)
	@cmake --build $(BUILD) -j $(JOBS) --target $(BENCHES)
	@python3 scripts/run-benches $(BUILD)/bench $(O3_BUILD)/bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(O3_BUILD)
