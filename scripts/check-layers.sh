#!/usr/bin/env bash
# Fails when a public header or a source of one layer includes a layer it does not stand on.
# Each layer stands on the one named beside it below and, through it, on everything that one
# stands on; platform stands on the standard library alone.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A stands_on=(
  [platform]='' [foundation]=platform [planar]=foundation [index]=planar [region]=index
  [calc]=planar [clip]=calc [mesh]=clip [boolean]=mesh [solid]=boolean [section]=calc [message]=planar
)

status=0
for layer in "${!stands_on[@]}"; do
  allowed=" " below=$layer
  while [ -n "$below" ]; do
    allowed+="$below "
    below=${stands_on[$below]}
  done
  # Includes of the form <quoin/LAYER/...> (public) or "LAYER/..." (private), as file:line:layer.
  while IFS=: read -r file line used; do
    [ -n "${stands_on[$used]+set}" ] || continue  # a subfolder of the layer itself, not a layer
    if [[ $allowed != *" $used "* ]]; then
      echo "$file:$line: $layer includes $used"
      status=1
    fi
  done < <(grep -rnE '^\s*#\s*include\s*[<"](quoin/)?[a-z]+/' "include/quoin/$layer" "src/$layer" 2>/dev/null |
           sed -E 's#^([^:]*):([0-9]+):.*[<"](quoin/)?([a-z]+)/.*#\1:\2:\4#')
done
[ "$status" -eq 0 ] && echo "layers: clean"
exit "$status"
