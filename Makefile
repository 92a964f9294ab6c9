# SPDX-License-Identifier: MIT
# Entry points: `make run` opens the program, `make test` runs every test headless, `make package`
# builds the Debian package. Each installs whatever Debian packages the machine lacks first.
WERROR ?= OFF

.PHONY: all deps build run test build-sanitize test-sanitize bench package clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default -DZEVOVOD_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset default

run: build
	./build/app/zevovod

test: build
	ctest --preset default

build-sanitize: deps
	@cmake --preset sanitize -DZEVOVOD_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset sanitize

test-sanitize: build-sanitize
	ctest --preset sanitize

bench: build
	@bench/run

# The program alone (no tests, no benchmarks), packaged in build-package/.
package:
	@scripts/install-deps build
	@cmake --preset package -DZEVOVOD_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset package

clean:
	rm -rf build build-sanitize build-package
