/*
 * Measures and breaks a label's text in two separate ways. Lines, preferredWidth and
 * preferredHeight work in canvas units on the displayed text with a fixed width per character.
 * LaidOut answers a request in pixels through TextLayout and the font's measures, and keeps the
 * latest result. SideMargin tells how much room a label on a button still has to leave free.
 */
#include "host/ui/Text.h"

#include <algorithm>

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/FontMetrics.h"
#include "host/ui/UIButton.h"
#include "host/ui/RichText.h"
#include "host/ui/RectTransform.h"

namespace Host {

namespace {
// Counts the bytes that are not UTF-8 continuation bytes, so "é", two bytes long, is one
// character.
std::size_t CountCharacters(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// An empty text gives one empty line, and a newline at the end adds one.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}
}  // namespace

std::string Text::DisplayedText() const { return richText ? RichText::Strip(text) : text; }

std::vector<std::string> Text::Lines() const {
  std::vector<std::string> out;
  const std::string shown = DisplayedText();
  if (shown.empty()) return out;
  const RectTransform* rect = rectTransform();
  const float width = rect ? rect->rect().width : 0;
  // A missing rectangle or one without width turns wrapping off; otherwise nearly every word would
  // get its own line.
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
  for (const auto& line : SplitLines(shown)) {
    if (!wrap) {
      out.push_back(line);
      continue;
    }
    std::string current;
    std::size_t start = 0;
    // The bound includes the line's end, so an empty line still passes through and keeps its place
    // in the result.
    while (start <= line.size()) {
      auto end = line.find(' ', start);
      const std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
      const std::string candidate = current.empty() ? word : current + " " + word;
      // At font size 14 a character is 7 wide, so in a width of 50 "one two" (49) stays together
      // and "three" starts a new line. A word too wide by itself is kept whole.
      if (!current.empty() && static_cast<float>(CountCharacters(candidate)) * CharacterWidth() > width) {
        out.push_back(current);
        current = word;
      } else {
        current = candidate;
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
    out.push_back(current);
  }
  return out;
}

float Text::preferredWidth() const {
  std::size_t widest = 0;
  const std::string shown = DisplayedText();
  if (shown.empty()) return 0;
  // Counts the unwrapped lines, so the result does not depend on the rectangle's width.
  for (const auto& line : SplitLines(shown)) widest = std::max(widest, CountCharacters(line));
  return static_cast<float>(widest) * CharacterWidth();
}

float Text::SideMargin() const {
  if (GetComponent<UIButton>()) return ButtonLabelMargin;
  const Transform* parent = transform().parent();
  if (!parent || !parent->gameObject()->GetComponent<UIButton>()) return 0;
  // A label beside a button's picture, well inside its edges, has its margin already.
  const auto* own = GetComponent<RectTransform>();
  const auto* button = parent->gameObject()->GetComponent<RectTransform>();
  if (!own || !button) return ButtonLabelMargin;
  const Rect inner = own->rect(), outer = button->rect();
  const float x = transform().localPosition.x;
  // The smaller distance between label and button edges, in the button's local space. A label from
  // -75 to 75 in a button from -80 to 80 has a gap of 5, so 3 of the 8 units remain to be added;
  // one that sticks out gets the full margin.
  const float gap = std::min(x + inner.x - outer.x, outer.x + outer.width - (x + inner.x + inner.width));
  return std::clamp(ButtonLabelMargin - gap, 0.f, ButtonLabelMargin);
}

// Holds a single entry: a different request overwrites it, and with it the result behind a
// reference returned earlier.
const TextLayout::Result& Text::LaidOut(const TextLayout::Request& request) const {
  Cached& c = laidOut_;
  // The generation is compared as well, because new font measures outdate a layout even when the
  // request is the same.
  if (!c.valid || c.generation != FontMetrics::Generation() || c.pixelSize != request.pixelSize ||
      c.minPixelSize != request.minPixelSize || c.bold != request.bold || c.wrap != request.wrap || c.width != request.width ||
      c.height != request.height || c.text != request.text) {
    c.text = std::string(request.text);
    c.pixelSize = request.pixelSize;
    c.minPixelSize = request.minPixelSize;
    c.bold = request.bold;
    c.wrap = request.wrap;
    c.width = request.width;
    c.height = request.height;
    c.generation = FontMetrics::Generation();
    TextLayout::Request own = request;
    // The layout reads the copy kept in the cache, not the caller's text.
    own.text = c.text;
    c.result = TextLayout::Layout(own);
    c.valid = true;
  }
  return c.result;
}

// Three lines at font size 20 and spacing 1 give 3 x 24 = 72; an empty text has no lines and gives
// 0.
float Text::preferredHeight() const { return static_cast<float>(Lines().size()) * LineHeight(); }

void Text::Describe(ComponentSchema<Text>& s) {
  s.Field<Color>("color", &Text::color);
  s.Field<bool>("raycastTarget", &Text::raycastTarget);
  s.Field("text", &Text::text);
  s.Field("font", &Text::font);
  s.Field("fontSize", &Text::fontSize);
  s.Field("fontStyle", &Text::fontStyle);
  s.Field("alignment", &Text::alignment);
  s.Field("horizontalOverflow", &Text::horizontalOverflow);
  s.Field("lineSpacing", &Text::lineSpacing);
  s.Field("richText", &Text::richText);
  s.Field<Color>("glowColor", &Text::glowColor);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::Text)
