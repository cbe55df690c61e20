# make run   - set up, build and start the program
# make test  - set up, build and run every test headless
# make package       - build the Debian package in build-package/ (Release)
# make package-check - build it, unpack it into a scratch folder and start the program from it
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
PACKAGE_BUILD ?= build-package
CMAKE_FLAGS ?=
PROGRAM := qx-ririvoz-idazi-vividu

.PHONY: all setup configure build run test package package-check clean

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
	rm -rf $(BUILD) $(PACKAGE_BUILD)
