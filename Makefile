# make run   - set up, build and start the program
# make test  - set up, build and run every test headless
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
PROGRAM := qx-ririvoz-idazi-vividu

.PHONY: all setup configure build run test clean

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
	$(BUILD)/src/$(PROGRAM)

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure

clean:
	rm -rf $(BUILD)
