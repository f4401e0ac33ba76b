# Helmix: the two set-up commands are `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Most test programs wait on timers, windows and child processes more than they compute, so ctest
# runs more of them at once than there are cores.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 + 2 )))
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
CMAKE_FLAGS ?=

# `make package`: the Debian package build/helmix_<version>_<arch>.deb.
.PHONY: deps configure build run test package check-tsan check-tsan-widgets check-asan check-asan-program check-asan-fuzz fuzz install clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G "$(GENERATOR)" $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -x $(BUILD_DIR)/bin/Helmix ]; then exec $(BUILD_DIR)/bin/Helmix; \
	else echo "The Helmix program is not built yet. Built so far:"; \
	  find $(BUILD_DIR)/lib -name '*.so' 2>/dev/null | xargs -rn1 basename; fi

# A failed test run ends with a short account of why each test failed.
FAILURE_DIGEST = || { $(CURDIR)/scripts/test-failure-digest .; exit 1; }

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(TEST_JOBS) $(FAILURE_DIGEST)

# ThreadSanitizer's options for both runs. Qt, glib and the other system libraries are not built
# with it: ignore_noninstrumented_modules leaves their memory accesses through the C library
# (malloc, free, memcpy) as unseen as their own code, and keeps their pthread synchronisation.
TSAN_OPTIONS_SUITE = halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1 \
  suppressions=$(CURDIR)/tests/support/tsan-suppressions.txt

# The device libraries' tests under ThreadSanitizer (tests labelled "tsan").
check-tsan: deps
	@cmake -S . -B build-tsan -G "$(GENERATOR)" -DHX_SANITIZE=thread -DHX_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-tsan -j $(JOBS) --target hx_tsan_tests
	@cd build-tsan && TSAN_OPTIONS="$(TSAN_OPTIONS_SUITE)" ctest --output-on-failure -j $(TEST_JOBS) -L '^tsan$$' $(FAILURE_DIGEST)

# The threaded tests of the widget kit, the device pages and the windows under ThreadSanitizer
# (label "tsan_widgets"): they build the whole widget stack with it, so CI leaves them out.
check-tsan-widgets: deps
	@cmake -S . -B build-tsan -G "$(GENERATOR)" -DHX_SANITIZE=thread -DHX_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-tsan -j $(JOBS) --target hx_tsan_widget_tests
	@cd build-tsan && TSAN_OPTIONS="$(TSAN_OPTIONS_SUITE)" ctest --output-on-failure -j $(TEST_JOBS) -L '^tsan_widgets$$' $(FAILURE_DIGEST)

# The whole suite under AddressSanitizer and UBSan, leaks included (the fuzz replays with it).
# umockdev-wrapper preloads its library ahead of the ASan runtime, which ASan accepts with
# verify_asan_link_order=0. ASAN_CTEST_ARGS passes ctest options (e.g. -R or -LE umockdev). The
# Debian package's checks stay out: a package of a sanitizer build is no package to check.
ASAN_CTEST_ARGS ?=
check-asan: deps
	@cmake -S . -B build-asan -G "$(GENERATOR)" -DHX_SANITIZE=address -DHX_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1" \
	  LSAN_OPTIONS="suppressions=$(CURDIR)/tests/support/lsan-suppressions.txt" \
	  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" ctest --output-on-failure -j $(TEST_JOBS) -LE '^package$$' $(ASAN_CTEST_ARGS) $(FAILURE_DIGEST)

# The program's tests where teardown and device lifetimes live (the device shell, the firmware
# pages, the device manager; label "asan_program") under AddressSanitizer and UBSan, leaks
# included: only the libraries and test programs they need, which fits the CI budget. These pages
# draw nothing with OpenGL: the screenshots run without Qt's GLX integration, whose Mesa driver
# is unloaded before the leak check and leaves leaks that no suppression can name.
check-asan-program: deps
	@cmake -S . -B build-asan -G "$(GENERATOR)" -DHX_SANITIZE=address -DHX_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS) --target hx_asan_program_tests
	@cd build-asan && QT_XCB_GL_INTEGRATION=none ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1" \
	  LSAN_OPTIONS="suppressions=$(CURDIR)/tests/support/lsan-suppressions.txt" \
	  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" ctest --output-on-failure -j $(TEST_JOBS) -L '^asan_program$$' $(FAILURE_DIGEST)

# The fuzz targets' corpora and saved crash inputs under AddressSanitizer and UBSan: the
# libraries and the replay tests only, which fits the CI budget where the whole suite does not.
check-asan-fuzz: deps
	@cmake -S . -B build-asan -G "$(GENERATOR)" -DHX_SANITIZE=address -DHX_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS) --target hx_fuzz_replays
	@cd build-asan && ASAN_OPTIONS="detect_leaks=1" \
	  LSAN_OPTIONS="suppressions=$(CURDIR)/tests/support/lsan-suppressions.txt" \
	  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" ctest --output-on-failure -j $(TEST_JOBS) -L fuzz $(FAILURE_DIGEST)

# The parsers' libFuzzer programs (clang), each run for FUZZ_SECONDS, FUZZ_JOBS of them at once;
# FUZZ_TARGETS picks some.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
FUZZ_JOBS ?= $(shell nproc)
fuzz: deps
	@cmake -S . -B build-fuzz -G "$(GENERATOR)" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DHX_FUZZ=ON -DHX_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target hx_fuzz_all
	@FUZZ_JOBS=$(FUZZ_JOBS) tests/fuzz/run-fuzz.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

install: build
	@cmake --install $(BUILD_DIR)

package: build
	@cd $(BUILD_DIR) && cpack --config CPackConfig.cmake

clean:
	@rm -rf $(BUILD_DIR) build-tsan build-asan build-fuzz
