// The back key: one handler per press by priority, one press a second, on Android and the desktop.
#include <gtest/gtest.h>

#include <functional>

#include "effects/BackButtonManager.h"
#include "effects/EffectsKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/input/Device.h"
#include "host/input/Input.h"
#include "host/input/TouchSource.h"
#include "support/WorldFixture.h"

using namespace Velmora;

namespace {

// Releases the back key in the frames it is told to.
class BackKeySource : public Host::TouchSource {
 public:
  // One-shot: Sample copies it into the frame and clears it, so a press lasts for a single sample
  // however many frames follow.
  bool releaseNext = false;
  Host::InputFrame Sample(std::int64_t, double) override {
    Host::InputFrame frame;
    frame.backKeyReleased = releaseNext;
    releaseNext = false;
    return frame;
  }
};

// A handler whose priority and usage each test can choose. It counts its calls and can run an
// extra action from inside the call, which lets a test change the manager's list while a press is
// being served.
struct FakeHandler : IBackButtonHandler {
  FakeHandler(std::string n, int p, Velmora::BackHandlerUsage u) : name(std::move(n)), priority(p), usage(u) {}
  std::string name;
  int priority;
  // The type is written with its namespace because the method BackHandlerUsage below hides the
  // plain name inside this struct.
  Velmora::BackHandlerUsage usage;
  int served = 0;
  std::function<void()> action;

  std::string BackHandlerName() const override { return name; }
  int BackHandlerPriority() const override { return priority; }
  Velmora::BackHandlerUsage BackHandlerUsage() const override { return usage; }
  void HandleBackAction() override {
    ++served;
    if (action) action();
  }
};

// The bus is initialised before the manager is made, because the manager's Start registers its
// commands there. The frame at the end of the constructor lets Start run before a test sends one.
class BackButtonManagerTest : public Testing::WorldFixture {
 protected:
  BackButtonManagerTest() {
    GrandCentralDispatch::Init();
    Host::Input::SetSource(source);
    Host::Device::SetPlatform(Host::RuntimePlatform::Android);
    manager = world->CreateObject("Back")->AddComponent<BackButtonManager>();
    Frame();  // Start registers the bus commands
  }

  void Register(FakeHandler& h) { GrandCentralDispatch::Command<IRegisterBackHandler, IBackButtonHandler*>(&h); }
  void Deregister(FakeHandler& h) { GrandCentralDispatch::Command<IDeregisterBackHandler, IBackButtonHandler*>(&h); }
  // The press takes a frame of its own, so the waits in the timing test are one frame shorter than
  // the time they stand for.
  void Press() {
    source->releaseNext = true;
    Frame();
  }

  std::shared_ptr<BackKeySource> source = std::make_shared<BackKeySource>();
  BackButtonManager* manager = nullptr;
  // A higher number is served first: credits 2, settings 1, menu 0. Only menu is multi-use, so it
  // is the one that stays registered after acting.
  FakeHandler menu{"MainMenuController", 0, BackHandlerUsage::MultiUse};
  FakeHandler settings{"SettingsMenuController", 1, BackHandlerUsage::SingleUse};
  FakeHandler credits{"CreditsController", 2, BackHandlerUsage::SingleUse};
};

TEST_F(BackButtonManagerTest, HighestPriorityFirstAndSingleUseHandlersLeaveAfterActing) {
  Register(menu);
  Register(credits);
  Register(settings);
  ASSERT_EQ(manager->Handlers().size(), 3u);
  EXPECT_EQ(manager->Handlers()[0], &credits);
  EXPECT_EQ(manager->Handlers()[2], &menu);
  struct Step {
    int credits, settings, menu;
  };
  // Running totals after each press: credits acts and leaves, then settings, then menu takes both
  // the third and the fourth press.
  const Step expected[] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}};
  for (const auto& e : expected) {
    Press();
    EXPECT_EQ(credits.served, e.credits);
    EXPECT_EQ(settings.served, e.settings);
    EXPECT_EQ(menu.served, e.menu) << "a multi-use handler stays";
    Frames(60);
  }
  Register(credits);
  Press();
  EXPECT_EQ(credits.served, 2) << "a higher handler registering takes over";
}

