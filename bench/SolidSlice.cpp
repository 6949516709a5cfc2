// The cut of a wavy prism by a tilted plane (`CSliceSolid_Plane::SliceSolidEnt`), both halves kept
// and closed over the section, on prisms of 2,500 and 10,000 side faces: four times the faces
// should cost at most five times the time. Before timing, each half must hold the volume that the
// plane leaves on its side, worked out from the profile's area and centroid.
#include <benchmark/benchmark.h>

#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/Ent3dData.h>
#include <quoin/platform/ge/AcGePlane.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>
#include <quoin/solid/CSliceSolid_Plane.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "PeakMemory.h"
#include "ShapeBench.h"

namespace {

using shape_bench::Require;
using shape_bench::Ring;

constexpr int kSmall = 2500;
constexpr int kLarge = 10000;
constexpr double kBottom = 0.0;
constexpr double kTop = 10000.0;
/// The plane passes over the profile's centroid at this height; tilted as below, it stays between
/// 650 and 5,350 over the whole profile, so it crosses every side face and neither cap.
constexpr double kCutHeight = 3000.0;
const AcGeVector3d kCutNormal(0.1, 0.05, 1.0);
const shape_bench::Wave kProfile{.radius = 20000.0};

/// The prism over the counter-clockwise ring: caps first, then the side faces, every face
/// counter-clockwise seen from outside.
Ent3dData Prism(const Ring& ring) {
  Ent3dData prism;
  const int count = static_cast<int>(ring.size());
  for (double z : {kBottom, kTop}) {
    for (const AcGePoint2d& p : ring) {
      prism.m_ptArr.append(AcGePoint3d(p.x, p.y, z));
      prism.m_isEndPtArr.append(true);
    }
  }
  prism.m_faceDefineArr.append(count);
  for (int i = count - 1; i >= 0; --i) prism.m_faceDefineArr.append(i);
  prism.m_faceDefineArr.append(count);
  for (int i = 0; i < count; ++i) prism.m_faceDefineArr.append(count + i);
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    for (int index : {4, i, next, count + next, count + i}) prism.m_faceDefineArr.append(index);
  }
  return prism;
}

AcGePoint2d Centroid(const Ring& ring) {
  double twiceArea = 0.0;
  double x = 0.0;
  double y = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint2d& a = ring[i];
    const AcGePoint2d& b = ring[(i + 1) % ring.size()];
    const double cross = a.x * b.y - b.x * a.y;
    twiceArea += cross;
    x += (a.x + b.x) * cross;
    y += (a.y + b.y) * cross;
  }
  return {x / (3.0 * twiceArea), y / (3.0 * twiceArea)};
}

/// Normal times area of a planar loop, counter-clockwise about it.
AcGeVector3d VectorArea(const Ent3dData& data, int first, int count) {
  AcGeVector3d twice(0.0, 0.0, 0.0);
  const AcGePoint3d& origin = data.m_ptArr[data.m_faceDefineArr[first]];
  for (int k = 1; k + 1 < count; ++k) {
    const AcGeVector3d a = data.m_ptArr[data.m_faceDefineArr[first + k]] - origin;
    const AcGeVector3d b = data.m_ptArr[data.m_faceDefineArr[first + k + 1]] - origin;
    twice += a.crossProduct(b);
  }
  return twice / 2.0;
}

/// The volume enclosed by the faces, each facing out, measured from a point of the cutting plane:
/// faces lying in that plane add nothing, whichever way they face. A hole takes off its area along
/// its face's normal.
double Volume(const Ent3dData& data, const AcGePoint3d& origin) {
  double volume = 0.0;
  AcGeVector3d normal(0.0, 0.0, 1.0);
  double height = 0.0;
  const ZrArray<int>& list = data.m_faceDefineArr;
  for (int at = 0; at < list.length();) {
    const int count = std::abs(list[at]);
    const AcGeVector3d area = VectorArea(data, at + 1, count);
    if (list[at] > 0) {
      normal = area.normal();
      height = (data.m_ptArr[list[at + 1]] - origin).dotProduct(normal);
      volume += height * area.length() / 3.0;
    } else {
      volume -= height * area.length() / 3.0;
    }
    at += count + 1;
  }
  return volume;
}

struct Inputs {
  Ent3dData prism;
  AcGePlane plane;

  explicit Inputs(int sides) {
    const Ring ring = shape_bench::WavyRing(sides, kProfile);
    const AcGePoint2d centroid = Centroid(ring);
    prism = Prism(ring);
    plane.set(AcGePoint3d(centroid.x, centroid.y, kCutHeight), kCutNormal);

    // The plane meets the vertical through the centroid at kCutHeight, and the volume between a
    // cap and a plane over a flat profile is its area times the height at the centroid.
    const double area = shape_bench::SignedArea(ring);
    const double above = area * (kTop - kCutHeight);
    const double below = area * (kCutHeight - kBottom);
    ZrArray<Ent3dData*> parts;
    Require(CSliceSolid_Plane::SliceSolidEnt(prism, plane, 1, parts, 1), Named(sides, "the cut ran"));
    Require(parts.length() == 2 && parts[0] != nullptr && parts[1] != nullptr, Named(sides, "two halves"));
    const double measuredAbove = Volume(*parts[0], plane.pointOnPlane());
    const double measuredBelow = Volume(*parts[1], plane.pointOnPlane());
    parts.DeleteAllItems();
    Require(std::abs(measuredAbove - above) <= 1e-6 * above,
            Named(sides, "volume above " + std::to_string(measuredAbove) + ", not " + std::to_string(above)));
    Require(std::abs(measuredBelow - below) <= 1e-6 * below,
            Named(sides, "volume below " + std::to_string(measuredBelow) + ", not " + std::to_string(below)));
  }

  static std::string Named(int sides, const std::string& what) {
    return "prism of " + std::to_string(sides) + " side faces: " + what;
  }
};

const Inputs& InputsOf(int sides) {
  static const Inputs small(kSmall);
  static const Inputs large(kLarge);
  return sides == kSmall ? small : large;
}

void SliceOurs(benchmark::State& state) {
  const Inputs& inputs = InputsOf(static_cast<int>(state.range(0)));
  quoin::bench::ResetPeakResident();
  const double start = quoin::bench::ResidentMegabytes();
  for (auto _ : state) {
    ZrArray<Ent3dData*> parts;
    benchmark::DoNotOptimize(CSliceSolid_Plane::SliceSolidEnt(inputs.prism, inputs.plane, 1, parts, 1));
    parts.DeleteAllItems();
  }
  state.counters["peak_MB"] = quoin::bench::PeakResidentMegabytes();
  state.counters["start_MB"] = start;
}

BENCHMARK(SliceOurs)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

const bool kCompared = shape_bench::Compare("prism cut with section and both halves, 10,000 / 2,500 faces",
                                            "SliceOurs/10000", "SliceOurs/2500", 5.0);

}  // namespace
