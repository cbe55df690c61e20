# make run   - set up, build and start the program
# make test  - set up, build and run every test headless, and the same suite under the sanitizers beside it
# make check-sanitized - build with AddressSanitizer + UndefinedBehaviorSanitizer and run every test
# make check-release - build everything optimised, as the package and the benchmarks are, warnings as errors
# make fuzz  - build the fuzz targets with clang and run each for FUZZ_SECONDS (default 60)
# make bench - build optimised and print the reckoning, life chart, start-up, Next, Life Chart and people figures
# make package       - build the Debian package in build-package/ (Release)
# make package-check - build it, unpack it into a scratch folder and start the program from it
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
PACKAGE_BUILD ?= build-package
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?=
# CI (CI=true) builds with warnings as errors.
ifneq ($(CI),)
CMAKE_FLAGS += -DQX_WERROR=ON
endif
# Independent tests run side by side, one per core; the tests that drive a real display run alone.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PROGRAM := qx-ririvoz-idazi-vividu

.PHONY: all setup configure build run test check-sanitized check-release check-format fuzz bench package package-check clean

all: build

setup:
	@tools/setup.sh

$(BUILD)/CMakeCache.txt:
	@$(MAKE) --no-print-directory setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: $(BUILD)/CMakeCache.txt

build: setup configure
	cmake --build $(BUILD)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "No display: the program needs a desktop session (DISPLAY or WAYLAND_DISPLAY is not set)."; \
	    echo "Start it from a graphical session, or on a headless machine run: xvfb-run -a make run"; \
	    exit 1; \
	fi
	$(BUILD)/src/app/$(PROGRAM)

# The plain and the sanitized suite run side by side (each test has its own display, folders and lock); each
# suite's report follows once both have ended.
test: build $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD)
	@plain=0; sanitized=0; \
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) \
	    >$(BUILD)/make-test.log 2>&1 & plain_pid=$$!; \
	$(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) \
	    >$(ASAN_BUILD)/make-test.log 2>&1 & sanitized_pid=$$!; \
	wait $$plain_pid || plain=$$?; wait $$sanitized_pid || sanitized=$$?; \
	echo "=== The tests ($(BUILD)/)"; cat $(BUILD)/make-test.log; \
	echo "=== The tests under AddressSanitizer and UndefinedBehaviorSanitizer ($(ASAN_BUILD)/)"; \
	cat $(ASAN_BUILD)/make-test.log; \
	[ $$plain -eq 0 ] && [ $$sanitized -eq 0 ]

# Any report of either sanitizer ends the test process with an error, so the test fails.
SANITIZER_ENV := \
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
    LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

$(ASAN_BUILD)/CMakeCache.txt:
	@$(MAKE) --no-print-directory setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON $(CMAKE_FLAGS)

check-sanitized: setup $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD)
	$(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

check-format:
	tools/check-format.sh

# GCC warns at -O2 and above of things it does not see in a debug build; CI builds this way too.
RELEASE_BUILD ?= build-release

$(RELEASE_BUILD)/CMakeCache.txt:
	@$(MAKE) --no-print-directory setup
	cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX_WERROR=ON $(CMAKE_FLAGS)

check-release: setup $(RELEASE_BUILD)/CMakeCache.txt
	cmake --build $(RELEASE_BUILD)

# libFuzzer needs clang; only this target installs and uses it.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

$(FUZZ_BUILD)/CMakeCache.txt:
	@tools/setup.sh clang libclang-rt-14-dev
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_FUZZ=ON \
	    -DCMAKE_CXX_COMPILER=clang++ $(CMAKE_FLAGS)

fuzz: $(FUZZ_BUILD)/CMakeCache.txt
	@tools/setup.sh clang libclang-rt-14-dev
	cmake --build $(FUZZ_BUILD)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Optimised build of the program, the benchmarks and the bare window they are measured against.
BENCH_BUILD ?= build-bench
BENCH_RUNS ?= 15
NEXT_ROUNDS ?= 100

$(BENCH_BUILD)/CMakeCache.txt:
	@tools/setup.sh libbenchmark-dev
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX_BENCH=ON $(CMAKE_FLAGS)

bench: $(BENCH_BUILD)/CMakeCache.txt
	@tools/setup.sh libbenchmark-dev
	cmake --build $(BENCH_BUILD) --target program_with_probe bench_essence bare_window startup_launcher bench_next bench_chart bench_people
	$(BENCH_BUILD)/bench/bench_essence --benchmark_counters_tabular=true
	xvfb-run -a -s "-screen 0 1280x800x24 -noreset" \
	    $(BENCH_BUILD)/bench/startup_launcher $(BENCH_RUNS) $(BENCH_BUILD)/bench/program_with_probe \
	    $(BENCH_BUILD)/bench/bare_window "$(BENCH_BUILD)/bench/bare_window text"
	xvfb-run -a -s "-screen 0 1280x800x24 -noreset" $(BENCH_BUILD)/bench/bench_next $(NEXT_ROUNDS)
	xvfb-run -a -s "-screen 0 1280x800x24 -noreset" $(BENCH_BUILD)/bench/bench_chart $(BENCH_RUNS)
	xvfb-run -a -s "-screen 0 1280x800x24 -noreset" env QT_QPA_PLATFORM=xcb $(BENCH_BUILD)/bench/bench_people $(BENCH_RUNS)

# The package build has its own folder and build type and leaves the tests out, so build/ stays as it is.
$(PACKAGE_BUILD)/CMakeCache.txt:
	@$(MAKE) --no-print-directory setup
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX_BUILD_TESTS=OFF $(CMAKE_FLAGS)

package: setup $(PACKAGE_BUILD)/CMakeCache.txt
	@tools/setup.sh dpkg-dev file
	cmake --build $(PACKAGE_BUILD) --target package

package-check: package
	tools/check-package.sh $(PACKAGE_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD)
