// Button clicks bound in scene data reach the named component's operation.
#include <gtest/gtest.h>

#include "host/platform/Browser.h"
#include "host/platform/UrlOpener.h"
#include "host/ui/UIButton.h"
#include "support/WorldFixture.h"

namespace {

// Loads scenes additively into the fixture's world and checks what their button bindings do. A
// good binding is pressed and its links are read back from a recording opener. A bad one must fail
// the load and log where it sits.
class AuthoredClick : public Testing::WorldFixture {};

TEST_F(AuthoredClick, UiButtonOpensTheBoundLinksInOrderThenCodeListeners) {
  auto opener = std::make_shared<Host::RecordingUrlOpener>();
  Host::Browser::SetUrlOpener(opener);
  world->LoadSceneAsync("LinkButtons", Host::LoadSceneMode::Additive);
  Frame();
  auto* button = world->Find("Site Button")->GetComponent<Host::UIButton>();
  ASSERT_NE(button, nullptr);
  bool codeListener = false;
  button->onClick.AddListener(Host::Action([&] {
    codeListener = true;
    EXPECT_EQ(opener->opened.size(), 2u) << "authored listeners run first";
  }));
  // Press runs the listeners before it returns, so the flag and the recorded links can be checked
  // without another frame.
  button->Press();
  EXPECT_TRUE(codeListener);
  ASSERT_EQ(opener->opened.size(), 2u);
  EXPECT_EQ(opener->opened[0], "https://www.velmora-game.com");
  EXPECT_EQ(opener->opened[1], "https://www.instagram.com/velmoragame");
  // The opener is set on Browser itself, not on this test's world, so it is cleared before the
  // test ends.
  Host::Browser::SetUrlOpener(nullptr);
}

TEST_F(AuthoredClick, UnknownMethodFailsTheLoadWithItsPlace) {
  auto op = world->LoadSceneAsync("BadLinkButton", Host::LoadSceneMode::Additive);
  Frame();
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(Host::Log::Contains(
      "Scenes/BadLinkButton: Site Button > UIButton.onClick: no method SocialMediaLinkController.OpenNowhere can be bound"));
}

}  // namespace
