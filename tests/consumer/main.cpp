// Uses the installed library through its umbrella header only.
#include <quoin/quoin.h>

#include <cstdio>

int main() {
  CZrGeExtents box;
  box.addPoint(AcGePoint3d(0, 0, 0));
  box.addPoint(AcGePoint3d(2, 4, 0));
  const AcGePoint3d centre = box.getCenterPt();
  std::printf("%s\n", ZrFormat::ToCStr(centre).ToUtf8().c_str());
  return centre.x == 1 && centre.y == 2 ? 0 : 1;
}
