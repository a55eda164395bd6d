# The two commands of the README. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

.PHONY: run test build bench setup

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/velumarc

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELUMARC_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bin/velumarc_bench
	$(BUILD)/bin/velumarc_merge_bench
	@dir=$$(mktemp -d) && \
	  $(BUILD)/bin/measure_inspect make $$dir/plain.pdf 2000 && \
	  $(BUILD)/bin/measure_inspect inspect $$dir/plain.pdf && \
	  $(BUILD)/bin/measure_inspect make $$dir/locked.pdf 2000 secret && \
	  $(BUILD)/bin/measure_inspect inspect $$dir/locked.pdf secret; \
	  status=$$?; rm -rf $$dir; exit $$status
