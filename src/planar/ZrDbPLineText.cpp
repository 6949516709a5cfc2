// The debug texts of a polyline.
#include <quoin/planar/ZrDbPLine.h>
#include <quoin/planar/ZrFormat.h>

// Writes the stored points, not the plane copy. The point text brings its own semicolon, so a line
// reads 1.000000,2.000000,0.000000;,Bulge=0.500000.
CString ZrDbPLine::ToCStr() const {
  CString text(L"poly打印开始 \n");
  for (int i = 0; i < numVerts(); ++i) {
    text += ZrFormat::ToCStr(m_vertices[i]->GetPoint());
    text += L",Bulge=";
    text += ZrFormat::ToCStr(m_vertices[i]->GetBulge());
    text += L'\n';
  }
  text += L"poly打印结束 \n";
  return text;
}

namespace ZrFormat {

// Unlike the member's text, this one starts with a line break and ends without one.
CString ToCStr(const ZrDbPLine& polyline) {
  CString text(L"\n");
  for (int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint3d point;
    polyline.getPointAt(i, point);
    text += L"pt=<";
    text += ToCStr(point);
    text += L">,bulge=";
    text += ToCStr(polyline.getBulgeAt(i));
    text += L'\n';
  }
  text += L"一个Poly结束";
  return text;
}

}  // namespace ZrFormat
