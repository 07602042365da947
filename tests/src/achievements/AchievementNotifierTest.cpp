// The unlock banner: one achievement after another, slid out by the container's width, held, slid back;
// dismissing ends the one on screen at once.
#include <gtest/gtest.h>

#include "achievements/AchievementNotifier.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/render/Texture2D.h"
#include "host/tween/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "src/achievements/AchievementsFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Achievements;

// Feeds unlock commands to a real notifier and watches its queue, label, container and accessor
// pool while the world is stepped by hand. A command queues an accessor, and the front of the
// queue is the banner on screen. When a banner ends, by time, by dismissal or because its tween or
// container is gone, its accessor leaves the queue and returns to the pool, and the next one
// starts. The constructor must free the command from the fixture's recorder before the notifier
// starts and registers.
class AchievementNotifierTest : public Testing::AchievementsFixture {
 protected:
  AchievementNotifierTest() {
    // The fixture's banner recorder gives way to the real notifier.
    GrandCentralDispatch::DeregisterCommand<INotifyAchievementUnlocked, AchievementPtr>();
    Host::GameObject* banner = world->CreateObject("Banner");
    container = banner->AddComponent<Host::RectTransform>();
    container->sizeDelta = {300, 80};
    // Title and icon are children of the banner, so destroying the container's object takes them
    // along.
    label = world->CreateObject("Title", &banner->transform())->AddComponent<Host::Text>();
    image = world->CreateObject("Icon", &banner->transform())->AddComponent<Host::Image>();
    notifier = world->CreateObject("Notifier")->AddComponent<AchievementNotifier>();
    notifier->label = Host::Handle<Host::Text>(label);
    notifier->icon = Host::Handle<Host::Image>(image);
    notifier->parentContainer = Host::Handle<Host::RectTransform>(container);
    // One banner lasts 0.5 + 1.0 + 0.5 = 2 seconds, which is 20 frames of 0.1 s; the frame counts
    // in the tests rest on this.
    notifier->slideDuration = 0.5f;
    notifier->holdDuration = 1.0f;
    Frame();  // the notifier registers when it starts
  }
  void Notify(const AchievementPtr& a) { GrandCentralDispatch::Command<INotifyAchievementUnlocked, AchievementPtr>(a); }
  // The title on screen at the start of each banner, frame by frame, for n frames of 0.1 s.
  std::vector<std::string> Shown(int frames) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      world->Step(0.1f);
      // Frames between two banners, or after the last, have no title to record.
      if (!notifier->IsAnimating() || notifier->queue().empty()) continue;
      // Read from the queue and not from the label, so that it also works after the container and
      // its label are destroyed.
      const std::string title = notifier->queue().front()->DisplayTitle();
      // A title is added when it differs from the last one, so a banner seen for 20 frames counts
      // once; two neighbours with equal titles would merge into one.
      if (shown.empty() || shown.back() != title) shown.push_back(title);
    }
    return shown;
  }

  // Plain pointers to components owned by the world; they must not be used after their object is
  // destroyed.
  Host::RectTransform* container = nullptr;
  Host::Text* label = nullptr;
  Host::Image* image = nullptr;
  AchievementNotifier* notifier = nullptr;
};

TEST_F(AchievementNotifierTest, ThreeBannersOneAfterAnother) {
  Notify(Make("one"));
  Notify(Make("two"));
  Notify(Make("three"));
  EXPECT_EQ(notifier->queue().size(), 3u);
  EXPECT_EQ(label->text, "one title") << "the first shows at once";
  // Three banners take 6 seconds; 70 frames give 7, which leaves room for the changes between
  // them.
  EXPECT_EQ(Shown(70), (std::vector<std::string>{"one title", "two title", "three title"}));
  EXPECT_TRUE(notifier->queue().empty());
  EXPECT_FALSE(notifier->IsDisplaying()) << "the routine ends with the queue";
  // Five is the count with none in use; with one banner still showing it is 4, as the last test
  // sees.
  EXPECT_EQ(notifier->pool().Available(), 5) << "every accessor went back to the pool";
}

