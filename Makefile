# The two front doors: `make run` and `make test`. Each installs what is missing first.
# Build settings live in CMakePresets.json; the targets here only call the presets.
JOBS ?= $(shell nproc)

.PHONY: all build test run assets snapshot format format-check clean bench sanitize fuzz package \
	fresh-machine

all: build

# The program alone: what running it needs, built without the tests in a folder of its own
# (build-run/), so the test build in build/ stays as it was.
run:
	scripts/install-deps run
	cmake --preset run
	cmake --build --preset run -j $(JOBS)
	build-run/app/ΚΑΛΟΖΩΝ

build:
	scripts/install-deps test
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Every test, headless. `ctest --preset default -L gui` (or -LE slow, …) picks a group.
test: build
	ctest --preset default -j $(JOBS)

# Draws the pictures anew into assets/ (they are committed; the build only embeds them).
assets:
	scripts/install-deps dev
	cmake --preset default
	cmake --build --preset default --target assets

# Builds the Debian package build/kalozon_<version>_<architecture>.deb (see packaging/).
package: build
	cmake --build --preset default --target package -j $(JOBS)

# Renders every screen into build/snapshots.
snapshot: build
	cmake --build --preset default --target snapshot -j $(JOBS)
	mkdir -p build/snapshots
	QT_QPA_PLATFORM=offscreen:configfile=tests/screens/desktop_1280x1024.json \
		build/tools/snapshot build/snapshots

# The suite again under the address, leak and undefined-behaviour sanitizers, in
# build-sanitize/ (preset sanitize: flags, sanitizer options and leak suppressions).
sanitize:
	scripts/install-deps dev
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each, built with clang in build-fuzz/ (fuzz/run says
# where new inputs and crashes go; the committed seeds are never changed).
FUZZ_SECONDS ?= 60
fuzz:
	scripts/install-deps dev
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	fuzz/run build-fuzz $(FUZZ_SECONDS)

# Start-up, memory and screen figures beside bare Qt windows, in a Release build of its own,
# printed as one table (needs no display: it starts its own X server and Wayland compositor).
bench:
	scripts/install-deps dev
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	bench/run.py build-benchmarks

# make test as a newcomer runs it, on a new Debian 12 root made with debootstrap, with the
# time of each stage (needs root or sudo and Debian's mirror; not part of CI).
fresh-machine:
	scripts/install-deps dev
	scripts/fresh-machine

format:
	scripts/install-deps dev
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Fails, naming each file, when any tracked file is not formatted as .clang-format says;
# changes nothing.
format-check:
	scripts/install-deps dev
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-run build-sanitize build-fuzz build-benchmarks
