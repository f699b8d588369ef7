# make run    install what is missing, build, start Kelvano
# make test   install what is missing, build, run every test through ctest
# make bench  install what is missing, build, run the benchmarks
# make install  install into the prefix (DESTDIR for a staging folder)
# make screenshots  pictures of the main window under Xvfb, in screenshots/out/
# make test-sanitize  build in build-sanitize with AddressSanitizer and UBSan, run every test there
# make fuzz   build the fuzz targets with clang in build-fuzz, run each FUZZ_SECONDS (60)
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

# Debian 12 packages the build, the tests and the benchmarks need.
PACKAGES := cmake make g++ pkg-config qt6-base-dev libgtest-dev libgmock-dev \
            libbenchmark-dev libgmp-dev locales fonts-wine fonts-yanone-kaffeesatz \
            xvfb xauth appstream desktop-file-utils time clang-14 libclang-rt-14-dev python3 \
            qt6-translations-l10n

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test test-sanitize fuzz bench screenshots install clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/product/Kelvano

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Leaks inside system libraries are suppressed by tools/lsan.supp; any UBSan
# finding stops the test.
SANITIZE_BUILD ?= build-sanitize
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVANO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/run-benchmarks
	bench/mainwindow/startup.sh $(BUILD)

# make install [DESTDIR=/staging] [PREFIX=/usr/local]
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD)

screenshots: build
	cmake --build $(BUILD) --target kelvano_screenshots -j $(JOBS)
	tools/take-screenshots.sh $(BUILD) screenshots/out

clean:
	rm -rf $(BUILD)
