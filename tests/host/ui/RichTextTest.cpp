// The rich-text subset of labels: runs, nesting, stray markup, and what a label measures and shows.
#include <gtest/gtest.h>

#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/ui/RichText.h"
#include "host/ui/Text.h"

namespace {

TEST(RichText, TagsBecomeRunsAndStrayMarkupStaysText) {
  // Six runs result, since the space between the closing bold tag and the colour is a run of its
  // own: "a ", "bold ", "both", " ", "red", "big".
  const auto runs = Host::RichText::Parse("a <b>bold <i>both</i></b> <color=#FF000080>red</color><size=30>big</size>");
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0].text, "a ");
  EXPECT_TRUE(runs[1].bold && !runs[1].italic);
  EXPECT_TRUE(runs[2].bold && runs[2].italic);
  EXPECT_EQ(runs[2].text, "both");
  EXPECT_FALSE(runs[3].bold);
  ASSERT_TRUE(runs[4].color.has_value());
  EXPECT_FLOAT_EQ(runs[4].color->r, 1);
  // Hex 80 is 128 of 255, about 0.502, hence the tolerance.
  EXPECT_NEAR(runs[4].color->a, 0.5f, 0.01f);
  EXPECT_EQ(runs[5].size, 30);
  const std::pair<const char*, const char*> plain[] = {
      {"2 < 3 and 4 > 1", "2 < 3 and 4 > 1"},  {"<b>open", "open"},  {"close</b>", "close</b>"},
      {"<color=red>x</color>", "<color=red>x</color>"}, {"<size=0>x", "<size=0>x"}, {"", ""},
  };
  // An unclosed tag still works and is hidden. A closing tag without an opening one, a colour name
  // and a size of 0 are not accepted as markup and stay visible.
  for (const auto& [markup, shown] : plain) EXPECT_EQ(Host::RichText::Strip(markup), shown) << markup;
}

TEST(RichText, RichLabelMeasuresItsShownText) {
  Host::World world;
  auto* label = world.CreateObject("Label")->AddComponent<Host::Text>();
  label->text = "<b>abcd</b>";
  label->fontSize = 10;
  // The tags add 3 and 4 characters to the 4 of the word, at 5 pixels each.
  EXPECT_FLOAT_EQ(label->preferredWidth(), 11 * 5.0f) << "markup is text while richText is off";
  label->richText = true;
  EXPECT_EQ(label->DisplayedText(), "abcd");
  EXPECT_FLOAT_EQ(label->preferredWidth(), 4 * 5.0f);
}

}  // namespace
