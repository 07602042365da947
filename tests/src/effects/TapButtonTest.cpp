// The world sprite button: colours and clicks through the real touch poller and recognizers.
#include <gtest/gtest.h>

#include "effects/Button.h"
#include "host/physics/BoxCollider.h"
#include "host/sprites/Sprite.h"
#include "input/IGestureHandler2D.h"
#include "src/input/GestureFixture.h"

using Host::Color;
using Velmora::UI::Button;
using Velmora::UI::ButtonType;

namespace {

// Plays scripted finger strokes through the gesture fixture and checks when a Button fires OnClick
// and which colour its sprite shows. MakeButton must come before PlayTo, since it creates the
// collider, sprite and button and runs the frame in which the button sets itself up. The strokes
// use frame numbers, so each check is tied to a frame before, during or after a touch. The last
// test looks only at which gesture handler a button picks.
class TapButtonTest : public Testing::GestureFixture {
 protected:
  TapButtonTest() { MakeCameraAndFactory(); }

  Button* MakeButton(ButtonType type) {
    auto* box = BoxAtPixels("Play", {500, 500}, {200, 200});
    sprite = box->gameObject()->AddComponent<Host::Sprite>();
    sprite->color = Color::white();
    auto* button = box->gameObject()->AddComponent<Button>();
    button->buttonType = type;
    button->pressedColor = Color::red();
    button->OnClick.AddListener([this] { ++clicks; });
    // The sprite must already be white here, as this frame records the colour that later flashes
    // return to.
    world->Step(1.0f / 60.0f);  // Start: the handler and the default colour
    return button;
  }

  Host::Sprite* sprite = nullptr;
  int clicks = 0;
};

TEST_F(TapButtonTest, TouchButtonClicksAtOnceAndFlashesItsPressedColour) {
  MakeButton(ButtonType::Touch);
  script->AddStroke(0).At(5, {500, 500}).At(6, {500, 500});
  PlayTo(5);
  EXPECT_EQ(clicks, 1) << "fires as the finger comes down";
  EXPECT_EQ(sprite->color, Color::red());
  PlayTo(20);
  EXPECT_EQ(sprite->color, Color::white());
}

TEST_F(TapButtonTest, TouchedTwiceWithinAFlashReturnsToTheDefaultColour) {
  MakeButton(ButtonType::Touch);
  script->AddStroke(0).At(5, {500, 500}).At(6, {500, 500});
  // The second touch lands three frames after the first, while the sprite is still red. Taking the
  // current colour as the one to restore would leave it red for good.
  script->AddStroke(0).At(8, {500, 500}).At(9, {500, 500});
  PlayTo(30);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(sprite->color, Color::white()) << "not left in the pressed colour";
}

TEST_F(TapButtonTest, SingleTapButtonIsPressedWhileDownAndClicksOnRelease) {
  MakeButton(ButtonType::SingleTap);
  script->AddStroke(0).At(5, {500, 500}).At(9, {500, 500});
  // At frame 6 the finger is still down, so the button shows red without a click; the click
  // follows the release after frame 9.
  PlayTo(6);
  EXPECT_EQ(sprite->color, Color::red());
  EXPECT_EQ(clicks, 0);
  PlayTo(12);
  EXPECT_EQ(sprite->color, Color::white());
  EXPECT_EQ(clicks, 1);
  // The collider spans 400 to 600 pixels on both axes, so a tap at 100 misses it.
  script->AddStroke(0).At(20, {100, 100}).At(24, {100, 100});  // away from the button
  PlayTo(30);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TapButtonTest, TwoDimensionalColliderWinsAndNoColliderWarns) {
  auto* box = BoxAtPixels("Both", {500, 500}, {200, 200});
  box->gameObject()->AddComponent<Host::BoxCollider>();
  auto* both = box->gameObject()->AddComponent<Button>();
  world->Step(1.0f / 60.0f);
  // The cast also yields null when there is no handler, so this covers both its existence and its
  // kind.
  EXPECT_NE(dynamic_cast<Velmora::Input::IGestureHandler2D*>(both->GestureHandler()), nullptr);

  auto* bare = world->CreateObject("Bare")->AddComponent<Button>();
  world->Step(1.0f / 60.0f);
  EXPECT_EQ(bare->GestureHandler(), nullptr);
  EXPECT_TRUE(Host::Log::Contains(
      "Velmora.UI.Button.Bare: No collider found on target. Button interactions will do nothing."));
}

}  // namespace
