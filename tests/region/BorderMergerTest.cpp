#include <quoin/region/CBorderMerger.h>
#include <quoin/region/CMergeNode.h>
#include <quoin/region/CMergeNodeParent.h>

#include "RegionOpsTestSupport.h"

#include <quoin/foundation/ZrCommonFun.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

using regionops::Arc;
using regionops::Borders;
using regionops::Line;
using regionops::SameBorders;

constexpr double kTol = 1.0;
constexpr double kAngleTol = 0.087;

BorderList Merged(const BorderList& in, double tol = kTol) {
  BorderList out;
  CBorderMerger::Merge(in, out, tol, kAngleTol);
  return out;
}

struct MergeCase {
  const char* name;
  BorderList in;
  BorderList expected;
};

// The output runs parent by parent, each in the order of its piece list: the parts outside the
// other border first, then the shared pieces.
TEST(BorderMerger, EmitsEachSharedStretchOnceInTheFirstBordersDirection) {
  const std::vector<MergeCase> cases = {
      {"identical lines", Borders({Line(0, 0, 100, 0), Line(0, 0, 100, 0)}), Borders({Line(0, 0, 100, 0)})},
      {"reversed twin", Borders({Line(0, 0, 100, 0), Line(100, 0, 0, 0)}), Borders({Line(0, 0, 100, 0)})},
      {"partial overlap", Borders({Line(0, 0, 100, 0), Line(50, 0, 150, 0)}),
       Borders({Line(0, 0, 50, 0), Line(50, 0, 100, 0), Line(100, 0, 150, 0)})},
      {"opposite directions", Borders({Line(0, 0, 100, 0), Line(150, 0, 50, 0)}),
       Borders({Line(0, 0, 50, 0), Line(50, 0, 100, 0), Line(100, 0, 150, 0)})},
      {"one inside the other", Borders({Line(0, 0, 100, 0), Line(30, 0, 60, 0)}),
       Borders({Line(0, 0, 30, 0), Line(60, 0, 100, 0), Line(30, 0, 60, 0)})},
      {"collinear apart", Borders({Line(0, 0, 50, 0), Line(70, 0, 100, 0)}),
       Borders({Line(0, 0, 50, 0), Line(70, 0, 100, 0)})},
      {"end to end", Borders({Line(0, 0, 50, 0), Line(50, 0, 100, 0)}),
       Borders({Line(0, 0, 50, 0), Line(50, 0, 100, 0)})},
      {"parallel 2.0 apart", Borders({Line(0, 0, 100, 0), Line(0, 2, 100, 2)}),
       Borders({Line(0, 0, 100, 0), Line(0, 2, 100, 2)})},
      // 0.05 rad apart, every end within the tolerance of the other's line.
      {"nearly parallel", Borders({Line(0, 0, 10, 0), Line(2, 0, 12, 0.5)}),
       Borders({Line(0, 0, 2, 0), Line(2, 0, 10, 0), Line(10, 0, 12, 0.5)})},
      // A short piece leaning 0.05 rad lies within the tolerance of a long border along all of
      // their common stretch, though its line misses the long border's ends by 100 and more.
      {"short leaning piece on a long border", Borders({Line(0, 0, 5800, 0), Line(2000, 0, 2010, 0.5)}),
       Borders({Line(0, 0, 2000, 0), Line(2010, 0.5, 5800, 0), Line(2000, 0, 2010, 0.5)})},
      {"gap under the tolerance", Borders({Line(0, 0, 100, 0), Line(50, 0, 100.5, 0)}),
       Borders({Line(0, 0, 50, 0), Line(50, 0, 100, 0)})},
      {"arc along a line",
       Borders({Line(-100, 0, 100, 0), CGeBorder(AcGePoint3d(-100, 0, 0), AcGePoint3d(100, 0, 0), 0.001)}),
       Borders({Line(-100, 0, 100, 0), CGeBorder(AcGePoint3d(-100, 0, 0), AcGePoint3d(100, 0, 0), 0.001)})},
      {"null border", Borders({Line(0, 0, 0.5, 0), Line(0, 0, 100, 0)}),
       Borders({Line(0, 0, 0.5, 0), Line(0, 0, 100, 0)})},
      {"alone", Borders({Line(0, 0, 100, 0)}), Borders({Line(0, 0, 100, 0)})},
      {"arcs of one circle", Borders({Arc(0, 0, 100, 45, 225), Arc(0, 0, 100, 135, 315)}),
       Borders({Arc(0, 0, 100, 45, 135), Arc(0, 0, 100, 135, 225), Arc(0, 0, 100, 225, 315)})},
      // A begin a hair below angle 0 about the other's centre: the gap across angle 0 is closed.
      {"arcs meeting across angle 0",
       Borders({Arc(0, 0, 100, 0, 180),
                CGeBorder(AcGePoint3d(100 * std::cos(-1e-9), 100 * std::sin(-1e-9), 0),
                          AcGePoint3d(-100, 0, 0), std::tan((std::numbers::pi + 1e-9) / 4.0))}),
       Borders({Arc(0, 0, 100, 0, 180)})},
      {"clockwise arc first", Borders({Arc(0, 0, 100, 225, 45), Arc(0, 0, 100, 135, 315)}),
       Borders({Arc(0, 0, 100, 135, 45), Arc(0, 0, 100, 225, 135), Arc(0, 0, 100, 225, 315)})},
      {"clockwise arc second", Borders({Arc(0, 0, 100, 135, 315), Arc(0, 0, 100, 225, 45)}),
       Borders({Arc(0, 0, 100, 225, 315), Arc(0, 0, 100, 135, 225), Arc(0, 0, 100, 135, 45)})},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(SameBorders(Merged(c.in), c.expected, 1e-6));
  }
}

