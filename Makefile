# A thin front for the CMake presets. JOBS limits the parallel work; ARGS goes to the program run.
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench test-sanitized fuzz format check-format tidy clean

run: setup
	@$(MAKE) --no-print-directory build
	scripts/run $(ARGS)

test: setup
	@$(MAKE) --no-print-directory build
	ctest --preset release -j $(JOBS) $(ARGS)

build: build/build.ninja
	cmake --build --preset release -j $(JOBS)

setup:
	@scripts/install-packages

bench: build
	build/bin/plotmere-bench $(ARGS)

# The sanitized build borrows the assets of the release build.
test-sanitized: build
	cmake --preset sanitized
	cmake --build --preset sanitized -j $(JOBS)
	ctest --preset sanitized -j $(JOBS) $(ARGS)

# The fuzzing targets, built by Clang, each run for a few seconds from its seeds. They borrow the assets too.
fuzz: build
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz -j $(JOBS) $(ARGS)

format:
	scripts/format

check-format:
	scripts/format --check

# clang-tidy needs only the compile commands of a configured release build.
tidy: setup build/build.ninja
	JOBS=$(JOBS) scripts/tidy

clean:
	rm -rf build

build/build.ninja:
	cmake --preset release
