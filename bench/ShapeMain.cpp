// Runs the shape, solid and message benchmarks, then sets the registered pairs of runs against
// each other: our time over the peer's, or over our own on the smaller input.
#include "Comparisons.h"

int main(int argc, char** argv) {
  return quoin::bench::RunAndCompare(argc, argv);
}
