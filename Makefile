# The two commands users meet: `make demo` and `make test`. Each first installs what is missing.
.PHONY: all deps build demo test golden bench clean

JOBS ?= $(shell nproc 2>/dev/null || echo 2)

all: build

deps:
	@tools/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# The demo title headless through its tour: screenshots and events.jsonl in ./korivan-out/.
demo: build
	build/bin/korivan-player

test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

# The demo tour's expected screenshots and event log (tests/golden/), which make test checks the
# player against: regenerated after a change meant to alter what the tour shows or logs.
golden: build
	tools/regenerate-golden build/bin/korivan-player

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	@set -e; for b in build/bench/bin/*_bench; do [ -x "$$b" ] || continue; "$$b"; done
	build/bin/korivan-bench

clean:
	rm -rf build
