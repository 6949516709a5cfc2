// Random boxes that touch and nearly touch, the overlap test written out pair by pair, and the
// text that lets a failing case be replayed.
#pragma once

#include <quoin/platform/Types.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace box_cases {

/// {xmin, ymin, xmax, ymax}.
using Box = std::array<double, 4>;

/// low is not above high: they differ by less than 1e-6, or high is greater.
inline bool NotAbove(double low, double high) {
  return std::fabs(low - high) < 1e-6 || high > low;
}

inline bool Overlap(const Box& a, const Box& b) {
  return NotAbove(a[0], b[2]) && NotAbove(b[0], a[2]) && NotAbove(a[1], b[3]) && NotAbove(b[1], a[3]);
}

/// How far coordinates that stand for one grid line stray from it.
enum class Jitter {
  kNone,     ///< exactly on the grid: boxes touch exactly
  kSmall,    ///< within 3e-7: every two on one line are equal under the rule, lines stay apart
  kChained,  ///< steps of 7e-7 up to 2.1e-6: chains of equal steps that span the tolerance
};

/// `count` boxes with corners on a grid of `lines` lines per axis (spacing 1), so that many boxes
/// share or nearly share sides, each corner moved by the jitter. Corners may come in either
/// order: the indexes sort them.
inline std::vector<Box> GridBoxes(unsigned seed, int count, int lines, Jitter jitter) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> line(0, lines - 1);
  std::uniform_int_distribution<int> size(0, 3);
  std::uniform_int_distribution<int> step(-3, 3);
  const auto stray = [&] {
    switch (jitter) {
      case Jitter::kSmall:
        return step(random) * 1e-7;
      case Jitter::kChained:
        return step(random) * 7e-7;
      case Jitter::kNone:
        break;
    }
    return 0.0;
  };
  std::vector<Box> boxes;
  for (int i = 0; i < count; ++i) {
    const double x = line(random);
    const double y = line(random);
    Box box{x + stray(), y + stray(), x + size(random) + stray(), y + size(random) + stray()};
    if (i % 5 == 0) std::swap(box[0], box[2]);  // given the wrong way round
    boxes.push_back(box);
  }
  return boxes;
}

inline Box Ordered(Box box) {
  if (box[0] > box[2]) std::swap(box[0], box[2]);
  if (box[1] > box[3]) std::swap(box[1], box[3]);
  return box;
}

/// "{a, b, c, d}" with every digit needed to read the same doubles back.
inline std::string Text(const Box& box) {
  char text[128];
  std::snprintf(text, sizeof text, "{%.17g, %.17g, %.17g, %.17g}", box[0], box[1], box[2], box[3]);
  return text;
}

/// One line per box, "id: {...}", ids from `firstId`.
inline std::string Text(const std::vector<Box>& boxes, __int64 firstId = 0) {
  std::string text;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    text += std::to_string(firstId + static_cast<__int64>(i)) + ": " + Text(boxes[i]) + "\n";
  }
  return text;
}

}  // namespace box_cases
