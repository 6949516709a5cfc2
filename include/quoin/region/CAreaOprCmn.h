// A border breaker and a region search run together on queued inputs, the regions kept by type.
#pragma once

#include <quoin/planar/CGeArea.h>
#include <quoin/platform/Export.h>
#include <quoin/platform/containers/CArray.h>
#include <quoin/region/CBorderBreaker.h>

/// Queue the inputs on `GetBreaker()`, run `DoAnalyse` once, then read the regions by their type
/// flags (`kRegionLonely` ... `kRegionMiddleRing` of `CAreaAnalyse`). The object owns its breaker
/// and its result lists and cannot be copied.
class QUOIN_API CAreaOprCmn {
 public:
  using AreaList = CArray<CGeArea, CGeArea&>;

  /// Drawing units. The default point and link/break tolerances.
  static constexpr double kDefaultTolerance = 1.0;

  CAreaOprCmn() = default;
  ~CAreaOprCmn() = default;
  CAreaOprCmn(const CAreaOprCmn&) = delete;
  CAreaOprCmn& operator=(const CAreaOprCmn&) = delete;

  /// The breaker on which the inputs are queued.
  CBorderBreaker& GetBreaker() { return m_breaker; }
  /// The tolerance within which the region search joins border ends (drawing units).
  void SetPointTol(double tol) { m_pointTol = tol; }
  /// The breaker's tolerance (drawing units).
  void SetLinkBreakTol(double tol) { m_linkBreakTol = tol; }

  /// Breaks the queued inputs (without trim) and finds their regions, `markOuter` marking the
  /// borders on outer boundaries as `CAreaAnalyse::Anayse` does. 1, with the regions appended to
  /// their type's list, when a region was found; 0 with the lists as they were otherwise.
  int DoAnalyse(int markOuter);
  /// Appends the regions of the requested types to `out`, type by type in the order lonely,
  /// smallest, smallest ring, largest, largest ring, middle, middle ring.
  void GetArea(int flags, AreaList& out) const;
  /// Appends every list, in the same order.
  void GetAreaAll(AreaList& out) const;

 protected:
  /// Gives every border of every listed area the mid-line flag `value`; null entries are skipped.
  static void SetAreaBorderMid(CArray<CGeArea*, CGeArea*>& areas, int value);

 private:
  /// The list of one type flag, null for anything else.
  AreaList* ListOf(int flag);
  const AreaList* ListOf(int flag) const;

  CBorderBreaker m_breaker;
  double m_pointTol = kDefaultTolerance;
  double m_linkBreakTol = kDefaultTolerance;
  AreaList m_lonely;
  AreaList m_smallest;
  AreaList m_smallestRing;
  AreaList m_middle;
  AreaList m_middleRing;
  AreaList m_largest;
  AreaList m_largestRing;
};
