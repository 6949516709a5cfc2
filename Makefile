# Entry points: `make test` on a fresh Debian 12 machine installs what is missing,
# builds the library and runs its test suite.
JOBS ?= $(shell nproc)

.PHONY: deps test sanitize install-check format format-check clean example bench fuzz tidy

deps:
	@bash scripts/install-deps.sh

test: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

FORMAT_FILES = $(shell git ls-files "*.h" "*.cpp")

format:
	clang-format -i $(FORMAT_FILES)

format-check:
	@clang-format --dry-run --Werror $(FORMAT_FILES) && echo "formatting: clean"

clean:
	rm -rf build

install-check: deps
	bash scripts/check-install.sh

# The worked example: a take-off of one floor, printed, and drawn into SVG.
SVG ?= build/release/examples/takeoff.svg
example: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target quoin-takeoff
	build/release/examples/quoin-takeoff $(SVG)

# Benchmarks against the reference engine, in a release build of their own; every program runs
# BENCH_REPETITIONS times and reports mean, median and spread. Each case reports its own peak
# resident memory (peak_MB) beside the resident size it started from (start_MB).
BENCH_REPETITIONS ?= 5
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	@set -e; for program in build/bench/bench/quoin_bench_*; do \
	  [ -x "$$program" ] || continue; \
	  "$$program" --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_report_aggregates_only=true; \
	done

# Fuzz targets under clang; FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 20
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Static analysis over the library's sources.
tidy: deps
	cmake --preset release
