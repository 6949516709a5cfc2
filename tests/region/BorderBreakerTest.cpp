#include <quoin/region/CBorderBreaker.h>

#include "PlanGenerator.h"
#include "RegionOpsTestSupport.h"
#include "region/BreakerStage.h"

#include <quoin/planar/ZrDbPLine.h>

#include <cmath>
#include <cstdint>
#include <numbers>

/// Reaches the breaker's filter of dangling borders, which no operation calls.
struct CBorderBreakerTestPeer {
  static void FilterIllegalObj(CBorderBreaker& breaker, BorderList& borders) {
    breaker.FilterIllegalObj(borders);
  }
};

namespace {

using regionops::AddRect;
using regionops::Arc;
using regionops::Borders;
using regionops::Line;
using regionops::SameBorders;

BorderList Broken(const BorderList& in, int trim, double tol = 1.0) {
  CBorderBreaker breaker;
  breaker.SetTol(tol);
  breaker.append(in);
  BorderList out;
  breaker.BreakAll(out, trim);
  return out;
}

ZrDbPLine RectPolyline(double x1, double y1, double x2, double y2) {
  ZrDbPLine polyline;
  polyline.addVertexAt(0, AcGePoint2d(x1, y1), 0.0);
  polyline.addVertexAt(1, AcGePoint2d(x2, y1), 0.0);
  polyline.addVertexAt(2, AcGePoint2d(x2, y2), 0.0);
  polyline.addVertexAt(3, AcGePoint2d(x1, y2), 0.0);
  polyline.setClosed(1);
  return polyline;
}

struct BreakCase {
  const char* name;
  BorderList in;
  BorderList untrimmed;
  BorderList trimmed;
};

TEST(BorderBreaker, SplitsAtCrossingsAndTrimsDanglingStubs) {
  BorderList rect;
  AddRect(rect, 0, 0, 100, 50);
  BorderList rectWithTail = rect;
  rectWithTail.Add(Line(100, 50, 150, 80));
  BorderList rectCrossed = rect;
  rectCrossed.Add(Line(50, -20, 50, 70));
  const std::vector<BreakCase> cases = {
      {"cross", Borders({Line(0, 0, 100, 0), Line(50, -50, 50, 50)}),
       Borders({Line(0, 0, 50, 0), Line(50, 0, 100, 0), Line(50, -50, 50, 0), Line(50, 0, 50, 50)}),
       Borders({})},
      {"T", Borders({Line(0, 0, 100, 0), Line(50, 0, 50, 50)}),
       Borders({Line(0, 0, 50, 0), Line(50, 0, 100, 0), Line(50, 0, 50, 50)}), Borders({})},
      {"rectangle", rect, rect, rect},
      {"rectangle with a tail", rectWithTail, rectWithTail, rect},
      {"rectangle crossed", rectCrossed,
       Borders({Line(0, 0, 50, 0), Line(50, 0, 100, 0), Line(100, 0, 100, 50), Line(100, 50, 50, 50),
                Line(50, 50, 0, 50), Line(0, 50, 0, 0), Line(50, -20, 50, 0), Line(50, 0, 50, 50),
                Line(50, 50, 50, 70)}),
       Borders({Line(0, 0, 50, 0), Line(50, 0, 100, 0), Line(100, 0, 100, 50), Line(100, 50, 50, 50),
                Line(50, 50, 0, 50), Line(0, 50, 0, 0), Line(50, 0, 50, 50)})},
      // A crossing 0.5 from an end takes that end: nothing is cut off, nothing dangles past it.
      {"crossing near an end", Borders({Line(0, 0, 100, 0), Line(99.5, -50, 99.5, 50)}),
       Borders({Line(0, 0, 99.5, 0), Line(99.5, -50, 99.5, 0), Line(99.5, 0, 99.5, 50)}), Borders({})},
      // Ends 0.6 apart meet at their midpoint.
      {"ends 0.6 apart", Borders({Line(0, 0, 100, 0), Line(100.6, 0, 100.6, 100)}),
       Borders({Line(0, 0, 100.3, 0), Line(100.3, 0, 100.6, 100)}), Borders({})},
      {"collinear overlap crossed", Borders({Line(0, 0, 100, 0), Line(50, 0, 150, 0), Line(75, -10, 75, 10)}),
       Borders({Line(0, 0, 50, 0), Line(50, 0, 75, 0), Line(75, 0, 100, 0), Line(100, 0, 150, 0),
                Line(75, -10, 75, 0), Line(75, 0, 75, 10)}),
       Borders({Line(50, 0, 75, 0), Line(75, 0, 100, 0)})},
      {"shorter than the tolerance", Borders({Line(0, 0, 0.6, 0)}), Borders({Line(0.3, 0, 0.3, 0)}),
       Borders({})},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(SameBorders(Broken(c.in, 0), c.untrimmed, 1e-9));
    EXPECT_TRUE(SameBorders(Broken(c.in, 1), c.trimmed, 1e-9));
  }
}

// A crossing 0.52 along the arc from its begin takes the begin, the arc shortened along its
// circle; the crossing further on, where the arc has come 3.3 off the line, cuts it.
TEST(BorderBreaker, MovesAnArcEndOntoACrossingNearItAndCutsAtTheNext) {
  const double p = 0.3 * std::numbers::pi / 180.0;  // 0.52 along the arc from its begin
  const double q = 30.0 * std::numbers::pi / 180.0;
  const AcGePoint3d pp(100 * std::cos(p), 100 * std::sin(p), 0);
  const AcGePoint3d qq(100 * std::cos(q), 100 * std::sin(q), 0);
  const AcGeVector3d along = (qq - pp).normal() * 20.0;
  const BorderList out = Broken(Borders({Arc(0, 0, 100, 0, 180), CGeBorder(pp - along, qq + along, 0.0)}), 0);
  ASSERT_EQ(out.GetSize(), 5) << regionops::Text(out);
  EXPECT_NEAR(out[0].GetPointBegin().distanceTo(pp), 0.0, 1e-9);
  EXPECT_NEAR(out[0].GetPointEnd().distanceTo(qq), 0.0, 1e-9);
  EXPECT_NEAR(out[0].GetAngle() + out[1].GetAngle(), std::numbers::pi - p, 1e-9);
  for (int i = 0; i < 2; ++i) {
    AcGePoint3d centre;
    ASSERT_EQ(out[i].GetPointCent(centre), 1);
    EXPECT_NEAR(centre.distanceTo(AcGePoint3d::kOrigin), 0.0, 1e-9);
  }
}

// Queued borders and areas are moved onto z = 0 like polyline segments, so that the cuts of a
// raised border come in order.
TEST(BorderBreaker, MovesRaisedBordersOntoThePlane) {
  CBorderBreaker breaker;
  breaker.append(CGeBorder(AcGePoint3d(1000, 0, 3000), AcGePoint3d(0, 0, 3000), 0.0));
  breaker.append(Line(300, -100, 300, 100));
  breaker.append(Line(700, -100, 700, 100));
  BorderList out;
  breaker.BreakAll(out);
  ASSERT_GE(out.GetSize(), 3);
  BorderList first;
  for (int i = 0; i < 3; ++i) first.Add(out[i]);
  EXPECT_TRUE(SameBorders(first, Borders({Line(1000, 0, 700, 0), Line(700, 0, 300, 0), Line(300, 0, 0, 0)})));

  CBorderBreaker areaBreaker;
  areaBreaker.append(regionops::RectArea(0, 0, 10, 10));
  CGeArea raised = regionops::RectArea(0, 0, 10, 10);
  raised.Move(AcGeVector3d(0, 0, 50));
  areaBreaker.append(raised);
  BorderList fromAreas;
  areaBreaker.BreakAll(fromAreas);
  EXPECT_TRUE(SameBorders(
      fromAreas, Borders({Line(0, 0, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 0, 10), Line(0, 10, 0, 0)})));
}

// With trim, one piece and both ends untouched drops that one piece, and nothing else.
TEST(BorderBreaker, TrimDropsASinglePieceOnce) {
  EXPECT_EQ(Broken(Borders({Line(0, 0, 100, 0), Line(0.05, -50, 0.05, 50)}), 1, 0.01).GetSize(), 0);
}

TEST(BorderBreaker, GraphHoldsOneSegmentPerBorderOut) {
  CBorderBreaker breaker;
  breaker.append(Borders({Line(0, 0, 100, 0), Line(50, -50, 50, 50.4), Line(100, 0.3, 100, 80)}));
  BorderList out;
  breaker.BreakAll(out);
  SegNodeList nodes;
  nodes.Add(nullptr);  // emptied first
  SegList segs;
  segs.Add(nullptr);  // appended to
  breaker.GetBreakItem(nodes, segs);
  ASSERT_EQ(segs.GetSize(), out.GetSize() + 1);
  for (INT_PTR i = 0; i < out.GetSize(); ++i) {
    const CSeg* seg = segs[i + 1];
    ASSERT_NE(seg->GetCnnBegin(), nullptr);
    EXPECT_EQ(seg->GetCnnBegin()->GetPt().distanceTo(out[i].GetPointBegin()) < 1.0, true);
    EXPECT_EQ(seg->GetCnnEnd()->GetPt().distanceTo(out[i].GetPointEnd()) < 1.0, true);
    EXPECT_GE(seg->GetCnnBegin()->LookUp(seg), 0);
    EXPECT_GE(seg->GetCnnEnd()->LookUp(seg), 0);
  }
  // (0,0) (100,0)+(100,0.3) (50,0) (50,-50) (50,50.4) (100,80)
  EXPECT_EQ(nodes.GetSize(), 6);
}

// A break whose pieces are only handed on gives exactly the pieces of a full break, from queued
// borders or from borders it is given, into an empty list or after what the list holds, and the
// breaker breaks as before afterwards.
TEST(BorderBreaker, AStageWithoutGraphGivesThePiecesOfAFullBreak) {
  const CGeBorder held = Line(-5000, -5000, -4000, -5000);
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    const regionops::Plan plan = regionops::RandomPlan(seed);
    CBorderBreaker full;
    full.append(plan.drawn);
    BorderList expected;
    full.BreakAll(expected, 0);
    for (const bool queued : {true, false}) {
      for (const bool empty : {true, false}) {
        CBorderBreaker breaker;
        BorderList out;
        if (!empty) out.Add(held);
        if (queued) {
          breaker.append(plan.drawn);
          quoin::region::BreakerStage::BreakAll(breaker, out, 0);
        } else {
          quoin::region::BreakerStage::BreakAll(breaker, plan.drawn, out, 0);
        }
        if (!empty) {
          ASSERT_TRUE(SameBorders(Borders({out[0]}), Borders({held}), 0.0)) << plan.description;
          out.RemoveAt(0);
        }
        EXPECT_TRUE(SameBorders(out, expected, 0.0)) << plan.description;
        if (!queued) breaker.append(plan.drawn);
        BorderList again;
        breaker.BreakAll(again, 0);
        EXPECT_TRUE(SameBorders(again, expected, 0.0)) << plan.description;
        SegNodeList nodes;
        SegList segs;
        breaker.GetBreakItem(nodes, segs);
        EXPECT_EQ(segs.GetSize(), again.GetSize()) << plan.description;
      }
    }
  }
}

