# Entry points: make play, make test, make bench, make fuzz.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build/asan
GEN = -G Ninja

.PHONY: play test bench fuzz deps build build-test clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Release -DBINGO_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target bingo

play: build
	@scripts/play $(BUILD)/bingo

build-test: deps
	@cmake -S . -B $(TEST_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DBINGO_SANITIZE=ON -DBINGO_BENCH=OFF >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)

test: build-test
	@cd $(TEST_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Release -DBINGO_TESTS=ON -DBINGO_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@scripts/run-benches $(BUILD)

fuzz: deps
	@scripts/run-fuzz

clean:
	rm -rf $(BUILD)