/// Length of x in [0, limit] covered by the horizontal borders, each widened by `grow` at both ends.
double CoveredLength(const BorderList& borders, double grow) {
  std::vector<std::pair<double, double>> spans;
  for (const CGeBorder& b : borders) {
    const double lo = std::min(b.GetPointBegin().x, b.GetPointEnd().x) - grow;
    const double hi = std::max(b.GetPointBegin().x, b.GetPointEnd().x) + grow;
    spans.emplace_back(lo, hi);
  }
  std::sort(spans.begin(), spans.end());
  double covered = 0.0;
  double reach = -1e300;
  for (const auto& [lo, hi] : spans) {
    if (hi <= reach) continue;
    covered += hi - std::max(lo, reach);
    reach = hi;
  }
  return covered;
}

double TotalLength(const BorderList& borders) {
  double total = 0.0;
  for (const CGeBorder& b : borders) total += b.GetLength();
  return total;
}

TEST(BorderMerger, PiecesCarryTheIdOfTheBorderTheyComeFrom) {
  CGeBorder first = Line(0, 0, 100, 0);
  first.SetAttachObj(1);
  first.SetTag1(11);
  CGeBorder second = Line(150, 0, 50, 0);
  second.SetAttachObj(2);
  const BorderList out = Merged(Borders({first, second}));
  ASSERT_EQ(out.GetSize(), 3);
  EXPECT_EQ(out[0].GetAttachObj(), 1u);  // own
  EXPECT_EQ(out[1].GetAttachObj(), 1u);  // shared, from the lower index
  EXPECT_EQ(out[1].GetTag1(), 11);
  EXPECT_EQ(out[2].GetAttachObj(), 2u);  // the other's own, in the first border's direction
  EXPECT_TRUE(regionops::SameBorder(out[2], Line(100, 0, 150, 0)));
}

TEST(BorderMerger, ThreeBordersOverOneStretchEmitItOnce) {
  for (const BorderList& in : {Borders({Line(0, 0, 100, 0), Line(20, 0, 100, 0), Line(0, 0, 80, 0)}),
                               Borders({Line(0, 0, 100, 0), Line(100, 0, 0, 0), Line(0, 0, 100, 0)}),
                               Borders({Line(30, 0, 60, 0), Line(0, 0, 100, 0), Line(100, 0, 40, 0)})}) {
    const BorderList out = Merged(in);
    SCOPED_TRACE(regionops::Text(out));
    EXPECT_NEAR(TotalLength(out), 100.0, 1e-9);
    EXPECT_NEAR(CoveredLength(out, 0.0), 100.0, 1e-9);
  }
}

TEST(BorderMerger, TwoArcsClosingACircleShareBothEnds) {
  const BorderList out = Merged(Borders({Arc(0, 0, 100, 45, 245), Arc(0, 0, 100, 225, 425)}));
  ASSERT_EQ(out.GetSize(), 4) << regionops::Text(out);
  double sweep = 0.0;
  for (const CGeBorder& b : out) sweep += b.GetAngle();
  EXPECT_NEAR(sweep, 2.0 * std::numbers::pi, 1e-9);
}

