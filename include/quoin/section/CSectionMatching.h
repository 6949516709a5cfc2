// Whether two closed section outlines are one shape placed differently, and the map between them.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/AcArray.h>
#include <quoin/platform/ge/AcGeMatrix3d.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

class ZrDbPLine;

/// Two outlines match when the second is the first, or its mirror image, turned about the first's
/// centroid and moved. Both are brought to the canonical form of `CStandardSection` and described
/// from the centroid of their vertices (bulges are not taken into account): the vector to each
/// vertex, its length and the bulge of each segment. They match when their vertex counts agree,
/// their areas lie within 100.0 of each other, and for some start vertex of the first the lengths
/// agree within 1.0, the bulges within 0.05 and the vectors, after one turn about Z, within 0.1.
/// The first start that fits is reported, also for a symmetric outline that several fit. The
/// outline itself is tried before its mirror image.
///
/// Every comparison is false for an open outline or one of fewer than 2 vertices, and for one
/// whose vertices enclose no area (its centroid is not defined), except a 2-vertex outline, whose
/// centroid is the middle of its vertices.
class QUOIN_API CSectionMatching {
 public:
  /// One outline, analysed.
  struct QUOIN_API SectionData {
    SectionData() = default;
    SectionData(const SectionData&) = default;
    SectionData& operator=(const SectionData&) = default;
    ~SectionData() = default;

    /// Empties the seven arrays.
    void Release();

    /// Centroid of the canonical outline's vertices, z 0.
    AcGePoint3d m_ptCenter;
    /// Area of the outline as given.
    double m_dArea = 0.0;
    int m_nVertNum = 0;
    /// The canonical outline's vertices (z 0) and the bulge of the segment that starts at each.
    AcArray<AcGePoint3d> m_ptArray;
    AcArray<double> m_bulgeArray;
    /// From the centroid to each vertex, and its length.
    AcArray<AcGeVector3d> m_vecArray;
    AcArray<double> m_lenArray;
    /// The same of the mirror image in the vertical line through the centroid, walked backwards so
    /// that it runs counter-clockwise again; empty until a comparison needs them.
    AcArray<AcGeVector3d> m_mirrorVecArray;
    AcArray<double> m_mirrorBulgeArray;
    AcArray<double> m_mirrorLenArray;
  };

  /// No source: every member comparison is false until `SetSourceSection` succeeds.
  CSectionMatching() = default;
  CSectionMatching(const CSectionMatching&) = default;
  CSectionMatching& operator=(const CSectionMatching&) = default;
  virtual ~CSectionMatching() = default;

  /// Keeps `section` as the source of later comparisons. False, with the earlier source kept, when
  /// it cannot be analysed.
  bool SetSourceSection(const ZrDbPLine& section);
  /// Whether the source matches `target`; when it does, `m` carries the source onto it. The mirror
  /// image of the source is worked out once per source.
  bool GetMatrix(const ZrDbPLine& target, AcGeMatrix3d& m);

  static bool IsSectionMatching(const ZrDbPLine& a, const ZrDbPLine& b);
  /// When a and b match, true and m = translate(b's centroid) x turn about Z x [half turn about
  /// the Y axis, when a's mirror image matched] x translate(-a's centroid), which carries a onto b;
  /// like any half turn, the mirroring negates z. Otherwise false: m is untouched when either
  /// outline cannot be analysed or their counts or areas differ, and holds the translation of a's
  /// centroid to the origin when no start vertex fits.
  static bool GetMatrix(const ZrDbPLine& a, const ZrDbPLine& b, AcGeMatrix3d& m);
  /// When a and b match, true with `mirrored` telling whether a's mirror image matched and `angle`
  /// the turn about Z, in [0, 2pi). Otherwise false: both are untouched when either outline cannot
  /// be analysed or their counts or areas differ, and false and 0 when no start vertex fits.
  static bool GetMatrix(const ZrDbPLine& a, const ZrDbPLine& b, bool& mirrored, double& angle);

 private:
  SectionData m_sourceData;
};
