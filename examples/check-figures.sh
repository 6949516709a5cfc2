#!/bin/sh
# Runs the take-off (its program is the first argument, the drawing goes to the second) and
# compares every figure it prints with the value worked out by hand. Figures are printed with four
# decimals, so a figure passes when it is the hand value rounded: within half of the last digit.
# With a third argument, the README, its listing of the output must be what the take-off printed.
set -eu
printed=$("$1" "$2")
printf '%s\n' "$printed"
printf '%s\n' "$printed" | awk '
function asin(x) { return atan2(x, sqrt(1 - x * x)) }
# The hall: the part of the disc of radius r about (5000, 3000) with |y - 3000| <= h, less the strip
# of width `strip` along the partition: the integral of sqrt(r^2 - t^2) - strip over |t| <= h.
function hall(r, h, strip) { return h * sqrt(r * r - h * h) + r * r * asin(h / r) - strip * 2 * h }
function check(what, got, want) {
  ++checked
  if (got == "" || got - want > 0.00005 || want - got > 0.00005) {
    printf "%s: printed %s, worked out %.6f\n", what, got, want
    failed = 1
  }
}
function same(what, got, want) {
  ++checked
  if (got != want) { printf "%s: printed \"%s\", worked out \"%s\"\n", what, got, want; failed = 1 }
}
BEGIN { pi = atan2(0, -1) }
/^Floor / { same("rooms found", $7, "3") }
# Office and Store: 5000 x 3000 on the wall lines, 4800 x 2800 inside the walls, less the
# 100 x 100 corner of C2; no arcs.
/^(Office|Store) / {
  check($1 " gross", $2, 15); check($1 " clear", $3, 13.44); check($1 " net", $4, 13.43)
  same($1 " arcs", $5, "0")
}
# Hall: net less C2 (100 x 400 of it) and C1 (pi 200^2); the offset east wall is one arc and C1
# two half circles.
/^Hall / {
  check("Hall gross", $2, hall(5000, 3000, 0) / 1e6)
  check("Hall clear", $3, hall(4900, 2900, 100) / 1e6)
  check("Hall net", $4, (hall(4900, 2900, 100) - 100 * 400 - pi * 200 * 200) / 1e6)
  same("Hall arcs", $5, "3")
}
/^gross floor/ { check("gross floor", $(NF - 1), (2 * 15e6 + hall(5000, 3000, 0)) / 1e6) }
# B1: 300 x 600 x 3000 on each side of the cut; its west face 6000 x 600 less C2 (400 x 600).
/^B1 south span/ { check("B1 south span", $(NF - 1), 300 * 600 * 3000 / 1e9) }
/^B1 north span/ { check("B1 north span", $(NF - 1), 300 * 600 * 3000 / 1e9) }
/^B1 west face/ { same("B1 formwork pieces", $4, "2"); check("B1 formwork", $(NF - 1), (6000 - 400) * 600 / 1e6) }
/^C1:/ { same("C1 section", $0, "C1: circle, diameter 400, centre (7000, 3000)") }
/^C2:/ { same("C2 section", $0, "C2: rectangle 400 x 400, centre (5000, 3000)") }
END {
  if (checked != 20) { printf "%d figures checked of 20: some line is missing\n", checked; failed = 1 }
  exit failed
}'

if [ $# -ge 3 ]; then
  shown=$(sed -n '/^<!-- example-output -->$/,/^<!-- \/example-output -->$/p' "$3" | sed '1,2d' | sed '$d' | sed '$d')
  ran=$(printf '%s\n' "$printed" | sed -n '/^room m2/,/^C2:/p')
  if [ "$shown" != "$ran" ]; then
    echo "the README's listing differs from what the take-off printed:"
    printf '%s\n' "$shown" >"$2.readme"
    printf '%s\n' "$ran" | diff "$2.readme" - || true
    exit 1
  fi
fi
