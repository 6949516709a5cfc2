# Entry points: `make test` on a fresh Debian 12 machine installs what is missing,
# builds the library and runs its test suite.
JOBS ?= $(shell nproc)

.PHONY: deps test sanitize install-check format format-check clean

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
