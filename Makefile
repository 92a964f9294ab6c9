# Entry points: `make run` opens the program, `make test` runs every test headless.
# Both install whatever Debian packages the machine lacks first.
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

package: build
	@cmake --build --preset default --target package

clean:
	rm -rf build build-sanitize
