# `make run` plays the game, `make test` runs the whole suite in both builds. Each does the set-up
# it needs on a fresh machine first.
JOBS ?= $(shell nproc)
DATA_DIR ?= $(CURDIR)/data
PREFIX ?= $(HOME)/.local

.PHONY: run test deps build build-asan configure configure-asan bench format install icons

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default > /dev/null

configure-asan: deps
	@cmake --preset asan > /dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

build-asan: configure-asan
	@cmake --build --preset asan -j $(JOBS)

run: build
	@build/default/app/game/fishing --data-dir "$(DATA_DIR)"

test: build build-asan
	ctest --preset default -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	@scripts/run-benchmarks

# The programs under PREFIX/bin, their content under PREFIX/share/fishing.
install: build
	@cmake --install build/default --prefix "$(PREFIX)"

icons: build
	@scripts/bake-icons

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
