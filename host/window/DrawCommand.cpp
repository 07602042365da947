/*
 * Tells whether two commands would draw the same picture, comparing the fields that shape it and
 * leaving out origin and source, which only say what drew them.
 */
#include "host/window/DrawCommand.h"

#include <cstring>

namespace Host {

namespace {
template <class T>
bool Bits(const T& a, const T& b) {
  // Compares bytes, not values: 0.0 and -0.0 count as different, and a NaN equals one with the
  // same bits. T must have no padding.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameLines(const std::vector<DrawCommand::Line>& a, const std::vector<DrawCommand::Line>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].text != b[i].text || !Bits(a[i].position, b[i].position) || !Bits(a[i].size, b[i].size)) return false;
  return true;
}
}  // namespace

bool DrawsSame(const DrawCommand& a, const DrawCommand& b) {
  static_assert(sizeof(DrawVertex) == 6 * sizeof(float), "vertices compare as plain floats");
  // The vertex counts are compared before the bytes, so memcmp stays within both arrays; it is
  // skipped for empty vectors, whose data() may be null.
  return a.kind == b.kind && a.vertices.size() == b.vertices.size() &&
         (a.vertices.empty() || std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(DrawVertex)) == 0) &&
         a.text == b.text && SameLines(a.lines, b.lines) && a.fontSize == b.fontSize && Bits(a.color, b.color) && Bits(a.position, b.position) &&
         Bits(a.anchorX, b.anchorX) && Bits(a.anchorY, b.anchorY) && a.bold == b.bold && Bits(a.boxMin, b.boxMin) &&
         Bits(a.boxSize, b.boxSize) && a.clipped == b.clipped && Bits(a.clipMin, b.clipMin) && Bits(a.clipSize, b.clipSize);
}

}  // namespace Host
