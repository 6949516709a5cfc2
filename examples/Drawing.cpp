/*
 * Turns shapes given in drawing units into SVG elements, collected as text in one shared body.
 * Every coordinate passes through the same two page mappings, which scale it, add the margin and
 * flip Y. Outlines and their holes are first built as path data in a local stream, then appended
 * as one element. Elements are painted in call order, so a later shape covers an earlier one; the
 * final step only wraps the body in a header and a white background.
 */
#include "Drawing.h"

#include <quoin/platform/ge/AcGePoint3d.h>

#include <cmath>

namespace {

/// Pixels around the drawn box.
constexpr double kMargin = 20.0;

}  // namespace

Drawing::Drawing(double minX, double minY, double maxX, double maxY, double scale)
    : m_minX(minX),
      m_maxY(maxY),
      m_scale(scale),
      m_width((maxX - minX) * scale + 2 * kMargin),
      m_height((maxY - minY) * scale + 2 * kMargin) {
  // Without fixed, a precision of 1 means one significant digit, and 380 would print as 4e+02.
  m_body.setf(std::ios::fixed);
  m_body.precision(1);
}

double Drawing::PageX(double x) const {
  return kMargin + (x - m_minX) * m_scale;
}
// SVG's y grows downwards, so the distance is taken from the top edge: with maxY 6400 and scale
// 0.07, y = 6400 lands at 20 and y = -1400 at 566.
double Drawing::PageY(double y) const {
  return kMargin + (m_maxY - y) * m_scale;
}

void Drawing::Loop(std::ostringstream& path, const ZrDbPLine& loop) const {
  const int count = loop.numVerts();
  if (count == 0) return;
  // An open polyline has one segment fewer than vertices, so the bulge of its last vertex is not
  // read.
  const int segments = loop.isClosed() ? count : count - 1;
  AcGePoint3d from;
  loop.getPointAt(0, from);
  path << "M" << PageX(from.x) << "," << PageY(from.y);
  for (int i = 0; i < segments; ++i) {
    AcGePoint3d to;
    loop.getPointAt((i + 1) % count, to);
    const double bulge = loop.getBulgeAt(i);
    if (bulge == 0.0) {
      path << " L";
    } else {
      // A bulge b spans 4 atan|b|, so the radius is chord (1 + b^2) / (4 |b|). The page shows the
      // plan as seen from above, and SVG's sweep flag 0 draws a counter-clockwise arc (b > 0).
      const double chord = from.distanceTo(to);
      // A chord of 6000 with bulge 1/3 gives 6000 * (10/9) / (4/3) = 5000 units, or 350 pixels at
      // scale 0.07.
      const double radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge)) * m_scale;
      // Beyond |b| = 1 the arc spans more than a half circle, which needs SVG's large-arc flag.
      path << " A" << radius << "," << radius << " 0 " << (std::fabs(bulge) > 1 ? 1 : 0) << ","
           << (bulge > 0 ? 0 : 1) << " ";
    }
    path << PageX(to.x) << "," << PageY(to.y);
    from = to;
  }
  if (loop.isClosed()) path << " Z";
}

void Drawing::Polyline(const ZrDbPLine& outline, const std::string& style) {
  Polyline(outline, nullptr, 0, style);
}

void Drawing::Polyline(const ZrDbPLine& outline, const ZrDbPLine* const* holes, int holeCount,
                       const std::string& style) {
  std::ostringstream path;
  path.setf(std::ios::fixed);
  path.precision(1);
  Loop(path, outline);
  for (int i = 0; i < holeCount; ++i) Loop(path, *holes[i]);
  m_body << "<path fill-rule=\"evenodd\" d=\"" << path.str() << "\" style=\"" << style << "\"/>\n";
}

void Drawing::VerticalFaces(const Ent3dData& faces, double atX, double atY, const std::string& style) {
  std::ostringstream path;
  path.setf(std::ios::fixed);
  path.precision(1);
  const ZrArray<int>& list = faces.m_faceDefineArr;
  // Each loop is a signed corner count followed by that many point indices; the magnitude alone
  // gives the step to the next loop.
  for (int at = 0; at < list.length(); at += std::abs(list[at]) + 1) {
    for (int k = 1; k <= std::abs(list[at]); ++k) {
      const AcGePoint3d& p = faces.m_ptArr[list[at + k]];
      path << (k == 1 ? "M" : " L") << PageX(atX + p.y) << "," << PageY(atY + p.z);
    }
    path << " Z";
  }
  m_body << "<path fill-rule=\"evenodd\" d=\"" << path.str() << "\" style=\"" << style << "\"/>\n";
}

void Drawing::Line(double x1, double y1, double x2, double y2, const std::string& style) {
  m_body << "<line x1=\"" << PageX(x1) << "\" y1=\"" << PageY(y1) << "\" x2=\"" << PageX(x2) << "\" y2=\""
         << PageY(y2) << "\" style=\"" << style << "\"/>\n";
}

void Drawing::Text(double x, double y, const std::string& text, const std::string& style) {
  m_body << "<text x=\"" << PageX(x) << "\" y=\"" << PageY(y) << "\" style=\"" << style << "\">" << text
         << "</text>\n";
}

std::string Drawing::Svg() const {
  std::ostringstream svg;
  svg.setf(std::ios::fixed);
  // Rounds only the page size; the body is already text and keeps its one decimal.
  svg.precision(0);
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << m_width << "\" height=\"" << m_height
      << "\" viewBox=\"0 0 " << m_width << " " << m_height << "\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<g style=\"font-family:sans-serif;font-size:12px\">\n"
      << m_body.str() << "</g>\n</svg>\n";
  return svg.str();
}
