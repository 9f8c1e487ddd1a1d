# A thin wrapper over CMake, so that a newcomer needs no CMake flags.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CTEST = ctest --output-on-failure --timeout 600 -j$(JOBS)

.PHONY: all deps configure build run test test-sanitize pictures bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/kinematics-quiz

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen $(CTEST)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUIZ_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen $(CTEST)

# Regenerates the committed question pictures in assets/.
pictures: build
	cmake --build $(BUILD) --target pictures -j$(JOBS)

bench: build
	cmake --build $(BUILD) --target bench -j$(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
