// Layout fitting, the build label, web links and the two key-value text tables.
#include <gtest/gtest.h>

#include "effects/GetBuildNumber.h"
#include "effects/LayoutGroupElementManualSize.h"
#include "effects/LayoutGroupSizeFitter.h"
#include "effects/LayoutGroupTextElementSize.h"
#include "effects/SocialMediaLinkController.h"
#include "effects/TextManager.h"
#include "effects/TextReader.h"
#include "EffectsTestSupport.h"
#include "host/application/Application.h"
#include "host/platform/Browser.h"
#include "host/platform/UrlOpener.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

using namespace Velmora;
using Host::Vector2;

namespace {

// Builds small trees of boxes and leaves by hand and compares the fitted sizes with sums worked
// out in the tests, then checks the labels, links and text tables. Each box from Fitter has the
// same padding, 5 at the sides and 3 above and below, and a spacing of 2, and the expected sizes
// rest on these numbers.
class InterfaceComponentsTest : public Testing::EffectsFixture {
 protected:
  LayoutGroupSizeFitter* Fitter(LayoutType type, Host::Transform* parent = nullptr) {
    auto* go = world->CreateObject("Box", parent);
    go->AddComponent<Host::RectTransform>();
    auto* f = go->AddComponent<LayoutGroupSizeFitter>();
    f->type = type;
    f->horizontalPadding = 5;
    f->verticalPadding = 3;
    f->spacing = 2;
    return f;
  }
  LayoutGroupElementManualSize* Leaf(LayoutGroupSizeFitter* box, float w, float h) {
    auto* go = world->CreateObject("Leaf", &box->transform());
    go->AddComponent<Host::RectTransform>();
    auto* leaf = go->AddComponent<LayoutGroupElementManualSize>();
    leaf->_preferredWidth = w;
    leaf->_preferredHeight = h;
    // Being a child in the hierarchy and being in this list are separate things, and both are set
    // here. A nested box is entered by the test itself, in nestedFitters.
    box->preferredSizeElements.emplace_back(leaf);
    return leaf;
  }
};

TEST_F(InterfaceComponentsTest, FitterWithoutActiveChildrenMeasuresItsPadding) {
  struct Case {
    LayoutType type;
    Vector2 expected;
  };
  // With nothing to lay out, the size is the padding on both sides less one spacing along the
  // stacking axis. Vertical: 5 + 5 = 10 wide and 3 + 3 - 2 = 4 high. Horizontal: 10 - 2 = 8 wide
  // and 6 high.
  const Case cases[] = {{LayoutType::Vertical, {10, 4}}, {LayoutType::Horizontal, {8, 6}}};
  for (const auto& c : cases) {
    auto* box = Fitter(c.type);
    // The leaf is in the list but inactive, so its 50 x 50 must not show up in the result.
    Leaf(box, 50, 50)->gameObject()->SetActive(false);
    box->FitSize();
    EXPECT_EQ(Vector2(box->preferredWidth, box->preferredHeight), c.expected) << static_cast<int>(c.type);
    EXPECT_EQ(box->GetComponent<Host::RectTransform>()->size(), c.expected);
  }
}

TEST_F(InterfaceComponentsTest, FitterStacksLeavesAndNestedBoxesAndSizesThem) {
  auto* outer = Fitter(LayoutType::Vertical);
  auto* a = Leaf(outer, 40, 10);
  auto* hidden = Leaf(outer, 500, 500);
  hidden->gameObject()->SetActive(false);
  // A marker size: if the fitter resized inactive leaves, this (1, 1) would be gone at the end.
  hidden->GetComponent<Host::RectTransform>()->sizeDelta = {1, 1};
  auto* inner = Fitter(LayoutType::Horizontal, &outer->transform());
  Leaf(inner, 20, 8);
  Leaf(inner, 30, 6);
  inner->gameObject()->SetActive(false);  // nested boxes count even when inactive
  outer->nestedFitters.emplace_back(inner);
  outer->FitSize();
  // inner: 20 + 2 + 30 + 10 = 62 wide, 8 + 6 = 14 high (its leaves are inactive with it: they don't count)
  // ...so inner measures only its padding: 10 - 2 = 8 wide, 6 high.
  EXPECT_FLOAT_EQ(inner->preferredWidth, 8);
  EXPECT_FLOAT_EQ(inner->preferredHeight, 6);
  // The width comes from the widest element, the leaf's 40 rather than the inner box's 8, plus 10
  // of padding.
  EXPECT_FLOAT_EQ(outer->preferredWidth, 40 + 10);
  // Padding 6, the leaf's 10 and the inner box's 6 each with a spacing of 2, less the one spacing
  // too many at the end: 24.
  EXPECT_FLOAT_EQ(outer->preferredHeight, 6 + 2 + 10 + 2 + 6 - 2);
  EXPECT_EQ(a->GetComponent<Host::RectTransform>()->size(), Vector2(40, 10));
  // The inner box is stretched to the outer content width, 50 - 10 = 40, but keeps its own height
  // of 6.
  EXPECT_EQ(inner->GetComponent<Host::RectTransform>()->size(), Vector2(40, 6));
  EXPECT_EQ(hidden->GetComponent<Host::RectTransform>()->sizeDelta, Vector2(1, 1)) << "inactive leaves are not resized";
}

TEST_F(InterfaceComponentsTest, TextElementNeverReportsMoreThanItsCap) {
  auto* go = world->CreateObject("Label");
  go->AddComponent<Host::RectTransform>()->sizeDelta = {1000, 10};
  auto* label = go->AddComponent<Host::Text>();
  label->fontSize = 10;
  label->text = "a rather long line of text";
  auto* size = go->AddComponent<LayoutGroupTextElementSize>();
  // The text has 26 characters, and at font size 10 each counts as 5 wide: 26 x 5 = 130. The width
  // of 1000 set on the rectangle plays no part.
  EXPECT_FLOAT_EQ(size->preferredWidth(), 130);
  size->usingMaxWidth = true;
  size->maximumWidth = 60;
  EXPECT_FLOAT_EQ(size->preferredWidth(), 60);
  size->usingMaxHeight = true;
  size->maximumHeight = 5;
  EXPECT_FLOAT_EQ(size->preferredHeight(), 5);
}

TEST_F(InterfaceComponentsTest, BuildLabelShowsTheVersion) {
  // Set before the frame below, since that is when the component fills in the label.
  Host::Application::SetVersion("1.2.3");
  auto* go = world->CreateObject("Build");
  auto* label = go->AddComponent<Host::Text>();
  go->AddComponent<GetBuildNumber>();
  Frame();
  EXPECT_EQ(label->text, "build: v1.2.3");
}

TEST_F(InterfaceComponentsTest, LinksOpenThroughThePlatform) {
  auto recorder = std::make_shared<Host::RecordingUrlOpener>();
  Host::Browser::SetUrlOpener(recorder);
  auto* links = world->CreateObject("Links")->AddComponent<SocialMediaLinkController>();
  links->OpenDravoSite();
  links->OpenFacebookPage();
  links->OpenTwitterPage();
  links->OpenInstagramPage();
  // The expected values are the controller's own constants, so a changed address needs no change
  // here. The list also checks the order of the calls.
  EXPECT_EQ(recorder->opened, (std::vector<std::string>{SocialMediaLinkController::VelmoraWebsite,
                                                        SocialMediaLinkController::FacebookPage,
                                                        SocialMediaLinkController::TwitterPage,
                                                        SocialMediaLinkController::InstagramPage}));
}

TEST(TextTablesTest, ManagerSplitsAtBlanksAndWarnsOnBadLines) {
  // A missing asset is logged and does not throw.
  TextManager::Language(std::nullopt);
  EXPECT_TRUE(Host::Log::Contains("No valid asset file."));
  TextManager::Language(TextAsset{"Lang", "Hello World\nhello again\nbroken\nfarewell  bye"});
  // Keys are compared without regard to case, so "hello again" is a duplicate of "Hello World",
  // and the first value is kept.
  EXPECT_EQ(TextManager::Get("HELLO"), "World");
  EXPECT_TRUE(Host::Log::Contains("Duplicate key 'hello' in language file 'Lang' detected."));
  EXPECT_TRUE(Host::Log::Contains(
      "Format error in language file 'Lang' on line 3. Each line must be of format: key value"));
  EXPECT_EQ(TextManager::Get("farewell"), "") << "two blanks: the second part is empty";
  // An unknown key gives a message instead of an empty string, so it can be told from "farewell",
  // which exists with an empty value.
  EXPECT_EQ(TextManager::Get("nothing"), "Couldn't find key 'nothing' in dictionary.");
}

TEST_F(InterfaceComponentsTest, ReaderKeepsTheRestOfTheLineWithRealLineBreaks) {
  TextReader reader;
  reader.LoadResource("Text/Reader");
  // The two entries are greeting and crlf. Neither the repeated greeting nor noblank adds one, so
  // Get returns an empty string for a key the reader does not hold, unlike TextManager.
  EXPECT_EQ(reader.Count(), 2);
  // The value keeps its blanks after the first split, where TextManager takes only the part up to
  // the next blank.
  EXPECT_EQ(reader.Get("greeting"), "Hello there\nfriend");
  EXPECT_EQ(reader.Get("crlf"), "a\r\nb");
  EXPECT_EQ(reader.Get("noblank"), "");
  EXPECT_TRUE(Host::Log::Contains("Duplicate key 'greeting' in language file 'Text/Reader' detected."));
  reader.Clean();
  EXPECT_EQ(reader.Count(), 0);
  // TextManager is used through static calls, so cleaning the reader, which has a table of its
  // own, does not affect it.
  TextManager::LoadResource("Text/Lang");
  EXPECT_EQ(TextManager::Get("hello"), "World");
}

}  // namespace