TEST(BorderBreaker, BreaksAgainFromAFreshGraph) {
  ZrDbPLine polyline = RectPolyline(0, 0, 100, 50);
  CBorderBreaker breaker;
  breaker.append(&polyline);
  for (int run = 0; run < 2; ++run) {
    BorderList out;
    breaker.BreakAll(out);
    EXPECT_EQ(out.GetSize(), 4);
    SegNodeList nodes;
    SegList segs;
    breaker.GetBreakItem(nodes, segs);
    EXPECT_EQ(segs.GetSize(), 4);
    EXPECT_EQ(nodes.GetSize(), 4);
  }
  breaker.Reset();
  BorderList out;
  breaker.BreakAll(out);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST(BorderBreaker, QueuesEveryKindOfInputInOrder) {
  ZrDbPLine polyline = RectPolyline(0, 0, 10, 10);
  CArray<ZrDbPLine*, ZrDbPLine*> polylines;
  polylines.Add(nullptr);
  polylines.Add(&polyline);
  CArray<CGeArea, CGeArea&> areas;
  areas.Add(regionops::RectArea(100, 0, 110, 10));
  CGeBorder single = Line(200, 0, 210, 0);
  ZrArray<CGeBorder*> pointers;
  pointers.append(nullptr);
  pointers.append(&single);
  CBorderBreaker breaker;
  breaker.append(Line(300, 0, 310, 0));
  breaker.append(pointers);
  breaker.append(areas);
  breaker.append(polylines);
  BorderList out;
  breaker.BreakAll(out);
  BorderList expected;
  AddRect(expected, 0, 0, 10, 10);
  AddRect(expected, 100, 0, 110, 10);
  expected.Add(Line(300, 0, 310, 0));
  expected.Add(single);
  EXPECT_TRUE(SameBorders(out, expected));
}

// Borders meeting the others in fewer than two points go, pass after pass: a chain hanging on a
// corner goes link by link.
TEST(BorderBreaker, FilterDropsDanglingBordersWholePassAfterPass) {
  BorderList borders;
  AddRect(borders, 0, 0, 100, 100);
  borders.Add(Line(100, 100, 150, 150));  // hangs on a corner
  borders.Add(Line(150, 150, 200, 150));  // hangs on the one before
  borders.Add(Line(500, 0, 600, 0));      // alone
  borders.Add(Line(-50, 50, 150, 50));    // crosses two sides
  CBorderBreaker breaker;
  CBorderBreakerTestPeer::FilterIllegalObj(breaker, borders);
  BorderList expected;
  AddRect(expected, 0, 0, 100, 100);
  expected.Add(Line(-50, 50, 150, 50));
  EXPECT_TRUE(SameBorders(borders, expected));
}

/// A breaker that adds a border of its own and counts its releases.
class CountingBreaker : public CBorderBreaker {
 public:
  int releases = 0;

 protected:
  void Release() override {
    ++releases;
    CBorderBreaker::Release();
  }
  void ExplodeBeforeBreak(BorderList& out) const override {
    CBorderBreaker::ExplodeBeforeBreak(out);
    out.Add(Line(0, 0, 0, 100));
  }
};

TEST(BorderBreaker, DerivedBreakersChangeTheInputsAndTheReset) {
  CountingBreaker breaker;
  breaker.append(Line(-50, 50, 50, 50));
  BorderList out;
  breaker.BreakAll(out);
  EXPECT_TRUE(SameBorders(
      out, Borders({Line(-50, 50, 0, 50), Line(0, 50, 50, 50), Line(0, 0, 0, 50), Line(0, 50, 0, 100)})));
  breaker.Reset();
  EXPECT_EQ(breaker.releases, 1);
}

}  // namespace
