# Developer shortcuts; ./run and ./test do the same on a machine that has nothing yet.
# Tests render offscreen and play sound into nothing, display or sound card or not.
export SDL_VIDEODRIVER ?= offscreen
export ALSOFT_DRIVERS ?= null
JOBS ?= $(shell nproc)
WERROR ?= $(if $(TOYEGGS_WERROR),$(TOYEGGS_WERROR),OFF)

CONFIGURE = cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTOYEGGS_WERROR=$(WERROR)

.PHONY: all build game run test bench soak sanitize-test sanitize-build clean

all: build

build/CMakeCache.txt:
	$(CONFIGURE)

# Everything: the game, its tests and its benchmarks.
build: build/CMakeCache.txt
	cmake --build build -j $(JOBS)

# The game alone, quietly: what the build prints is shown only when it fails.
game:
	@mkdir -p build
	@echo "Building the game (output in build/game-build.log)"
	@{ [ -f build/CMakeCache.txt ] || $(CONFIGURE); } >build/game-build.log 2>&1 && \
	  cmake --build build -j $(JOBS) --target toyeggs >>build/game-build.log 2>&1 || \
	  { cat build/game-build.log >&2; exit 1; }

run: game
	env -u SDL_VIDEODRIVER -u ALSOFT_DRIVERS ./build/toyeggs

test: build
	ctest --test-dir build -j $(JOBS) --output-on-failure --timeout 300

# One core, as the figures are quoted; but the levels' bench plays the game, whose loading and
# writing threads run beside the frame on a core of their own, as on any device.
UNPINNED_BENCHES = build/bench/bench_selfplay
bench: build
	@for b in build/bench/bench_*; do \
		pin="taskset -c 0"; case " $(UNPINNED_BENCHES) " in *" $$b "*) pin=;; esac; \
		$$pin "$$b" --bench-lines || exit 1; \
	done

SANITIZERS = ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp

# A thousand self-played levels: the memory figure on the release build, then the same levels
# under the sanitizers. Takes well over an hour; outside CI.
soak: build sanitize-build
	./build/tests/soak_selfplay
	$(SANITIZERS) ./build-asan/tests/soak_selfplay

sanitize-build:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DTOYEGGS_SANITIZE=ON -DTOYEGGS_WERROR=$(WERROR)
	cmake --build build-asan -j $(JOBS)

# Unit tests under address and undefined-behaviour sanitizers, at -O1.
sanitize-test: sanitize-build
	$(SANITIZERS) ctest --test-dir build-asan -j $(JOBS) --output-on-failure --timeout 600 -LE e2e

clean:
	rm -rf build build-asan
