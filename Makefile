# Thin wrapper over CMake presets. `make run` plays the game, `make test` builds and runs every test.
PRESET ?= release
BUILD := build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test debug asan run-asan soak fuzz format format-check bench bench-window \
        capture-frames install uninstall package web serve-web test-web clean

deps:
	@bash tools/install_deps.sh

# FN_WERROR=ON (as CI runs `make test`) makes every compiler warning an error.
FN_WERROR ?= OFF
configure: deps
	@cmake --preset $(PRESET) -DFN_WERROR=$(FN_WERROR) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./$(BUILD)/first-numbers $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

asan:
	@$(MAKE) test PRESET=asan BUILD=build-asan

# The game in a window under the sanitizers, passing on its exit code. Mesa's GL driver is kept
# loaded to the end, so what it holds at exit is not read as leaks of an unknown library.
MESA_DRI ?= /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
run-asan:
	@$(MAKE) build PRESET=asan BUILD=build-asan
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  $(if $(wildcard $(MESA_DRI)),LD_PRELOAD=$(MESA_DRI) ASAN_OPTIONS=verify_asan_link_order=0) \
	  ./build-asan/first-numbers $(ARGS)

# The monkey test for ten minutes of game time per scene, under the address and undefined-behaviour
# sanitizers.
SOAK_SECONDS ?= 600
soak:
	@$(MAKE) build PRESET=asan BUILD=build-asan
	FN_MONKEY_SECONDS=$(SOAK_SECONDS) ctest --preset asan -R MonkeyTest -j $(JOBS)

# Each file reader under libFuzzer for FUZZ_SECONDS (clang only); what crashes one is kept in
# fuzz/found/, which `make test` reads again.
FUZZ_SECONDS ?= 60
fuzz: deps
	@command -v clang++ >/dev/null || { echo "fuzz: needs clang and libclang-rt-14-dev"; exit 1; }
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash fuzz/run.sh $(FUZZ_SECONDS)

debug:
	@$(MAKE) build PRESET=debug BUILD=build-debug

# `make install PREFIX=DIR` (default /usr/local); `make uninstall` removes what it wrote.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

uninstall:
	@cmake -DMANIFEST=$(BUILD)/install_manifest.txt -P tools/uninstall.cmake

# A Debian package in build-package/, built for /usr without the tests.
package: deps
	@cmake --preset package >/dev/null
	@cmake --build --preset package -j $(JOBS)
	cd build-package && cpack -G DEB
	@ls build-package/*.deb

# The game for a web page, in build-web/ (index.html, .js, .wasm, .data). The first run installs
# emscripten and chromium and builds the libraries from Debian's sources; later runs reuse them.
# Emscripten's tools need Debian's JavaScript modules, where a Node.js from elsewhere does not look.
web:
	@bash tools/web/setup.sh
	@cmake --preset web >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build --preset web -j $(JOBS)

# Serves build-web/ on 127.0.0.1:WEB_PORT and prints the address.
WEB_PORT ?= 8080
serve-web: web
	python3 tools/web/serve.py build-web --port $(WEB_PORT)

# Plays the page in headless Chromium: first frame, a touch, every level won, a reload, no error.
test-web: web
	python3 tools/web/test_web.py

bench: build
	./$(BUILD)/bench/engine-bench
	./$(BUILD)/bench/tracing-bench
	./$(BUILD)/bench/cups-bench

SOURCES = $(shell find $(wildcard platform shell pieces games app tests bench fuzz tools) -name '*.cpp' -o -name '*.h')

# The game in a real window next to the floor of the same renderer (starts Xvfb when there is no
# display); BENCH_ARGS picks a part, e.g. BENCH_ARGS="--sizes 1280x720 --scenes 9 --figures play".
bench-window: build
	./$(BUILD)/bench/window-bench $(BENCH_ARGS)

# The window's pictures at fixed frames of every scene into FRAMES_OUT, to compare with
# bench/compare-frames.sh BASE NEW.
FRAMES_OUT ?= build/frames
capture-frames: build
	bash bench/capture-frames.sh $(FRAMES_OUT)

format:
	@clang-format -i $(SOURCES)

# Fails naming every file that the checked-in .clang-format would change.
format-check: deps
	@clang-format --dry-run -Werror $(SOURCES)

clean:
	rm -rf build build-debug build-asan build-package build-fuzz build-web
