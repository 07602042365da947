// The hint window on the HUD template: the extra-clue item's texts and sold-out state, the purchase
// prompt, a purchase's effects, the token counters, and the mended faults.
#include <gtest/gtest.h>

#include "framework/GameState.h"
#include "hintmode/ButterflyPointsIndicator.h"
#include "hintmode/HintPurchaseItemController.h"
#include "host/ui/Image.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/ui/RectTransform.h"
#include "hud/ClueUIController.h"
#include "src/hintmode/HintHudFixture.h"
#include "ui/hud/HudKeys.h"

namespace {

using namespace Velmora::Puzzle::Hints;
using Velmora::GameState;

// Reads the item and the prompt the way the player sees them. The helpers go through window, which
// is null until Open has run; each test calls Open itself because the number of hint clues differs
// between them.
class HintWindow : public Testing::HintHudFixture {
 protected:
  std::string Title() const { return Item()->titleLabel.Get()->text; }
  std::string Cost() const { return Item()->costLabel.Get()->text; }
  bool ButterflyShown() const { return Item()->butterflyImage.Get()->gameObject()->activeSelf(); }
  // The sprite name is kept by the Image on the button's own object, and it tells an item for sale
  // from a sold-out one.
  std::string ButtonSprite() const { return Item()->purchaseButton.Get()->gameObject()->GetComponent<Host::Image>()->sprite; }
  bool ConfirmShown() const { return Prompt()->confirmButton.Get()->gameObject()->activeSelf(); }
  bool CancelShown() const { return Prompt()->cancelButton.Get()->gameObject()->activeSelf(); }
};

TEST_F(HintWindow, BuyingTheLastOfThreeCluesSellsTheItemOut) {
  Open(3);
  mode->ToggleHintMode();
  EXPECT_EQ(Title(), "Extra Clue 1 of 3");
  // The text breaks off after the x because the butterfly picture stands for the unit. When the
  // item is sold out, the words change and the picture is switched off as well.
  EXPECT_EQ(Cost(), "Cost: 1 x ");
  EXPECT_TRUE(ButterflyShown());
  EXPECT_EQ(ButtonSprite(), "purchaseAvailable");
  for (int bought = 1; bought <= 3; ++bought) {
    // A purchase ends hint mode, so the second and third rounds have to switch it on again. The
    // first round finds it on from the toggle above.
    if (!mode->IsHintModeEnabled()) mode->ToggleHintMode();
    Buy();
    EXPECT_EQ(record.hintsState->numCluesPurchased, bought);
  }
  // Show makes the texts again from the saved count. With 3 bought the next clue would be number
  // 4, so the title is held at 3.
  window->Show();
  EXPECT_EQ(Title(), "Extra Clue 3 of 3") << "never counts past the number of hint clues";
  EXPECT_EQ(Cost(), "Sold Out!");
  EXPECT_FALSE(ButterflyShown());
  EXPECT_EQ(ButtonSprite(), "purchaseUnavailable");

  // A sold-out item still takes the press, but the prompt then only informs: there is a single
  // button, and pressing it leaves both the saved count and the recorded purchases at 3.
  Item()->purchaseButton.Get()->Press();
  EXPECT_EQ(PromptText(), "This hint is sold out!");
  EXPECT_TRUE(ConfirmShown());
  EXPECT_FALSE(CancelShown());
  Prompt()->confirmButton.Get()->Press();
  EXPECT_EQ(record.hintsState->numCluesPurchased, 3);
  EXPECT_EQ(purchases.size(), 3u);
}

TEST_F(HintWindow, PuzzleWithoutHintCluesIsSoldOutFromTheStart) {
  Open(0);
  window->Show();
  EXPECT_EQ(Cost(), "Sold Out!");
  // The next clue would be number 1, but the title is limited to the number of hint clues, here 0.
  EXPECT_EQ(Title(), "Extra Clue 0 of 0");
}

// A saved count of any int: the title counts from the clues the puzzle can show, and one purchase
// buys the next of them (the count near INT_MAX overflowed the title).
TEST_F(HintWindow, saved_bought_counts_out_of_range_read_as_the_nearest_the_puzzle_has) {
  // The saved count is read as if held between 0 and 3. So -5 counts as 0 and the title offers
  // clue 1, while 4 and 2147483647 both count as 3 and the item is sold out.
  const struct {
    int saved;
    const char* title;
    bool soldOut;
  } cases[] = {{-5, "Extra Clue 1 of 3", false}, {2147483647, "Extra Clue 3 of 3", true}, {4, "Extra Clue 3 of 3", true}};
  Open(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    // Writes the saved count directly, then calls Show so that the texts are made again from it
    // for every case.
    record.hintsState->numCluesPurchased = c.saved;
    window->Show();
    EXPECT_EQ(Title(), c.title);
    EXPECT_EQ(Cost() == "Sold Out!", c.soldOut);
  }
}

// Two taps on the prompt's yes before it has gone buy one clue.
TEST_F(HintWindow, two_confirms_of_one_prompt_buy_once) {
  Open(3);
  window->Show();
  Item()->purchaseButton.Get()->Press();
  // Confirm is called directly, twice with no frame between. The first call has to use up the
  // pending purchase, so that the second finds nothing left to buy.
  Prompt()->Confirm();
  Prompt()->Confirm();
  EXPECT_EQ(record.hintsState->numCluesPurchased, 1) << "mended: the answer stayed set and bought again";
  EXPECT_EQ(purchases.size(), 1u);
}

TEST_F(HintWindow, PromptNamesTheCostInWordsAndButterflyOnlyForOne) {
  const std::pair<int, const char*> cases[] = {
      {2, "Spend Two Butterflies For This Hint?"}, {1, "Spend One Butterfly For This Hint?"},
      {0, "Spend Zero Butterflies For This Hint?"}, {9, "Spend Nine Butterflies For This Hint?"},
      // Mended: costs past the word table read their digits.
      {12, "Spend 12 Butterflies For This Hint?"}, {10, "Spend 10 Butterflies For This Hint?"},
      {-1, "Spend -1 Butterflies For This Hint?"}};
  // The wording comes from a static function and can be checked before any HUD exists. Only a cost
  // of exactly 1 takes the singular, so 0 and -1 read Butterflies too.
  for (const auto& [cost, text] : cases) EXPECT_EQ(HintPurchaseItemController::PurchasePrompt(cost), text) << cost;

  // The cost is changed before Open loads the HUD, so the item has the price of 2 from its first
  // showing.
  config.hintConfigs.clueHint.cost = 2;
  Open(3);
  window->Show();
  Item()->purchaseButton.Get()->Press();
  EXPECT_EQ(PromptText(), "Spend Two Butterflies For This Hint?");
  EXPECT_TRUE(ConfirmShown());
  EXPECT_TRUE(CancelShown());
  Prompt()->cancelButton.Get()->Press();
  EXPECT_EQ(record.hintsState->numCluesPurchased, 0) << "cancel buys nothing";
  EXPECT_TRUE(window->IsShown());
}

// "Extra Clue 1 of 1" showed through the purchase prompt: the question sits on an opaque box over a dim
// that covers the whole hint window, and a press on the item behind it reaches the dim, not the item.
TEST_F(HintWindow, PurchasePromptIsOpaqueAndCoversTheWindowBehindIt) {
  Open(3);
  window->Show();
  Frames(30);
  // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (10, 20) and (30, 60)
  // give (20, 40).
  const auto centre = [](const Host::GameObject* object) {
    const auto corners = object->GetComponent<Host::RectTransform>()->GetWorldCorners();
    return Host::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  };
  // Both points are taken before the prompt opens, so they mark where the item's title and button
  // stand behind it.
  const Host::Vector2 title = centre(Item()->titleLabel.Get()->gameObject());
  const Host::Vector2 buy = centre(Item()->purchaseButton.Get()->gameObject());
  Item()->purchaseButton.Get()->Press();
  ASSERT_TRUE(Prompt()->IsShown());
  Frames(2);
  // The box is reached as the parent of the prompt's label, so the label must stay a direct child
  // of the box in the template.
  Host::GameObject* box = Prompt()->promptLabel.Get()->transform().parent()->gameObject();
  const auto* boxImage = box->GetComponent<Host::Image>();
  ASSERT_NE(boxImage, nullptr);
  EXPECT_FLOAT_EQ(boxImage->color.a, 1) << "nothing shows through the question's box";
  for (const Host::Vector2 at : {title, buy}) {
    const Host::Graphic* top = Host::InterfaceRaycaster::RaycastTop(at);
    ASSERT_NE(top, nullptr);
    // Whatever graphic lies on top must belong to the prompt. If it belonged to the item, a press
    // meant for the question could start another purchase.
    EXPECT_TRUE(top->transform().IsChildOf(&Prompt()->visualRoot.Get()->transform())) << top->gameObject()->name << " takes the press";
  }
  const auto* dim = Prompt()->visualRoot.Get()->GetComponent<Host::Image>();
  ASSERT_NE(dim, nullptr);
  EXPECT_GE(dim->color.a, 0.4f) << "the window behind is dimmed";
  // Corner 0 holds the smallest x and y and corner 2 the largest, so these four comparisons say
  // that the dim contains the whole window. Edges that coincide pass.
  const auto dimmed = Prompt()->visualRoot.Get()->GetComponent<Host::RectTransform>()->GetWorldCorners();
  const auto whole = window->gameObject()->GetComponent<Host::RectTransform>()->GetWorldCorners();
  EXPECT_LE(dimmed[0].x, whole[0].x);
  EXPECT_GE(dimmed[2].x, whole[2].x);
  EXPECT_LE(dimmed[0].y, whole[0].y);
  EXPECT_GE(dimmed[2].y, whole[2].y);
}

TEST_F(HintWindow, PurchaseLeavesHintModeRevealsOneClueAndReportsIt) {
  Open(3);
  auto* clues = Find<Velmora::UI::ClueUIController>();
  // The three standard clues from Open are the starting point. One purchase must raise this to 4,
  // and the new clue then sits at index 3, counted from zero.
  ASSERT_EQ(clues->CurrentClues().NumEffectiveClues, 3);
  mode->ToggleHintMode();
  Buy();
  EXPECT_FALSE(mode->IsHintModeEnabled());
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(hintModeBroadcasts, (std::vector<bool>{true, false}));
  // The report carries the title as configured, with its placeholders unfilled, and an empty
  // target. The name therefore stays the same whichever of the clues was bought.
  EXPECT_EQ(purchases, (std::vector<std::pair<std::string, std::string>>{{"Extra Clue {0} of {1}", ""}}));
  EXPECT_TRUE(clues->IsRevealing());
  // The reveal is still running right after the purchase. The count, the index and the text are
  // read once these 300 frames have let it finish.
  Frames(60 * 5);
  EXPECT_EQ(clues->CurrentClues().NumEffectiveClues, 4);
  EXPECT_EQ(clues->CurrentClueIndex(), 3);
  EXPECT_EQ(clues->ClueText(3), "Hint clue 1");
  EXPECT_TRUE(CluesVisible());
}

TEST_F(HintWindow, BothTokenCountersShowInfinity) {
  Open(3);
  auto* indicator = Find<ButterflyPointsIndicator>();
  ASSERT_NE(indicator, nullptr);
  window->Show();
  EXPECT_EQ(window->tokenCountLabel.Get()->text, "x∞");
  EXPECT_EQ(indicator->label.Get()->text, "∞");
  // Blanking both labels first shows that the broadcast writes them again, rather than the text
  // being left over from Show. The 7 it carries must not appear in either label.
  indicator->label.Get()->text = "";
  window->tokenCountLabel.Get()->text = "";
  Bus::Broadcast<Velmora::UI::IButterflyPointsChanged, int>(7);
  EXPECT_EQ(window->tokenCountLabel.Get()->text, "x∞");
  EXPECT_EQ(indicator->label.Get()->text, "∞");
  Buy();
  EXPECT_EQ(window->tokenCountLabel.Get()->text, "x∞");
  EXPECT_EQ(indicator->label.Get()->text, "∞");
}

TEST_F(HintWindow, WindowOpenedWithHintModeOffClosesWithoutSwitchingHintModeOn) {
  Open(3);
  // The shelf's marker opens the window through the bus.
  Bus::Command<IShowHintPurchaseWindow>();
  ASSERT_TRUE(window->IsShown());
  // Cancel must not simply toggle hint mode: with the mode off, a toggle would switch it on and
  // send a broadcast.
  window->cancelButton.Get()->Press();
  EXPECT_FALSE(window->IsShown());
  EXPECT_FALSE(mode->IsHintModeEnabled());
  EXPECT_TRUE(hintModeBroadcasts.empty());

  Bus::Command<IShowHintPurchaseWindow>();
  // The same rule holds for a purchase: the clue is bought and the window closes, but a mode that
  // was off stays off and nothing is broadcast.
  Buy();
  EXPECT_EQ(record.hintsState->numCluesPurchased, 1);
  EXPECT_FALSE(window->IsShown());
  EXPECT_FALSE(mode->IsHintModeEnabled());
  EXPECT_TRUE(hintModeBroadcasts.empty());
}

// An item the window does not know: it is refreshed, but nothing was bought, so nothing is reported.
class StrayItem : public HintPurchaseItemController {
 public:
  // Claims to be in stock, so being sold out cannot be the reason why the purchase below does not
  // count.
  bool IsSoldOut() const override { return false; }
};

TEST_F(HintWindow, UnknownItemPurchaseIsLoggedAndNotReportedToAnalytics) {
  Open(3);
  window->Show();
  StrayItem stray;
  stray.Initialize({"Mystery Hint", "", 1, true}, nullptr, window);
  // Calls the window directly, without the prompt. For a known item the window would close and the
  // saved count rise; here it stays open and the count stays 0.
  window->PurchaseItem(&stray);
  EXPECT_TRUE(Host::Log::Contains("Unknown hint item purchased: Mystery Hint"));
  EXPECT_TRUE(purchases.empty());
  EXPECT_EQ(record.hintsState->numCluesPurchased, 0);
  EXPECT_TRUE(window->IsShown());
}

}  // namespace
