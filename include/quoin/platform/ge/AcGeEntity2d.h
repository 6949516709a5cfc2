// Base of every planar geometric entity.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGe.h>

/// A planar curve. Derived classes report their own kind through `type`.
class QUOIN_API AcGeEntity2d {
 public:
  virtual ~AcGeEntity2d() = default;

  /// The most derived kind of this entity.
  virtual AcGe::EntityId type() const = 0;

  /// True when this entity is of kind `kind` or of a kind derived from it.
  bool isKindOf(AcGe::EntityId kind) const;

 protected:
  AcGeEntity2d() = default;
  AcGeEntity2d(const AcGeEntity2d&) = default;
  AcGeEntity2d& operator=(const AcGeEntity2d&) = default;
};
