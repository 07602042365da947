#include "host/ui/Text.h"

#include <algorithm>

#include "host/scenes/ComponentRegistry.h"
#include "host/ui/RichText.h"
#include "host/ui/RectTransform.h"

namespace Host {

namespace {
constexpr const char* StyleNames[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
constexpr const char* AnchorNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                       "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
constexpr const char* WrapNames[] = {"Wrap", "Overflow"};

template <class E, std::size_t N>
bool FromNames(std::string_view text, E& out, const char* const (&names)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (text == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

std::size_t CountCharacters(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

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

bool EnumFromText(std::string_view text, FontStyle& out) { return FromNames(text, out, StyleNames); }
bool EnumFromText(std::string_view text, TextAnchor& out) { return FromNames(text, out, AnchorNames); }
bool EnumFromText(std::string_view text, HorizontalWrapMode& out) { return FromNames(text, out, WrapNames); }

void Text::Read() const {
  if (read_ && readRich_ == richText && readText_ == text) return;
  read_ = true;
  readRich_ = richText;
  readText_ = text;
  firstRun_.reset();
  if (!richText) {
    shown_ = text;
    return;
  }
  const auto runs = RichText::Parse(text);
  shown_.clear();
  for (const auto& run : runs) shown_ += run.text;
  if (!runs.empty()) firstRun_ = runs.front();
}

const std::string& Text::DisplayedText() const {
  Read();
  return shown_;
}

const RichTextRun* Text::FirstRun() const {
  Read();
  return firstRun_ ? &*firstRun_ : nullptr;
}

std::vector<std::string> Text::Lines() const {
  std::vector<std::string> out;
  const std::string shown = DisplayedText();
  if (shown.empty()) return out;
  const RectTransform* rect = rectTransform();
  const float width = rect ? rect->rect().width : 0;
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
  for (const auto& line : SplitLines(shown)) {
    if (!wrap) {
      out.push_back(line);
      continue;
    }
    std::string current;
    std::size_t start = 0;
    while (start <= line.size()) {
      auto end = line.find(' ', start);
      const std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
      const std::string candidate = current.empty() ? word : current + " " + word;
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
  for (const auto& line : SplitLines(shown)) widest = std::max(widest, CountCharacters(line));
  return static_cast<float>(widest) * CharacterWidth();
}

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
