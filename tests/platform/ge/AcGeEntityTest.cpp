#include <gtest/gtest.h>

#include <quoin/platform/ge/AcGeEntity2d.h>
#include <quoin/platform/ge/AcGeEntity3d.h>

namespace {

// Takes its id at construction, so a kind can be tried without building its geometry; isKindOf has
// only type() to go by.
class Kind2d : public AcGeEntity2d {
 public:
  explicit Kind2d(AcGe::EntityId kind) : m_kind(kind) {}
  AcGe::EntityId type() const override { return m_kind; }

 private:
  AcGe::EntityId m_kind;
};

class Kind3d : public AcGeEntity3d {
 public:
  explicit Kind3d(AcGe::EntityId kind) : m_kind(kind) {}
  AcGe::EntityId type() const override { return m_kind; }

 private:
  AcGe::EntityId m_kind;
};

}  // namespace

TEST(AcGeEntity, AKindIsAlsoEveryKindItDerivesFrom) {
  using namespace AcGe;
  const Kind2d segment(kLineSeg2d);
  for (EntityId kind : {kLineSeg2d, kLinearEnt2d, kCurve2d, kEntity2d}) {
    EXPECT_TRUE(segment.isKindOf(kind)) << kind;
  }
  // Sibling kinds and 3D ids must be refused, even where they share a more general kind with the
  // segment.
  for (EntityId kind : {kLine2d, kRay2d, kCircArc2d, kLineSeg3d, kEntity3d}) {
    EXPECT_FALSE(segment.isKindOf(kind)) << kind;
  }
  const Kind2d arc(kCircArc2d);
  EXPECT_TRUE(arc.isKindOf(kCurve2d));
  EXPECT_FALSE(arc.isKindOf(kLinearEnt2d));

  const Kind3d plane(kPlane);
  for (EntityId kind : {kPlane, kPlanarEnt, kSurface, kEntity3d}) {
    EXPECT_TRUE(plane.isKindOf(kind)) << kind;
  }
  EXPECT_FALSE(plane.isKindOf(kCurve3d));
  const Kind3d ray(kRay3d);
  EXPECT_TRUE(ray.isKindOf(kLinearEnt3d));
  EXPECT_TRUE(ray.isKindOf(kCurve3d));
  EXPECT_FALSE(ray.isKindOf(kSurface));
  EXPECT_FALSE(ray.isKindOf(kRay2d));
}
