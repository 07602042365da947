// Breaking a label into lines at spaces, shrinking it to its box, and ellipsizing what still does not fit.
#include "host/ui/TextLayout.h"

#include <algorithm>

#include "host/ui/FontMetrics.h"

namespace Host {

namespace {

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";  // "…"

// The parts are views into text, which must outlive them. Neighbouring separators give empty parts
// ("a  b" gives "a", "" and "b"), so joining the parts again restores every blank.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

// Where the last whole character before `end` starts (UTF-8 continuation bytes are skipped).
std::size_t PreviousCharacter(const std::string& s, std::size_t end) {
  // In "aé" (three bytes) with end at 3, the walk passes the continuation byte and stops at 1;
  // with end at 0 it returns 0.
  std::size_t i = end;
  while (i > 0) {
    --i;
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
  }
  return i;
}

// Replaces the contents of out; each paragraph gives at least one line, so blank lines keep their
// height.
void BreakLines(std::string_view text, int size, bool bold, bool wrap, float width, std::vector<TextLayout::Line>& out) {
  out.clear();
  for (std::string_view paragraph : Split(text, '\n')) {
    if (!wrap || width <= 0) {
      out.push_back({std::string(paragraph), FontMetrics::Measure(paragraph, size, bold).width});
      continue;
    }
    std::string current;
    float currentWidth = 0;
    // Tells "no word yet" apart from an empty first word, which stands for a leading blank that
    // has to be kept.
    bool started = false;
    for (std::string_view word : Split(paragraph, ' ')) {
      if (!started) {
        current = std::string(word);
        currentWidth = FontMetrics::Measure(current, size, bold).width;
        started = true;
        continue;
      }
      std::string candidate = current + ' ';
      candidate += word;
      const float candidateWidth = FontMetrics::Measure(candidate, size, bold).width;
      // An empty current line takes the word even when it is too wide, so no empty line is put out
      // ahead of it. The blank at a break is dropped.
      if (candidateWidth <= width || current.empty()) {
        current = std::move(candidate);
        currentWidth = candidateWidth;
      } else {
        out.push_back({std::move(current), currentWidth});
        current = std::string(word);
        currentWidth = FontMetrics::Measure(current, size, bold).width;
      }
    }
    out.push_back({std::move(current), currentWidth});
  }
}

// A width or height of zero or less sets no limit; the half pixel of slack absorbs small measuring
// differences.
bool Fits(const TextLayout::Result& r, float width, float height) {
  if (width > 0)
    for (const auto& line : r.lines)
      if (line.width > width + 0.5f) return false;
  return height <= 0 || r.BlockHeight() <= height + 0.5f;
}

}  // namespace

float TextLayout::Result::BlockHeight() const {
  if (lines.empty()) return 0;
  // The last line counts with its full height, the others with the line distance: three lines with
  // a skip of 20 and a height of 24 make 64.
  return static_cast<float>(lines.size() - 1) * lineSkip + lineHeight;
}

// Tries whole pixel sizes downwards until the text fits; when none does, r still holds the lines
// of the smallest size, and those are shortened.
TextLayout::Result TextLayout::Layout(const Request& request) {
  Result r;
  // Never above the requested size, so a label asked for at 10 with a minimum of 12 is tried at
  // 10, and the loop runs at least once.
  const int floor = std::max(1, std::min(request.minPixelSize, request.pixelSize));
  for (int size = std::max(1, request.pixelSize); size >= floor; --size) {
    r.pixelSize = size;
    const FontMetrics::LineSize line = FontMetrics::Measure("", size, request.bold);
    r.lineHeight = line.height;
    r.lineSkip = line.skip;
    // Broken anew at each size, since smaller letters let more words share a line.
    BreakLines(request.text, size, request.bold, request.wrap, request.width, r.lines);
    if (Fits(r, request.width, request.height)) return r;
    r.shrunk = true;
  }
  // At the floor: a line wider than the box loses characters from its end behind an ellipsis.
  if (request.width > 0)
    for (auto& l : r.lines) {
      // The same slack as in Fits, so a line accepted there is not cut here.
      if (l.width <= request.width + 0.5f) continue;
      std::string kept = l.text;
      while (!kept.empty()) {
        // Removes whole characters, then the blanks before them, so "Open d" becomes "Open…"
        // without a gap.
        kept.erase(PreviousCharacter(kept, kept.size()));
        while (!kept.empty() && kept.back() == ' ') kept.pop_back();
        const std::string shown = kept + std::string(Ellipsis);
        const float w = FontMetrics::Measure(shown, r.pixelSize, request.bold).width;
        // When nothing is left the ellipsis stands alone, even if it is wider than the box.
        if (w <= request.width + 0.5f || kept.empty()) {
          l = {shown, w};
          break;
        }
      }
      r.ellipsized = true;
    }
  return r;
}

// Unlike Split, drops empty pieces: " a  b" gives "a" and "b".
std::vector<std::string> TextLayout::Words(std::string_view text) {
  std::vector<std::string> words;
  std::string current;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\t') {
      if (!current.empty()) words.push_back(std::move(current));
      // A moved-from string has no guaranteed content, so it is emptied before the next word.
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) words.push_back(std::move(current));
  return words;
}

}  // namespace Host
