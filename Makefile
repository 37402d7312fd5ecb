# A thin front for the CMake presets. Every job first installs what it needs and is missing.

ARGS ?=
SOURCES = $(shell find src tests benchmarks tools -name '*.cpp' -o -name '*.h')

.PHONY: run build test test-whole test-web monkey bench bench-web balance gallery web art format check-format setup clean

run: setup
	cmake --preset release
	cmake --build --preset release --target quenvarrith
	build/release/quenvarrith $(ARGS)

build: setup
	cmake --preset release
	cmake --build --preset release

test: check-format build
	ctest --preset release
	$(MAKE) test-whole
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize
	$(MAKE) test-web

# Each release test program once more in one process, shuffled; SEED picks another order: make test-whole SEED=7
test-whole: build
	tools/whole_runs.sh build/release $(SEED)

# The browser test plays against a server from the desktop build.
test-web: build web
	ctest --preset web

# The long random walk through the game, under the sanitizers. A seed replays one: make monkey SEED=7
MONKEY_STEPS ?= 50000
monkey: setup
	cmake --preset sanitize
	cmake --build --preset sanitize --target client_tests
	QUENVARRITH_MONKEY_STEPS=$(MONKEY_STEPS) $(if $(SEED),QUENVARRITH_MONKEY_SEED=$(SEED)) \
		ctest --preset sanitize -R '^Monkey\.' --timeout 3600 --verbose

bench: build
	for program in build/release/*_bench; do SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null $$program $(ARGS) || exit; done

gallery: build
	rm -rf build/gallery
	QUENVARRITH_GALLERY=$(CURDIR)/build/gallery ctest --preset release -R '^Gallery\.'

web: setup
	@tools/setup.sh web
	cmake --preset web
	cmake --build --preset web

# A new player's first visit to the web page on throttled lines, timed in headless Chromium; with BEFORE, the site
# folder of an older build, measured side by side with this one: make bench-web BEFORE=../before/build/web RUNS=5
bench-web: build web
	NODE_PATH=$(CURDIR)/build/wasm/node_modules node tools/web_benchmark.js $(or $(RUNS),5) build/release/site_server \
		$(if $(BEFORE),before=$(BEFORE)) after=build/web

balance: setup
	cmake --preset release
	cmake --build --preset release --target balance_report
	build/release/balance_report resources/Data $(ARGS)

# Debian's Python, which is the one that sees Debian's packages.
art:
	@tools/setup.sh art
	for script in art/*/bake.py; do /usr/bin/python3 $$script || exit; done

format: setup
	clang-format -i $(SOURCES)

check-format: setup
	@clang-format --dry-run --Werror $(SOURCES)

setup:
	@tools/setup.sh build

clean:
	rm -rf build
