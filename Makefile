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

# Fuzz targets under clang with the address and undefined-behaviour checks: FUZZ_SECONDS each,
# at most FUZZ_INPUT_SECONDS per input. The corpora grow in build/fuzz/corpus/ from seeds that
# a program writes; crashing, leaking and slow inputs land in build/fuzz/artifacts/.
FUZZ_SECONDS ?= 20
FUZZ_INPUT_SECONDS ?= 10
FUZZ_DIR = build/fuzz
FUZZ_RUN = -max_total_time=$(FUZZ_SECONDS) -timeout=$(FUZZ_INPUT_SECONDS) -print_final_stats=1
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	$(FUZZ_DIR)/fuzz/quoin_fuzz_seeds $(FUZZ_DIR)/corpus/message $(FUZZ_DIR)/corpus/solid
	mkdir -p $(FUZZ_DIR)/artifacts
	$(FUZZ_DIR)/fuzz/quoin_fuzz_message $(FUZZ_RUN) -max_len=1024 \
	  -artifact_prefix=$(FUZZ_DIR)/artifacts/message- $(FUZZ_DIR)/corpus/message
	$(FUZZ_DIR)/fuzz/quoin_fuzz_solid $(FUZZ_RUN) -max_len=480 \
	  -artifact_prefix=$(FUZZ_DIR)/artifacts/solid- $(FUZZ_DIR)/corpus/solid

# Static analysis (.clang-tidy) over the library's sources and tests; any finding fails, and so
# does a file whose analysis takes longer than TIDY_FILE_SECONDS.
TIDY_FILE_SECONDS ?= 300
tidy: deps
	cmake --preset release
	TIDY_FILE_SECONDS=$(TIDY_FILE_SECONDS) run-clang-tidy-16 -p build/release -j $(JOBS) -quiet \
	  -use-color=0 -clang-tidy-binary '$(CURDIR)/scripts/tidy-file.sh' '$(CURDIR)/(src|tests)/'
