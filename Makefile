# Thin wrapper over CMake presets. `make run` plays the game, `make test` builds and runs every test.
PRESET ?= release
BUILD := build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test debug asan format format-check bench clean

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

SOURCES = $(shell find $(wildcard platform shell pieces games app tests bench) -name '*.cpp' -o -name '*.h')

format:
	@clang-format -i $(SOURCES)

# Fails naming every file that the checked-in .clang-format would change.
format-check: deps
	@clang-format --dry-run -Werror $(SOURCES)

clean:
	rm -rf build build-debug build-asan
