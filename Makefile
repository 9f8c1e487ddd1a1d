# A thin wrapper over CMake, so that a newcomer needs no CMake flags.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CTEST = ctest --output-on-failure --timeout 600 -j$(JOBS)
# Runs the suites of the build tree $(1), then names any suite that skipped itself and why; a skip
# leaves the run green here (.ci/run is the one that fails on it), a failure does not.
run_suites = QT_QPA_PLATFORM=offscreen $(CTEST) --test-dir $(1); status=$$?; scripts/skipped-suites $(1) || true; exit $$status

.PHONY: all run run-build test test-build test-sanitize pictures bench clean

all: run-build

# Running the quiz needs neither the tests' packages nor their build.
run-build:
	@scripts/install-deps run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZ_TESTS=OFF
	cmake --build $(BUILD) --target kinematics-quiz -j$(JOBS)

run: run-build
	./$(BUILD)/kinematics-quiz

test-build:
	@scripts/install-deps test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZ_TESTS=ON
	cmake --build $(BUILD) -j$(JOBS)

test: test-build
	$(call run_suites,$(BUILD))

test-sanitize:
	@scripts/install-deps test
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUIZ_SANITIZE=ON -DQUIZ_TESTS=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	$(call run_suites,$(SANITIZE_BUILD))

# Regenerates the committed question pictures in assets/.
pictures: test-build
	cmake --build $(BUILD) --target pictures -j$(JOBS)

bench: test-build
	cmake --build $(BUILD) --target bench -j$(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
