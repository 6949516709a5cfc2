#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking Quoin need,
# skipping those already present. Uses sudo only when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache clang-format
  clang-tidy-16                    # the first that parses std::source_location with this standard library
  libpolyclipping-dev              # the polygon clipping engine behind the booleans
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libgeos-dev                      # independent reference for tests and benchmarks only
  clang-16 libclang-rt-16-dev      # the fuzz targets: libFuzzer with the address and undefined-behaviour
                                   # checks (clang 14 cannot read the C++20 library headers the code uses)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
