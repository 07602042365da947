// How a label is broken into lines and fitted to its box, measured by the built-in estimate (0.6 of
// the size a character, 0.66 bold; a line 1.17 of the size high): breaks only at spaces, shrinking a
// pixel at a time to the floor, then an ellipsis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/FontMetrics.h"
#include "host/ui/TextLayout.h"

namespace {

using Host::TextLayout;

struct Case {
  const char* what;
  std::string text;
  int size;
  float width, height;
  bool wrap;
  int expectedSize;
  std::vector<std::string> lines;
  bool ellipsized;
};

TEST(TextLayoutTest, BreaksOnlyAtSpacesShrinksThenEllipsizes) {
  const std::vector<Case> cases = {
      // A name that used to break inside a word ("Contrab|and Crate"): 12 px a character at 20.
      {"two words, the first as wide as the box", "Contraband Crate", 20, 120, 100, true, 20, {"Contraband", "Crate"}, false},
      {"a word wider than its box shrinks", "Grassland", 20, 100, 100, true, 18, {"Grassland"}, false},
      {"a word too wide even at the floor is cut", "Supercalifragilistic", 20, 100, 100, true, 12, {"Supercalifra\xE2\x80\xA6"}, true},
      {"a line break in the text is kept", "Line one\nLine two", 20, 400, 100, true, 20, {"Line one", "Line two"}, false},
      {"without wrapping a line stays whole, however long", "More Games and more", 20, 0, 0, false, 20, {"More Games and more"}, false},
      {"too many lines for the box shrink until they fit", "one two three four", 20, 60, 50, true, 14, {"one two", "three", "four"}, false},
      {"nothing", "", 20, 100, 100, true, 20, {""}, false},
  };
  Host::FontMetrics::Install(nullptr);
  for (const Case& c : cases) {
    TextLayout::Request request;
    request.text = c.text;
    request.pixelSize = c.size;
    request.width = c.width;
    request.height = c.height;
    request.wrap = c.wrap;
    const TextLayout::Result r = TextLayout::Layout(request);
    EXPECT_EQ(r.pixelSize, c.expectedSize) << c.what;
    std::vector<std::string> lines;
    for (const auto& line : r.lines) lines.push_back(line.text);
    EXPECT_EQ(lines, c.lines) << c.what;
    EXPECT_EQ(r.ellipsized, c.ellipsized) << c.what;
    for (const auto& line : r.lines) {
      if (c.width > 0) {
        EXPECT_LE(line.width, c.width + 0.5f) << c.what << ": \"" << line.text << "\" is wider than its box";
      }
    }
  }
}

// Whatever the width, the lines hold the text's words whole and in order.
TEST(TextLayoutTest, NoWidthBreaksAWord) {
  const std::string text = "The cage stands along the left side of the hold, beside the Contraband Crate.";
  const auto words = TextLayout::Words(text);
  Host::FontMetrics::Install(nullptr);
  for (float width = 40; width <= 700; width += 13) {
    TextLayout::Request request;
    request.text = text;
    request.pixelSize = 18;
    request.width = width;
    const TextLayout::Result r = TextLayout::Layout(request);
    if (r.ellipsized) continue;
    std::vector<std::string> got;
    for (const auto& line : r.lines)
      for (auto& word : TextLayout::Words(line.text)) got.push_back(word);
    EXPECT_EQ(got, words) << "at width " << width;
  }
}

}  // namespace
