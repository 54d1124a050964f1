# The two everyday commands: `make run` and `make test`. Both install what is
# missing, configure and build first.
BUILD  ?= build
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup configure build run test test-san bench fuzz format clean

all: build

setup:
	@bash scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/narvo/narvo

test: build
	@export XDG_RUNTIME_DIR=$${XDG_RUNTIME_DIR:-$$(mktemp -d)}; \
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built in build-san with AddressSanitizer and
# UndefinedBehaviorSanitizer. UBSan stops at its first report and ASan and
# LeakSanitizer fail the process, so every report fails its test (or the
# test discovery of the build); no report is suppressed. Built by clang:
# GCC 12 takes over half an hour to instrument the engine's run loop for both
# sanitizers at once, clang two minutes.
SAN_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
          UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build-san/build.ninja: | setup
	@bash scripts/setup.sh san
	CC=clang CXX=clang++ cmake -S . -B build-san -G Ninja -DNARVO_SANITIZE=ON $(CMAKE_FLAGS)

test-san: setup build-san/build.ninja
	$(SAN_ENV) cmake --build build-san -j $(JOBS)
	@export XDG_RUNTIME_DIR=$${XDG_RUNTIME_DIR:-$$(mktemp -d)}; \
	cd build-san && $(SAN_ENV) ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNARVO_BUILD_TESTS=OFF -DNARVO_BUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target narvo_bench narvo_bench_rysowanie narvo_bench_plane narvo_bench_przeciaganie narvo_bench_przebieg
	build-bench/bench/narvo_bench
	build-bench/bench/narvo_bench_rysowanie
	build-bench/bench/narvo_bench_plane
	build-bench/bench/narvo_bench_przeciaganie
	build-bench/bench/narvo_bench_przebieg

# The formula fuzzer: FUZZ_SECONDS of libFuzzer (ASan + UBSan) on the
# normaliser and the engine; findings land in build-fuzz/ as crash-*/timeout-*.
# Run longer with FUZZ_SECONDS=3600. Under the sanitizers a formula that
# expands to a thousand characters takes a second or two to compile, so the
# time limit of one input is 10 s. FUZZ_TARGET=normalizator_tylko_fuzz
# fuzzes the normaliser alone, far faster.
FUZZ_TARGET  ?= normalizator_fuzz
FUZZ_SECONDS ?= 300
FUZZ_FLAGS   ?= -timeout=10 -max_len=256 -dict=../fuzz/formula.dict
fuzz:
	@bash scripts/setup.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DNARVO_BUILD_FUZZ=ON -DNARVO_BUILD_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGET)
	mkdir -p build-fuzz/corpus-$(FUZZ_TARGET)
	cd build-fuzz && fuzz/$(FUZZ_TARGET) -max_total_time=$(FUZZ_SECONDS) $(FUZZ_FLAGS) corpus-$(FUZZ_TARGET) ../fuzz/seeds

# Lays the sources out by .clang-format. The layout is clang-format 14's;
# other versions lay some lines out differently.
CLANG_FORMAT ?= clang-format-14
format:
	@bash scripts/setup.sh format
	find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 $(CLANG_FORMAT) -i

clean:
	rm -rf $(BUILD) build-san build-bench build-fuzz
