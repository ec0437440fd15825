# Set-up-and-go targets. See README.md.
BUILD_DIR   ?= build
ASAN_DIR    ?= build-asan
BENCH_DIR   ?= build-bench
BENCH_GUI_DIR ?= build-bench-gui
FUZZ_DIR    ?= build-fuzz
TSAN_DIR    ?= build-tsan
LEAN_DIR    ?= build-lean
JOBS        ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 120
# Every configure step goes through ccache when it is installed (deps installs it).
LAUNCHER = $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: run test build deps install-check asan-test bench bench-build fuzz fuzz-build \
	fuzz-smoke tsan-solver lean-build page-pictures-check regen-page-pictures ci-extras clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(LAUNCHER) $(CMAKE_FLAGS)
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
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEKA_SANITIZE=ON $(LAUNCHER) \
	    $(CMAKE_FLAGS)
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j $(JOBS)

# The benchmarks are built (bench-build, which CI runs) and then run.
bench: bench-build
	@for b in $(BENCH_DIR)/bin/bench_*; do echo "== $$b"; $$b; done
	@echo "== $(BENCH_GUI_DIR)/bin/bench_play"; QT_QPA_PLATFORM=offscreen $(BENCH_GUI_DIR)/bin/bench_play

bench-build:
	@./scripts/install-deps.sh libbenchmark-dev
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEKA_BENCH=ON -DZEKA_GUI=OFF \
	    -DBUILD_TESTING=OFF $(LAUNCHER) $(CMAKE_FLAGS)
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@# The play window's animation needs the GUI: a second tree, building only that bench.
	cmake -S . -B $(BENCH_GUI_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEKA_BENCH=ON -DZEKA_GUI=ON \
	    $(LAUNCHER) $(CMAKE_FLAGS)
	cmake --build $(BENCH_GUI_DIR) -j $(JOBS) --target bench_play

# libFuzzer targets for the binary readers (clang): fuzz runs each for FUZZ_SECONDS on its
# corpus; fuzz-smoke (CI) runs each briefly.
fuzz: fuzz-build
	@for f in $(FUZZ_DIR)/bin/fuzz_*; do echo "== $$f ($(FUZZ_SECONDS) s)"; \
	    mkdir -p $(FUZZ_DIR)/corpus/$$(basename $$f); \
	    $$f -max_total_time=$(FUZZ_SECONDS) $(FUZZ_DIR)/corpus/$$(basename $$f) || exit 1; done

fuzz-build:
	@./scripts/install-deps.sh clang libclang-rt-14-dev
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEKA_FUZZ=ON \
	    -DZEKA_GUI=OFF -DBUILD_TESTING=OFF $(LAUNCHER) $(CMAKE_FLAGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers

fuzz-smoke:
	$(MAKE) fuzz FUZZ_SECONDS=20

# The solver's plain C++ tests (its worker threads) under ThreadSanitizer.
tsan-solver: deps
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEKA_TSAN=ON -DZEKA_GUI=OFF \
	    $(LAUNCHER) $(CMAKE_FLAGS)
	cmake --build $(TSAN_DIR) -j $(JOBS) --target solver_tests
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 $(TSAN_DIR)/bin/solver_tests

# zeka-cli and the plain C++ libraries and tests without any Qt package: Qt is hidden from
# CMake, and no compile command may name a Qt include folder.
lean-build: deps
	cmake -S . -B $(LEAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEKA_GUI=OFF \
	    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON $(LAUNCHER) $(CMAKE_FLAGS)
	cmake --build $(LEAN_DIR) -j $(JOBS)
	@if grep -qi 'qt6\|qtcore\|qtwidgets' $(LEAN_DIR)/compile_commands.json; then \
	    echo "lean-build: a compile command names Qt"; exit 1; fi
	@if ldd $(LEAN_DIR)/bin/zeka-cli | grep -qi qt; then echo "lean-build: zeka-cli links Qt"; exit 1; fi
	$(LEAN_DIR)/bin/zeka-cli --version

# The page pictures' PNG bytes are generated data (src/export/pictures/pagepictures_data.cpp);
# regen-page-pictures writes them again from the pixel art, page-pictures-check (CI) fails
# when the committed file is not what the tool makes.
regen-page-pictures: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(LAUNCHER) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target regen-page-pictures

page-pictures-check: regen-page-pictures
	git diff --exit-code -- src/export/pictures/pagepictures_data.cpp

# What CI builds besides the tests it runs: the bench, the fuzz targets (run briefly), the
# solver under ThreadSanitizer, the build without Qt, the page pictures. The developer tools
# are built by CI's `make test` (-DZEKA_DEV_TOOLS=ON).
ci-extras: bench-build fuzz-smoke tsan-solver lean-build page-pictures-check

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(BENCH_DIR) $(BENCH_GUI_DIR) $(FUZZ_DIR) $(TSAN_DIR) $(LEAN_DIR)
