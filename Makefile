# SPDX-License-Identifier: MIT
# Shortcuts beside ./run and ./test (which need no make; ./test installs it): the sanitizer build
# and its tests, the benchmarks, the Debian package. Each installs whatever it lacks first.
# ZEVOVOD_WERROR=ON in the environment makes warnings errors.

.PHONY: run test sanitize bench package clean

run:
	@./run

test:
	@./test

sanitize:
	@scripts/install-deps tests
	@scripts/build sanitize
	ctest --preset sanitize

bench:
	@scripts/install-deps tests
	@scripts/build default
	@bench/run

# The program alone (no tests, no benchmarks), packaged in build-package/.
package:
	@scripts/install-deps package
	@scripts/build package

clean:
	rm -rf build build-sanitize build-package