TEST_F(BackButtonManagerTest, OnePressASecondAndNoQueue) {
  Register(menu);
  Press();
  // 29 frames plus the one inside Press make 30, which is 0.5 s at 60 frames a second.
  Frames(29);
  Press();  // 0.5 s after the served one
  EXPECT_EQ(menu.served, 1);
  Frames(29);
  Press();  // 1.0 s after the served one
  // The refused press did not restart the wait. Had it done so, this one, only 0.5 s later, would
  // be refused too.
  EXPECT_EQ(menu.served, 2);
  EXPECT_TRUE(manager->IsBlocked());
}

TEST_F(BackButtonManagerTest, APressWithNoHandlerStillBlocks) {
  Press();
  EXPECT_TRUE(manager->IsBlocked());
  Register(menu);
  Frames(10);
  // This is 11 frames after the empty press, about 0.18 s, so it still falls inside the block.
  Press();
  EXPECT_EQ(menu.served, 0);
}

TEST_F(BackButtonManagerTest, DuplicateRegistrationIsRefusedWithItsText) {
  Register(menu);
  Register(menu);
  EXPECT_TRUE(Host::Log::Contains("Back button handler already registered: MainMenuController"));
  EXPECT_EQ(manager->Handlers().size(), 1u);
  Deregister(credits);  // not registered: ignored
  EXPECT_EQ(manager->Handlers().size(), 1u);
}

TEST_F(BackButtonManagerTest, SelfDeregisteringHandlerLeavesTheOneBehindAlone) {
  Register(menu);
  Register(settings);
  // settings is single-use and also removes itself while it acts. A manager that then dropped the
  // front entry by position would take menu out.
  settings.action = [&] { Deregister(settings); };
  Press();
  ASSERT_EQ(manager->Handlers().size(), 1u);
  EXPECT_EQ(manager->Handlers()[0], &menu);
  // credits (2) lands ahead of menu (0) while menu is acting. A manager that looked at the front
  // entry afterwards would find a single-use handler there and drop it, though it never acted.
  credits.usage = BackHandlerUsage::SingleUse;
  menu.action = [&] { Register(credits); };  // pushes itself from the front while it acts
  Frames(60);
  Press();
  EXPECT_EQ(manager->Handlers().size(), 2u) << "the new first handler is not removed";
}

TEST_F(BackButtonManagerTest, OnlyAndroidAndTheDesktopHaveABackKey) {
  struct Case {
    Host::RuntimePlatform platform;
    Host::DeviceType device;
    bool served;
  };
  // The two cases with platform Other differ only in device type, so there the device type decides
  // whether the key is served.
  for (const Case c : {Case{Host::RuntimePlatform::Android, Host::DeviceType::Handheld, true},
                       Case{Host::RuntimePlatform::Desktop, Host::DeviceType::Desktop, true},  // what our builds report
                       Case{Host::RuntimePlatform::Other, Host::DeviceType::Desktop, true},
                       Case{Host::RuntimePlatform::IPhonePlayer, Host::DeviceType::Handheld, false},
                       Case{Host::RuntimePlatform::Other, Host::DeviceType::Handheld, false}}) {
    Host::Device::SetPlatform(c.platform);
    Host::Device::SetDeviceType(c.device);
    menu.served = 0;
    Frames(61);  // past any block left by the case before
    Register(menu);
    Press();
    EXPECT_EQ(menu.served, c.served ? 1 : 0) << Host::ToText(c.platform) << " " << Host::ToText(c.device);
    // Where there is no back key the press must not even start the block, unlike a press on
    // Android that finds no handler.
    EXPECT_EQ(manager->IsBlocked(), c.served);
    // menu stays registered after acting, so it is taken out by hand. Otherwise the next Register
    // would be refused as a duplicate.
    Deregister(menu);
  }
}

}  // namespace
