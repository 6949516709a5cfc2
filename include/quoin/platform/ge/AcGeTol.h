// The pair of tolerances that every geometric comparison takes.
#pragma once

#include <quoin/platform/Export.h>

/// Two absolute tolerances in drawing units. `equalPoint` bounds the distance at which two points
/// are the same point; `equalVector` bounds the difference of two vectors, and the sine or cosine
/// at which two directions count as parallel or perpendicular. Both default to 1e-10.
class QUOIN_API AcGeTol {
 public:
  AcGeTol() = default;

  double equalPoint() const { return m_equalPoint; }
  double equalVector() const { return m_equalVector; }
  void setEqualPoint(double value) { m_equalPoint = value; }
  void setEqualVector(double value) { m_equalVector = value; }

 private:
  double m_equalPoint = 1e-10;
  double m_equalVector = 1e-10;
};
