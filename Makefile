# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing,
# configure and build before doing their job.
.PHONY: deps run test bench fuzz clean

# How long `make fuzz` runs each fuzz target; `make test` gives each a short run on its corpus.
FUZZ_SECONDS ?= 600

deps:
	scripts/install-deps

# With ARGS, the command line; without, the windows, or their pictures when there is no display.
run: deps
	cmake --preset release
	cmake --build --preset release --target wrenfold
	@if [ -n "$(ARGS)" ]; then build/release/src/app/wrenfold $(ARGS); \
	elif [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then build/release/src/app/wrenfold; \
	else build/release/src/app/wrenfold screenshot build/screenshots; fi

test: deps
	scripts/check-layers
	scripts/check-format
	cmake --preset debug -DWRENFOLD_WERROR=ON
	cmake --build --preset debug
	ctest --preset debug
	cmake --preset tsan
	cmake --build --preset tsan
	ctest --preset tsan
	$(MAKE) fuzz FUZZ_SECONDS=10
	cmake --preset release
	cmake --build --preset release

bench: deps
	cmake --preset release
	cmake --build --preset release
	python3 bench/figures.py build/release

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	scripts/run-fuzzers $(FUZZ_SECONDS)

clean:
	rm -rf build
