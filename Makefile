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

# The worked example: a take-off of one floor, printed and drawn to build/release/examples/.
example: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Benchmarks against the reference engine, in a release build of their own.
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)

# Fuzz targets under clang; FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 20
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Static analysis (.clang-tidy) over the library's sources and tests; any finding fails.
tidy: deps
	cmake --preset release
	run-clang-tidy-16 -p build/release -j $(JOBS) -quiet -use-color=0 '$(CURDIR)/(src|tests)/'
