// The byte layout the solid fuzz target reads, and the writer that builds its seeds.
//
// Input: the solid record, the face record, then the query. A record is: byte of scale (bits 0-1:
// sixteenths, 1/4096ths, eighths or whole units); byte n (points, n % 25); n points; byte m
// (face-list entries, m % 64); m signed bytes, counts and indices as they come, bad ones included;
// byte of flags (bit 0: one vertex flag short, bit 1: edge flags given, their count in the next
// byte). A point is three coordinates. A coordinate is a little-endian int16 in the record's unit
// (sixteenths for the query), with three values kept for what no sane drawing holds: 0x7FFF NaN, 0x7FFE
// infinity and 0x7FFD 1e300. The query: plane origin, plane normal, probe point, segment start and
// end, bulge (int8 in hundredths) and a byte of switches (bit 0 keep below, bit 1 with section).
// Bytes missing at the end read as 0.
#pragma once

#include <quoin/mesh/Ent3dData.h>
#include <quoin/platform/ge/AcGePoint3d.h>
#include <quoin/platform/ge/AcGeVector3d.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace quoin_fuzz {

inline constexpr int kMaxPoints = 25;
inline constexpr int kMaxEntries = 64;
inline constexpr std::int16_t kNaN = 0x7FFF;
inline constexpr std::int16_t kInfinity = 0x7FFE;
inline constexpr std::int16_t kHuge = 0x7FFD;

class SolidReader {
 public:
  SolidReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

  std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  std::int8_t Signed() { return static_cast<std::int8_t>(Byte()); }

  double Coordinate() {
    const auto low = Byte();
    const auto raw = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (Byte() << 8)));
    switch (raw) {
      case kNaN:
        return std::numeric_limits<double>::quiet_NaN();
      case kInfinity:
        return std::numeric_limits<double>::infinity();
      case kHuge:
        return 1e300;
      default:
        return raw * m_unit;
    }
  }
  AcGePoint3d Point() {
    const double x = Coordinate();
    const double y = Coordinate();
    const double z = Coordinate();
    return {x, y, z};
  }

  Ent3dData Record() {
    static constexpr double kUnits[] = {1.0 / 16.0, 1.0 / 4096.0, 1.0 / 8.0, 1.0};
    Ent3dData record;
    m_unit = kUnits[Byte() % 4];
    const int points = Byte() % kMaxPoints;
    for (int i = 0; i < points; ++i) record.m_ptArr.append(Point());
    m_unit = kUnits[0];
    const int entries = Byte() % kMaxEntries;
    for (int i = 0; i < entries; ++i) record.m_faceDefineArr.append(Signed());
    const auto flags = Byte();
    const int vertexFlags = points - ((flags & 1) != 0 && points > 0 ? 1 : 0);
    for (int i = 0; i < vertexFlags; ++i) record.m_isEndPtArr.append(true);
    if ((flags & 2) != 0) {
      const int edges = Byte() % (2 * kMaxEntries);
      for (int i = 0; i < edges; ++i) record.m_edgeVisArr.append(static_cast<unsigned char>(i % 3 != 2));
    }
    return record;
  }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
  double m_unit = 1.0 / 16.0;
};

/// Writes what `SolidReader` reads back as the same values.
class SolidWriter {
 public:
  void Byte(std::uint8_t value) { m_bytes.push_back(value); }
  void Raw(std::int16_t raw) {
    const auto bits = static_cast<std::uint16_t>(raw);
    Byte(static_cast<std::uint8_t>(bits & 0xFF));
    Byte(static_cast<std::uint8_t>(bits >> 8));
  }
  /// A coordinate on the sixteenth grid.
  void Coordinate(double value) { Raw(static_cast<std::int16_t>(value * 16.0)); }
  void Point(double x, double y, double z) {
    Coordinate(x);
    Coordinate(y);
    Coordinate(z);
  }
  /// A record in sixteenths, with every vertex flag and no edge flags.
  void Record(const std::vector<AcGePoint3d>& points, const std::vector<int>& faces) {
    Byte(0);
    Byte(static_cast<std::uint8_t>(points.size()));
    for (const AcGePoint3d& p : points) Point(p.x, p.y, p.z);
    Byte(static_cast<std::uint8_t>(faces.size()));
    for (int entry : faces) Byte(static_cast<std::uint8_t>(static_cast<std::int8_t>(entry)));
    Byte(0);
  }
  const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

 private:
  std::vector<std::uint8_t> m_bytes;
};

}  // namespace quoin_fuzz