TEST_F(AchievementNotifierTest, BannerSlidesOutByItsWidthHoldsAndReturns) {
  Notify(Make("one"));
  struct Mark {
    int frames;
    float x;
  };
  // The frames add up: after 5 (0.5 s) the banner is out by its width of 300, after 10 more it has
  // held there, and after another 5 it is back at 0.
  const Mark marks[] = {{5, -300}, {10, -300}, {5, 0}};
  for (const auto& m : marks) {
    world->StepFrames(m.frames, 0.1f);
    EXPECT_NEAR(container->anchoredPosition().x, m.x, 1e-2) << "after " << m.frames << " more frames";
  }
  world->Step(0.1f);
  EXPECT_FALSE(notifier->IsAnimating());
}

TEST_F(AchievementNotifierTest, DismissEndsTheBannerAndTheNextStartsOnTheNextFrame) {
  Notify(Make("one"));
  Notify(Make("two"));
  world->Step(0.1f);
  notifier->OnDismiss();
  EXPECT_FALSE(notifier->IsAnimating());
  EXPECT_NEAR(container->anchoredPosition().x, 0, 1e-3) << "jumped to the end position";
  // Dismissing takes the first banner off the queue at once, but the label keeps its old title
  // until the next frame starts the second.
  EXPECT_EQ(notifier->queue().size(), 1u);
  EXPECT_EQ(label->text, "one title");
  world->Step(0.1f);
  EXPECT_EQ(label->text, "two title");
  EXPECT_TRUE(notifier->IsAnimating());
  notifier->OnDismiss();
  notifier->OnDismiss();  // nothing running: nothing happens
  EXPECT_TRUE(notifier->queue().empty());
}

TEST_F(AchievementNotifierTest, MissingDescriptionIsLoggedWhenTheBannerShows) {
  service->external = true;
  Notify(Make("speedy"));
  EXPECT_EQ(label->text, "speedy title");
  EXPECT_TRUE(Host::Log::Contains(
      "Game service supports external achievements, but the description for achievement (speedy) could not be found."));
  // Set before the command, so the second banner finds its platform title while the first had to
  // fall back to the authored one.
  service->titles["other"] = "Other!";
  Notify(Make("other"));
  notifier->OnDismiss();
  world->Step(0.1f);
  EXPECT_EQ(label->text, "Other!");
}

TEST_F(AchievementNotifierTest, IconBecomesAWholeTextureSprite) {
  auto pictured = std::make_shared<Achievement>();
  pictured->id = "pictured";
  pictured->icon = std::make_shared<Host::Texture2D>(64, 32);
  Notify(pictured);
  ASSERT_NE(notifier->iconSprite(), nullptr);
  // The sprite's rectangle must span the full 64 by 32 texture.
  EXPECT_EQ(notifier->iconSprite()->rect.width, 64);
  EXPECT_EQ(notifier->iconSprite()->rect.height, 32);
  EXPECT_EQ(notifier->iconSprite()->pivot, AchievementNotifier::CenterPivot);
  notifier->OnDismiss();
  Notify(Make("plain"));
  EXPECT_EQ(notifier->iconSprite()->texture, pictured->icon) << "without an icon the previous sprite stays";
}

TEST_F(AchievementNotifierTest, UnlocksThroughTheHandlerShowBanners) {
  Unlock({Make("first"), Make("second")});
  EXPECT_EQ(notifier->queue().size(), 2u);
  // Saving does not wait for the banners: both saves are done while both banners are still queued.
  EXPECT_EQ(service->saves, 2);
}

TEST_F(AchievementNotifierTest, ContainerDestroyedMidBannerDoesNotStallTheQueue) {
  Notify(Make("one"));
  Notify(Make("two"));
  world->DestroyImmediate(container->gameObject());
  // 40 frames cover two full banners of 2 seconds. The notifier has to notice the lost container
  // and move on, or the second title would never appear.
  EXPECT_EQ(Shown(40), (std::vector<std::string>{"one title", "two title"}));
  EXPECT_TRUE(notifier->queue().empty());
}

TEST_F(AchievementNotifierTest, BannerKilledFromOutsideDoesNotStallTheQueue) {
  Notify(Make("one"));
  Notify(Make("two"));
  world->Step(0.1f);
  Host::Tweens::KillAll();  // as a scene change may do: no kill callback reaches the notifier
  // The notifier has to find out by itself that its tween has ended; this frame drops the first
  // banner and starts the second.
  world->Step(0.1f);
  EXPECT_EQ(label->text, "two title");
  EXPECT_EQ(notifier->queue().size(), 1u);
  EXPECT_EQ(notifier->pool().Available(), 4);
}

}  // namespace
