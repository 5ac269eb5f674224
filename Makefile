# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing,
# configure and build before doing their job.
.PHONY: deps run test bench clean

deps:
	scripts/install-deps

run: deps
	cmake --preset release
	cmake --build --preset release --target wrenfold
	build/release/src/app/wrenfold $(ARGS)

test: deps
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug

bench: deps
	cmake --preset release
	cmake --build --preset release
	build/release/bench/wrenfold_bench

clean:
	rm -rf build
