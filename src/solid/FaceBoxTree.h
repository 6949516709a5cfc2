// A tree of face boxes for the faces that a ray may meet.
#pragma once

#include <quoin/foundation/CZrGeExtents.h>
#include <quoin/foundation/ZrArray.h>
#include <quoin/mesh/EntFaceData.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <vector>

namespace quoin::solid {

/// Bounding boxes of faces, each grown by a margin, split in halves along their longest axis
/// down to small leaves.
class FaceBoxTree {
 public:
  FaceBoxTree(const ZrArray<EntFaceData*>& faces, double margin);

  /// The positions (in the face list) of the faces whose grown box the ray from `origin` along
  /// `direction` meets, in ascending order.
  std::vector<int> FacesOnRay(const AcGePoint3d& origin, const AcGeVector3d& direction) const;

 private:
  struct Box {
    double min[3];
    double max[3];
  };
  struct Node {
    Box box;
    int first = 0;  ///< first entry in `m_order` (leaf) or -1
    int count = 0;  ///< entries of a leaf
    int left = 0;   ///< the children of an inner node
    int right = 0;
  };

  int Build(int first, int count);
  static bool RayMeets(const Box& box, const AcGePoint3d& origin, const AcGeVector3d& direction);

  std::vector<Box> m_boxes;
  std::vector<int> m_order;
  std::vector<Node> m_nodes;
};

}  // namespace quoin::solid
