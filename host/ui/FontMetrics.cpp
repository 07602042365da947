// Line measures for the text layout: the installed font's, or an estimate until one is installed.
#include "host/ui/FontMetrics.h"

#include "host/core/Statics.h"

namespace Host {

namespace {

struct State {
  FontMetrics::Measurer measurer;
  unsigned generation = 0;
};

State& S() {
  static State state;
  static StaticReset reset([] {
    state.measurer = nullptr;
    ++state.generation;
  });
  return state;
}

std::size_t CountCharacters(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

void FontMetrics::Install(Measurer measurer) {
  S().measurer = std::move(measurer);
  ++S().generation;
}

bool FontMetrics::IsInstalled() { return static_cast<bool>(S().measurer); }

unsigned FontMetrics::Generation() { return S().generation; }

FontMetrics::LineSize FontMetrics::Measure(std::string_view text, int pixelSize, bool bold) {
  if (S().measurer) return S().measurer(text, pixelSize, bold);
  // DejaVu Sans advances about 0.6 of the size a character (bold a little more); a line is 1.17 high.
  const float size = static_cast<float>(pixelSize);
  return {static_cast<float>(CountCharacters(text)) * size * (bold ? 0.66f : 0.6f), size * 1.17f, size * 1.17f};
}

}  // namespace Host
