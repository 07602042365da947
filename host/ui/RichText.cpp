/*
 * Turns markup into runs of equally styled text in one pass from left to right. At each "<" the
 * parser asks ReadTag for a complete tag; an opening tag changes the current style and is
 * remembered with the style before it, a closing tag takes its own part of that style back.
 * Whatever is not accepted as a tag goes to the runs as text. Strip uses the same parse, so the
 * stripped text and the styled runs hold the same characters.
 */
#include "host/ui/RichText.h"

#include <cstdlib>

namespace Host {

namespace {

struct Style {
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  std::optional<int> size;
};

enum class TagKind { Bold, Italic, Color, Size };

// The color and size members carry a value only for an opening tag of that kind; otherwise they
// keep their defaults.
struct Tag {
  TagKind kind;
  bool closing = false;
  Color color;
  int size = 0;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Fills out only on success. "#ff8000" gives 1, 128/255 and 0, with alpha staying at 1 because
// seven characters hold no fourth pair.
bool ParseHexColor(std::string_view v, Color& out) {
  if (v.size() != 7 && v.size() != 9) return false;
  if (v[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
    const int hi = HexDigit(v[i + 1]), lo = i + 2 < v.size() ? HexDigit(v[i + 2]) : -1;
    if (hi < 0 || lo < 0) return false;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// The tag that starts at markup[0] ('<'), and its length; none when it is not one of ours.
std::optional<Tag> ReadTag(std::string_view markup, std::size_t& length) {
  // The search stops at the first ">". In "1 < 2 <b>x</b>" the first "<" therefore yields the body
  // " 2 <b", which is refused, and the real tag is read when the parser reaches its own "<".
  const auto end = markup.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view body = markup.substr(1, end - 1);
  // Set before the body is checked, so length means something only when a tag is returned.
  length = end + 1;
  Tag tag{TagKind::Bold, false, Color(), 0};
  if (!body.empty() && body[0] == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  // The match is exact: "<B>" or "<b >" is not a tag and stays text.
  if (body == "b") tag.kind = TagKind::Bold;
  else if (body == "i") tag.kind = TagKind::Italic;
  else if (tag.closing && body == "color") tag.kind = TagKind::Color;
  else if (tag.closing && body == "size") tag.kind = TagKind::Size;
  else if (!tag.closing && body.starts_with("color=")) {
    tag.kind = TagKind::Color;
    if (!ParseHexColor(body.substr(6), tag.color)) return std::nullopt;
  } else if (!tag.closing && body.starts_with("size=")) {
    tag.kind = TagKind::Size;
    const std::string digits(body.substr(5));
    // Four digits at most keep atoi within range, and the digit check refuses signs and blanks.
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    tag.size = std::atoi(digits.c_str());
    if (tag.size <= 0) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return tag;
}

bool SameStyle(const RichTextRun& run, const Style& s) {
  const auto sameColor = run.color.has_value() == s.color.has_value() &&
                         (!run.color || (run.color->r == s.color->r && run.color->g == s.color->g &&
                                         run.color->b == s.color->b && run.color->a == s.color->a));
  return run.bold == s.bold && run.italic == s.italic && run.size == s.size && sameColor;
}

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view markup) {
  std::vector<RichTextRun> runs;
  std::vector<std::pair<Tag, Style>> open;  // each open tag with the style before it
  Style style;
  // Adds text to the last run while the style is unchanged, so "a<b></b>b" becomes one run "ab";
  // empty pieces never create a run.
  const auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    if (runs.empty() || !SameStyle(runs.back(), style)) runs.push_back({"", style.bold, style.italic, style.color, style.size});
    runs.back().text += piece;
  };
  std::size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] == '<') {
      std::size_t length = 0;
      if (auto tag = ReadTag(markup.substr(i), length)) {
        if (!tag->closing) {
          open.emplace_back(*tag, style);
          if (tag->kind == TagKind::Bold) style.bold = true;
          if (tag->kind == TagKind::Italic) style.italic = true;
          if (tag->kind == TagKind::Color) style.color = tag->color;
          if (tag->kind == TagKind::Size) style.size = tag->size;
          i += length;
          continue;
        }
        // A closing tag ends the innermost open tag of its kind; without one it is shown as text.
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
          if (it->first.kind != tag->kind) continue;
          // Copied because the erase below destroys the entry it comes from.
          const Style before = it->second;
          // A reverse iterator's base lies one element further on, so the next one's base is the
          // entry itself.
          open.erase(std::next(it).base());
          // Only this tag's own property goes back, since tags may overlap: in "<b><i>x</b>y</i>"
          // the y is no longer bold but still italic.
          if (tag->kind == TagKind::Bold) style.bold = before.bold;
          if (tag->kind == TagKind::Italic) style.italic = before.italic;
          if (tag->kind == TagKind::Color) style.color = before.color;
          if (tag->kind == TagKind::Size) style.size = before.size;
          i += length;
          // A continue here would only advance the search through the open tags.
          goto next;
        }
      }
    }
    {
      // Searching from i + 1 steps over a refused "<", so each pass consumes at least one
      // character.
      const auto nextTag = markup.find('<', i + 1);
      const std::size_t stop = nextTag == std::string_view::npos ? markup.size() : nextTag;
      append(markup.substr(i, stop - i));
      i = stop;
    }
  next:;
  }
  return runs;
}

std::string RichText::Strip(std::string_view markup) {
  std::string out;
  for (const auto& run : Parse(markup)) out += run.text;
  return out;
}

}  // namespace Host
