// The holder of one clipper polygon.
#pragma once

#include <quoin/clip/GpcPolygon.h>
#include <quoin/platform/Export.h>

/// Owns `m_polygon` and releases it with `gpc_free_polygon` when destroyed. Not copyable: the
/// polygon's arrays have one owner.
class QUOIN_API CPolyBooleanPolyline {
 public:
  /// An empty polygon.
  CPolyBooleanPolyline() = default;
  CPolyBooleanPolyline(const CPolyBooleanPolyline&) = delete;
  CPolyBooleanPolyline& operator=(const CPolyBooleanPolyline&) = delete;
  virtual ~CPolyBooleanPolyline();

  gpc_polygon m_polygon{0, nullptr, nullptr};
};
