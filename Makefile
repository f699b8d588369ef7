# make run        install what is missing, build the program, start Kelvano
# make test       install what is missing, build, run every test through ctest
# make bench      install what is missing, build, run the benchmarks
# make install    install what the program needs to run, build it alone and install it into PREFIX
#                 (DESTDIR for a staging folder)
# make uninstall  remove what make install put in place
# make deb        build the Debian package kelvano_<version>_<arch>.deb here, and check it with lintian
# make screenshots  pictures of the main window under Xvfb, in screenshots/out/ (the solved one also in docs/)
# make test-sanitize  build in build-sanitize with AddressSanitizer and UBSan, run every test there
# make fuzz       build the fuzz targets with clang in build-fuzz, run each FUZZ_SECONDS (60)
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

# The Debian 12 packages each target needs: the program's build and what it
# needs to run, then what the tests and benchmarks, the screenshots, fuzzing
# and the package build add (`make deb` then installs the build dependencies
# debian/control names).
BUILD_PACKAGES := cmake make g++ pkgconf qt6-base-dev libgmp-dev zlib1g-dev
RUN_PACKAGES := $(BUILD_PACKAGES) qt6-qpa-plugins fonts-wine fonts-yanone-kaffeesatz xdg-utils \
                qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra
TEST_PACKAGES := $(RUN_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev locales \
                 appstream desktop-file-utils man-db python3 time xvfb xauth qt6-gtk-platformtheme \
                 dbus at-spi2-core python3-pyatspi \
                 texlive-latex-base texlive-latex-recommended texlive-lang-cyrillic cm-super \
                 poppler-utils libreoffice-writer-nogui libreoffice-math-nogui chromium
SCREENSHOT_PACKAGES := $(TEST_PACKAGES)
FUZZ_PACKAGES := cmake make clang-14 libclang-rt-14-dev
DEB_PACKAGES := dpkg-dev debhelper fakeroot lintian devscripts

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# $(call install-missing,packages): installs those of the packages that are
# not installed yet, and nothing else.
define install-missing
@missing=$$(for p in $(1); do \
    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; \
  done); \
if [ -n "$$missing" ]; then \
  echo "Installing:" $$missing; \
  $(SUDO) apt-get update -q && \
  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
fi
endef

# $(call configure,ON|OFF): the build folder, with or without the tests and
# benchmarks. Switching it back and forth keeps what was compiled.
define configure
cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DBUILD_TESTING=$(1)
endef

.PHONY: all build run test test-sanitize fuzz bench screenshots install uninstall deb clean

all: build

build:
	$(call install-missing,$(TEST_PACKAGES))
	$(call configure,ON)
	cmake --build $(BUILD) -j $(JOBS)

run:
	$(call install-missing,$(RUN_PACKAGES))
	$(call configure,OFF)
	cmake --build $(BUILD) -j $(JOBS)
	$(BUILD)/product/Kelvano

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Leaks inside system libraries are suppressed by tools/lsan.supp; any UBSan
# finding stops the test.
SANITIZE_BUILD ?= build-sanitize
test-sanitize:
	$(call install-missing,$(TEST_PACKAGES))
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVANO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	$(call install-missing,$(FUZZ_PACKAGES))
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	$(call install-missing,time valgrind)
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/run-benchmarks
	bench/mainwindow/startup.sh $(BUILD)
	bench/mainwindow/startup-instructions.sh $(BUILD)
	bench/mainwindow/long-text-editing.sh $(BUILD)
	bench/companion/worked-keys.sh $(BUILD)

# make install [DESTDIR=/staging] [PREFIX=/usr/local]: the program, its
# companion and resources alone, no tests.
install:
	$(call install-missing,$(RUN_PACKAGES))
	$(call configure,OFF)
	cmake --build $(BUILD) -j $(JOBS)
	DESTDIR=$(DESTDIR) cmake --install $(BUILD)

# Removes every file listed in $(BUILD)/install_manifest.txt (the kelvano link
# too) and the emptied <prefix>/lib/kelvano.
uninstall:
	DESTDIR=$(DESTDIR) cmake -DKELVANO_BUILD=$(BUILD) -P packaging/uninstall.cmake

# The package is built by debian/rules with CMake alone, tests included, and
# dpkg-buildpackage writes it to the parent folder; it is moved here.
deb:
	$(call install-missing,$(DEB_PACKAGES))
	dpkg-checkbuilddeps || { $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get build-dep -y -q --no-install-recommends ./; }
	dpkg-buildpackage -us -uc -b -j$(JOBS)
	version=$$(dpkg-parsechangelog -S Version)_$$(dpkg --print-architecture) && \
	mv ../kelvano_$$version.deb ../kelvano_$$version.buildinfo ../kelvano_$$version.changes . && \
	{ [ ! -e ../kelvano-dbgsym_$$version.deb ] || mv ../kelvano-dbgsym_$$version.deb .; } && \
	lintian --info kelvano_$$version.changes

screenshots:
	$(call install-missing,$(SCREENSHOT_PACKAGES))
	$(call configure,ON)
	cmake --build $(BUILD) --target kelvano_screenshots -j $(JOBS)
	tools/take-screenshots.sh $(BUILD) screenshots/out
	cp screenshots/out/solved.png docs/kelvano-solved.png

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
