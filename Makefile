# make run    install what is missing, build, start Kelvano
# make test   install what is missing, build, run every test through ctest
# make bench  install what is missing, build, run the benchmarks
# make install  install into the prefix (DESTDIR for a staging folder)
# make screenshots  pictures of the main window under Xvfb, in screenshots/out/
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

# Debian 12 packages the build, the tests and the benchmarks need.
PACKAGES := cmake make g++ pkg-config qt6-base-dev libgtest-dev libgmock-dev \
            libbenchmark-dev libgmp-dev locales fonts-wine fonts-yanone-kaffeesatz \
            xvfb xauth appstream desktop-file-utils time

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test bench screenshots install clean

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
