// A small SVG writer for the take-off picture: the plan seen from above, and one vertical face
// unfolded below it. It knows polylines with bulges, faceted faces, lines and texts.
#pragma once

#include <quoin/mesh/Ent3dData.h>
#include <quoin/planar/ZrDbPLine.h>

#include <sstream>
#include <string>

class Drawing {
 public:
  /// A picture of the drawing-unit box [minX, maxX] x [minY, maxY] at `scale` pixels per unit,
  /// with a margin around it; +Y points up on the page.
  Drawing(double minX, double minY, double maxX, double maxY, double scale);

  /// A closed or open polyline, its arcs drawn as arcs. `holes` follow as further loops of the
  /// same path, so that an even-odd fill leaves them empty.
  void Polyline(const ZrDbPLine& outline, const std::string& style);
  void Polyline(const ZrDbPLine& outline, const ZrDbPLine* const* holes, int holeCount,
                const std::string& style);
  /// Every face of a record lying in a vertical plane x = const, unfolded onto the page: a point
  /// (x, y, z) of a face is drawn at the drawing point (`atX` + y, `atY` + z).
  void VerticalFaces(const Ent3dData& faces, double atX, double atY, const std::string& style);
  void Line(double x1, double y1, double x2, double y2, const std::string& style);
  void Text(double x, double y, const std::string& text, const std::string& style = "");

  /// The whole document.
  std::string Svg() const;

 private:
  double PageX(double x) const;
  double PageY(double y) const;
  void Loop(std::ostringstream& path, const ZrDbPLine& loop) const;

  double m_minX;
  double m_maxY;
  double m_scale;
  double m_width;
  double m_height;
  std::ostringstream m_body;
};
