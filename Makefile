# make run | test | bench | fuzz | fuzz-merge | memcheck | package | clean
# Each installs the Debian packages it needs first (scripts/install-deps.sh, by group).
BUILD         := build
ASAN_BUILD    := build/asan
FUZZ_BUILD    := build/libfuzzer
PACKAGE_BUILD := build/package
JOBS          := $(shell nproc)
FUZZ_SECONDS  ?= 60
CONFIGURE     := cmake -S . -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test bench fuzz-build fuzz fuzz-merge memcheck package clean

# Only the window and what it needs: no test framework, no test builds.
run:
	@scripts/install-deps.sh run
	$(CONFIGURE) -B $(BUILD) -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target Qorexport
	$(BUILD)/bin/Qorexport

# Every suite in a normal build, then again under AddressSanitizer and UBSan; warnings are errors
# in both. The benchmarks are built (not run) and the fuzz targets are built with clang and replay
# their saved inputs, so that no build breaks unnoticed (this is what CI runs).
test:
	@scripts/install-deps.sh run test bench fuzz
	$(CONFIGURE) -B $(BUILD) -DBUILD_TESTING=ON -DQOR_BENCHMARKS=ON -DQOR_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DQOR_SANITIZE=ON \
	  -DQOR_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DQOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQOR_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@scripts/fuzz.sh replay $(FUZZ_BUILD)

bench:
	@scripts/install-deps.sh run test bench
	$(CONFIGURE) -B $(BUILD) -DBUILD_TESTING=ON -DQOR_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/*Bench; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done
	@echo "== whole processes, medians"; $(BUILD)/bench/process/ProcessRatios
	@echo "== peak memory of read and convert"; $(BUILD)/bench/process/PeakMemory

# libFuzzer targets, built with clang in a build of their own (no Qt there).
fuzz-build:
	@scripts/install-deps.sh run fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DQOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQOR_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Runs each target for FUZZ_SECONDS on its saved corpus in fuzz/corpus/.
fuzz: fuzz-build
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh run $(FUZZ_BUILD)

# Adds the inputs of the last runs that reach new coverage to fuzz/corpus/.
fuzz-merge: fuzz-build
	@scripts/fuzz.sh merge $(FUZZ_BUILD)

# The command line under Valgrind's memcheck over the example sources in tests/data.
memcheck:
	@scripts/install-deps.sh run memcheck
	$(CONFIGURE) -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS) --target qorexport-cli
	@scripts/memcheck.sh $(BUILD)/bin/qorexport-cli

# A Debian package of the two programs, in a release build of its own, compiled and linked with
# the hardening flags Debian builds its packages with (dpkg-buildflags, every hardening feature;
# Debian 12's dpkg does not yet name stack clash and control flow protection, so they are added;
# fortification at level 3, which GCC 12 and glibc 2.36 support, also checks the copies whose sizes
# are known only at run time). lintian and hardening-check then check the package.
package:
	@scripts/install-deps.sh run package
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS) \
	    -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 -fstack-clash-protection -fcf-protection" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack
	scripts/check-package.sh $(PACKAGE_BUILD)/qorexport_*.deb

clean:
	rm -rf $(BUILD)
