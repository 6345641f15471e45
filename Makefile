# make build | run | test | bench | fuzz | fuzz-merge | memcheck
# (each installs missing Debian packages first)
BUILD        := build
ASAN_BUILD   := build/asan
FUZZ_BUILD   := build/libfuzzer
JOBS         := $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: deps build run test bench fuzz-build fuzz fuzz-merge memcheck clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/Qorexport

test: build
	ctest --test-dir $(BUILD) --output-on-failure
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQOR_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure

bench: build
	@for b in $(BUILD)/bench/*Bench; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done
	@echo "== whole processes, medians"; $(BUILD)/bench/process/ProcessRatios

# libFuzzer targets, built with clang in a build of their own (no Qt there).
fuzz-build: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DQOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Runs each target for FUZZ_SECONDS on its saved corpus in fuzz/corpus/.
fuzz: fuzz-build
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh run $(FUZZ_BUILD)

# Adds the inputs of the last runs that reach new coverage to fuzz/corpus/.
fuzz-merge: fuzz-build
	@scripts/fuzz.sh merge $(FUZZ_BUILD)

# The command line under Valgrind's memcheck over the example sources in tests/data.
memcheck: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target qorexport-cli
	@scripts/memcheck.sh $(BUILD)/bin/qorexport-cli

clean:
	rm -rf $(BUILD)
