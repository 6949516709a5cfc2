// Base of every spatial geometric entity.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/ge/AcGe.h>

/// A spatial curve or surface. Derived classes report their own kind through `type`.
class QUOIN_API AcGeEntity3d {
 public:
  virtual ~AcGeEntity3d() = default;

  /// The most derived kind of this entity.
  virtual AcGe::EntityId type() const = 0;

  /// True when this entity is of kind `kind` or of a kind derived from it.
  bool isKindOf(AcGe::EntityId kind) const;

 protected:
  AcGeEntity3d() = default;
  AcGeEntity3d(const AcGeEntity3d&) = default;
  AcGeEntity3d& operator=(const AcGeEntity3d&) = default;
};
