# Set-up-and-go targets. See README.md.
BUILD_DIR   ?= build
ASAN_DIR    ?= build-asan
BENCH_DIR   ?= build-bench
BENCH_GUI_DIR ?= build-bench-gui
FUZZ_DIR    ?= build-fuzz
JOBS        ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 120

.PHONY: run test build deps install-check asan-test bench fuzz clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/zeka

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Installs into a staging folder and validates what a package would ship: the desktop
# entry, the AppStream metainfo (also composed into a catalogue), the MIME type, the
# manual pages and the programs' --version.
STAGE_DIR ?= $(BUILD_DIR)/stage
install-check: build
	rm -rf $(STAGE_DIR)
	DESTDIR=$(CURDIR)/$(STAGE_DIR) cmake --install $(BUILD_DIR) --prefix /usr
	./scripts/check-install.sh $(STAGE_DIR)

asan-test: deps
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEKA_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j $(JOBS)

bench:
	@./scripts/install-deps.sh libbenchmark-dev
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEKA_BENCH=ON -DZEKA_GUI=OFF \
	    -DBUILD_TESTING=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@# The play window's animation needs the GUI: a second tree, building only that bench.
	cmake -S . -B $(BENCH_GUI_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEKA_BENCH=ON -DZEKA_GUI=ON
	cmake --build $(BENCH_GUI_DIR) -j $(JOBS) --target bench_play
	@for b in $(BENCH_DIR)/bin/bench_*; do echo "== $$b"; $$b; done
	@echo "== $(BENCH_GUI_DIR)/bin/bench_play"; QT_QPA_PLATFORM=offscreen $(BENCH_GUI_DIR)/bin/bench_play

fuzz:
	@./scripts/install-deps.sh clang libclang-rt-14-dev
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEKA_FUZZ=ON -DZEKA_GUI=OFF \
	    -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@for f in $(FUZZ_DIR)/bin/fuzz_*; do echo "== $$f ($(FUZZ_SECONDS) s)"; \
	    mkdir -p $(FUZZ_DIR)/corpus/$$(basename $$f); \
	    $$f -max_total_time=$(FUZZ_SECONDS) $(FUZZ_DIR)/corpus/$$(basename $$f) || exit 1; done

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(BENCH_DIR) $(BENCH_GUI_DIR) $(FUZZ_DIR)
