// A face that also carries one visibility flag per edge.
#pragma once

#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/platform/Export.h>

/// Flag k belongs to the edge from point k to point k + 1, the last to the closing edge. The list
/// may be shorter than the points: a missing flag means visible.
class QUOIN_API EntFaceData_EdgeVis : public EntFaceData {
 public:
  EntFaceData_EdgeVis() = default;
  EntFaceData_EdgeVis(const EntFaceData_EdgeVis&) = default;
  EntFaceData_EdgeVis& operator=(const EntFaceData_EdgeVis&) = default;
  ~EntFaceData_EdgeVis() override = default;

  /// The base form, then one flag per point, all true.
  void Set(const AcArray<AcGePoint3d>& points) override;
  /// The base form, then every flag the face has set true (their number stays).
  void Set(const EntFaceData& other) override;
  /// The base form, then the flags copied from `other`.
  virtual void Set(const EntFaceData_EdgeVis& other);

  ZrArray<bool> m_edgeVisArr;
};
