#!/usr/bin/env bash
# Builds and installs the library without any test dependency, then builds and runs a small
# consumer against the installed package, once through CMake and once through pkg-config.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S . -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/build" -j "$(nproc)" >/dev/null
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null

cmake -S tests/consumer -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
LD_LIBRARY_PATH="$work/prefix/lib" "$work/consumer/consumer"

libdir=$(find "$work/prefix" -name quoin.pc -printf '%h\n' | head -n 1)
PKG_CONFIG_PATH="$libdir" c++ tests/consumer/main.cpp -o "$work/consumer-pc" \
  $(PKG_CONFIG_PATH="$libdir" pkg-config --cflags --libs quoin)
LD_LIBRARY_PATH="$(dirname "$libdir")" "$work/consumer-pc"
echo "installed package: found by CMake and by pkg-config"
