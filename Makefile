# Thin wrapper over CMake presets. `make run` plays the game, `make test` builds and runs every test.
PRESET ?= release
BUILD := build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test debug asan format bench bench-window clean

deps:
	@bash tools/install_deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./$(BUILD)/first-numbers $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

asan:
	@$(MAKE) test PRESET=asan BUILD=build-asan

debug:
	@$(MAKE) build PRESET=debug BUILD=build-debug

bench: build
	./$(BUILD)/bench/engine-bench

# The game in a real window next to the floor of the same renderer (starts Xvfb when there is no display).
bench-window: build
	./$(BUILD)/bench/window-bench

format:
	@find platform shell pieces games app tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-debug build-asan
