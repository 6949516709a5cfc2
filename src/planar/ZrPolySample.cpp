// Sampling a polyline into a chain of points.
#include <quoin/planar/AreaOpr.h>
#include <quoin/planar/ZrPoly.h>

namespace ZrPoly {

namespace {

/// Drawing units. The finest sampling tolerance: a chord may stray this far from its arc.
constexpr double kMinSampleTolerance = 1.0;

/// Samples the polyline moved onto the XY plane into `samples` and returns the matrix that moves
/// them back into its own plane.
AcGeMatrix3d SampleInOwnPlane(const ZrDbPLine& polyline, double tol, AcArray<AcGePoint3d>& samples) {
  ZrDbPLine flat;
  GetPLine(polyline, flat);
  AcGeMatrix3d toPlane;
  flat.Plane(toPlane);
  GetNearPLine_OnXYPlane(flat, samples, tol);
  return toPlane.inverse();
}

/// `out`, already holding the chain in the XY plane, gets the normal +Z and moves back into the
/// polyline's plane, its normal with it.
void MoveBack(ZrDbPLine& out, const AcGeMatrix3d& back) {
  out.setNormal(AcGeVector3d::kZAxis);
  out.transformBy(back);
}

AcArray<double> StraightBulges(int count) {
  AcArray<double> bulges;
  for (int i = 0; i < count; ++i) bulges.append(0.0);
  return bulges;
}

}  // namespace

void GetNearPLine_OnXYPlane(const ZrDbPLine& polyline, AcArray<AcGePoint3d>& points, double tol) {
  points.setLogicalLength(0);
  if (tol < kMinSampleTolerance) tol = kMinSampleTolerance;
  BorderList borders;
  AreaOpr::GetBorderFromPl(polyline, borders);
  const int count = static_cast<int>(borders.GetSize());
  const bool closed = polyline.isClosed() != 0;
  AcArray<AcGePoint3d> samples;
  for (int k = 0; k < count; ++k) {
    borders[k].GetNearSamplePoints(tol, samples);
    // Neighbouring borders share an end; a closed chain does not repeat its first point.
    const int first = k > 0 ? 1 : 0;
    const int last = closed && k == count - 1 ? samples.length() - 1 : samples.length();
    for (int j = first; j < last; ++j) points.append(samples[j]);
  }
}

void GetNearPLine(const ZrDbPLine& polyline, AcArray<AcGePoint3d>& points, double tol) {
  AcArray<AcGePoint3d> samples;
  const AcGeMatrix3d back = SampleInOwnPlane(polyline, tol, samples);
  points.setLogicalLength(0);
  for (const AcGePoint3d& sample : samples) points.append(back * sample);
}

void GetNearPLine(const ZrDbPLine& polyline, ZrDbPLine& out, double tol) {
  AcArray<AcGePoint3d> samples;
  const AcGeMatrix3d back = SampleInOwnPlane(polyline, tol, samples);
  out.SetPoly(samples, StraightBulges(samples.length()), polyline.isClosed());
  MoveBack(out, back);
}

void GetNearPoly(const ZrDbPLine& polyline, ZrDbPLine& out, double tol) {
  AcArray<AcGePoint3d> samples;
  const AcGeMatrix3d back = SampleInOwnPlane(polyline, tol, samples);
  CreatePoly(samples, StraightBulges(samples.length()), polyline.isClosed(), out);
  MoveBack(out, back);
}

}  // namespace ZrPoly
