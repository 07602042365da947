// The win screen drawn into an offscreen window once a puzzle that grants two new awareness items has
// revealed them: the message, both marbles in their colours, the third still an empty socket, and the
// close button with its label.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "host/scenes/SceneLoader.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/Text.h"
#include "host/window/PngImage.h"
#include "host/window/Window.h"
#include "puzzle/winscreen/WinScreenController.h"
#include "puzzle/winscreen/WinScreenKeys.h"
#include "support/OffscreenScreenshot.h"
#include "tests/src/puzzle/LevelFixture.h"

namespace {

using namespace Velmora::Puzzle;

class WinScreenScreenshot : public Testing::LevelFixture {
 protected:
  std::optional<Host::PngImage> Shoot(int frames) { return window.Shoot(*world, frames, frames + 5); }

  Testing::OffscreenScreenshot window;
};

TEST_F(WinScreenScreenshot, TwoNewItemsRevealedAndTheCloseButtonShown) {
  puzzle.winScreenConfig.tolvennFactsUnlocked = {"Tolvenn Homes", "Tolvenn Trades"};
  puzzle.winScreenConfig.puppetconfigs = {{"Nalweh", 0}, {"Corlin", 3}};
  Host::GameObject* screen = Host::InstantiateTemplate("Templates/WinScreen/Win Screen");
  ASSERT_NE(screen, nullptr);
  auto* controller = screen->GetComponent<WinScreenController>();
  Bus::Command<IOpenWinScreen>();
  // Slide 0.5 s, two reveals of 0.75 s, the button's 0.5 s fade: 2.5 s, and a little more.
  const auto image = Shoot(170);
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(controller->closeButton->IsInteractable());
  EXPECT_EQ(controller->winScreenMessage->text, "Bonus chapter unlocked!");
  // Pixels count from the bottom left. The five marbles stand 120 px apart from 240 px left of the middle,
  // 10 px above it; the first and third are revealed in their colours.
  const Host::Color first = image->Pixel(400, 370), second = image->Pixel(520, 370), third = image->Pixel(640, 370);
  EXPECT_GT(first.b, first.r) << "Tolvenn Homes' marble is blue";
  EXPECT_GT(third.r, third.b) << "Tolvenn Trades' marble is orange";
  EXPECT_LT(second.r + second.g + second.b, 0.7f) << "Tolvenn Songs is still an empty socket";
  const Host::Color button = image->Pixel(640 - 100, 160);
  EXPECT_GT(button.r, 0.6f) << "the close button has faded in";
}

}  // namespace