// A piece made from the ends of two borders 0.5 apart is tilted; against a long third border its
// far end misses the line, and the piece must then stay as it is rather than lose its part outside.
TEST(BorderMerger, KeepsTheOutsideOfATiltedPiece) {
  const BorderList borders = Borders({Line(0, 0, 1100, 0), Line(300, 0.5, 2800, 0.5), Line(900, 0, 2900, 0)});
  std::vector<int> order{0, 1, 2};
  do {
    BorderList in;
    for (int i : order) in.Add(borders[i]);
    const BorderList out = Merged(in);
    EXPECT_NEAR(CoveredLength(out, kTol / 2.0), 2900.0 + kTol, 1e-6)
        << order[0] << order[1] << order[2] << "\n"
        << regionops::Text(out);
  } while (std::next_permutation(order.begin(), order.end()));
}

// Random sets of three or four overlapping borders on two lines 0.5 apart: every stretch of the
// input is still covered after the merge, and nothing beyond it.
TEST(BorderMerger, RandomOverlapsLoseNoStretch) {
  std::mt19937 random(20260105);
  std::uniform_int_distribution<int> x(0, 3000);
  std::uniform_int_distribution<int> count(3, 4);
  std::bernoulli_distribution coin(0.5);
  for (int run = 0; run < 4000; ++run) {
    BorderList in;
    const int n = count(random);
    for (int i = 0; i < n; ++i) {
      int a = x(random);
      int b = x(random);
      while (std::abs(a - b) < 5) b = x(random);
      const double y = coin(random) ? 0.5 : 0.0;
      in.Add(Line(a, y, b, y));
    }
    const BorderList out = Merged(in);
    ASSERT_NEAR(CoveredLength(out, kTol / 2.0), CoveredLength(in, kTol / 2.0), 1e-6)
        << "run " << run << "\n"
        << regionops::Text(in) << "gave\n"
        << regionops::Text(out);
  }
}

// Parent lists decide which parent receives a shared piece first, so their order is kept:
// repeated parents stay at their last occurrence.
TEST(MergeNode, CopiedParentsKeepTheirLastPlace) {
  CMergeNodeParent* a = CMergeNodeParent::FromBorder(Line(0, 0, 100, 0));
  CMergeNodeParent* b = CMergeNodeParent::FromBorder(Line(0, 10, 100, 10));
  CMergeNode* first = CMergeNode::CloneFrom(Line(0, 0, 10, 0));
  CMergeNode* second = CMergeNode::Wrap(nullptr);
  first->AddParent(a);
  first->AddParent(a);  // listed once
  second->AddParent(b);
  second->AddParent(a);
  first->CopyParentsFrom(*second);
  ASSERT_EQ(first->Parents().GetSize(), 2);
  EXPECT_EQ(first->Parents()[0], b);
  EXPECT_EQ(first->Parents()[1], a);
  CGeBorder none;
  second->GetBorder(none);
  EXPECT_TRUE(regionops::SameBorder(none, CGeBorder()));
  MergeNodeList nodes;
  a->GetPieces(nodes);
  nodes.Append(b->Pieces());
  nodes.Add(first);
  nodes.Add(second);
  nodes.Add(first);  // deleted once
  DeleteMergeNodes(nodes);
  MergeParentList parents;
  parents.Add(a);
  parents.Add(b);
  FreeMem_PtrCArray(parents);
}

TEST(MergeNodeParent, DeletingAParentKeepsItsPieces) {
  CMergeNodeParent* a = CMergeNodeParent::FromBorder(Line(0, 0, 100, 0));
  CMergeNodeParent* b = CMergeNodeParent::FromBorder(Line(50, 0, 150, 0));
  a->MergeWith(b, kTol, kAngleTol);
  MergeNodeList pieces;
  a->GetPieces(pieces);
  MergeNodeList more;
  b->GetPieces(more);
  pieces.Append(more);
  ASSERT_EQ(pieces.GetSize(), 4);  // the shared piece is listed by both
  for (CMergeNode* piece : pieces) {
    EXPECT_EQ(FindItemIndex(piece->Parents(), a) >= 0, FindItemIndex(a->Pieces(), piece) >= 0);
    EXPECT_EQ(FindItemIndex(piece->Parents(), b) >= 0, FindItemIndex(b->Pieces(), piece) >= 0);
  }
  MergeParentList parents;
  parents.Add(a);
  parents.Add(b);
  FreeMem_PtrCArray(parents);
  // The pieces outlive their parents; the merge deletes each one once.
  DeleteMergeNodes(pieces);
  EXPECT_TRUE(pieces.IsEmpty());
}

}  // namespace
