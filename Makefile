# The two front doors: `make run` and `make test`. Each installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
# Our own builds treat warnings as errors; a plain cmake build does not.
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALOZON_WERROR=ON

.PHONY: all deps configure build test run assets snapshot format format-check clean bench sanitize fuzz package

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/app/ΚΑΛΟΖΩΝ

# Draws the pictures anew into assets/ (they are committed; the build only embeds them).
assets: configure
	cmake --build $(BUILD) --target assets

# Builds the Debian package $(BUILD)/kalozon_<version>_<architecture>.deb (see packaging/).
package: configure
	cmake --build $(BUILD) --target package -j $(JOBS)

# Renders every screen into $(BUILD)/snapshots.
snapshot: configure
	cmake --build $(BUILD) --target snapshot -j $(JOBS)
	mkdir -p $(BUILD)/snapshots
	QT_QPA_PLATFORM=offscreen:configfile=tests/screens/desktop_1280x1024.json \
		$(BUILD)/tools/snapshot $(BUILD)/snapshots

# The whole suite again under the address, leak and undefined-behaviour sanitizers, in
# build-sanitize/. Flags, sanitizer options and the leak suppressions are in CMakePresets.json.
SANITIZE_CMAKE_FLAGS ?=
sanitize: deps
	cmake --preset sanitize $(SANITIZE_CMAKE_FLAGS)
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each, built with clang in build-fuzz/ (fuzz/run says
# where new inputs and crashes go; the committed seeds are never changed).
FUZZ_SECONDS ?= 60
FUZZ_CMAKE_FLAGS ?=
fuzz: deps
	cmake --preset fuzz $(FUZZ_CMAKE_FLAGS)
	cmake --build --preset fuzz -j $(JOBS)
	fuzz/run build-fuzz $(FUZZ_SECONDS)

# Start-up, memory and screen figures beside a bare Qt window, in a Release build of its own,
# printed as one table (needs no display: it starts its own X server).
BENCH_BUILD ?= build-benchmarks
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKALOZON_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target start_program start_bare start_text tour_program screens_bench
	bench/run.py $(BENCH_BUILD)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Fails when any tracked file is not formatted as the root .clang-format says.
format-check: format
	git diff --exit-code -- $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)
