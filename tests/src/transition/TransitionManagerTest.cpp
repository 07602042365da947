// Handler choice by transition type, the overlay fades, the loading-scene steps and the loading data.
#include <gtest/gtest.h>

#include "framework/Engine.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/render/Mesh.h"
#include "host/scenes/SceneLoader.h"
#include "support/WorldFixture.h"
#include "transition/LoadingSceneData.h"
#include "transition/LoadingSceneDataChoice.h"
#include "transition/OverrideLoadingSceneData.h"
#include "transition/TransitionManager.h"
#include "transition/TransitionOverlayController.h"

namespace {

using namespace Velmora::Transition;

// Tests the transition manager that is present once the Boot scene has loaded: which handler a
// type string selects, in what order begin and finish work the camera, overlay, scenes and
// callback, and how one fade replaces another. Further tests read loading data from JSON and
// choose between a base record and its overrides, which depend on the scenes loaded at that
// moment. The fixture loads Boot and runs a frame before it asks for the manager, and the tests
// share that manager and its overlay through the two pointers it keeps.
class Transitions : public Testing::WorldFixture {
 protected:
  Transitions() {
    world->LoadSceneAsync("Boot", Host::LoadSceneMode::Single);
    Frame();
    manager = TransitionManager::Instance();
    overlay = manager->OverlayController();
  }
  // Borrowed pointers: the fixture never deletes them. They stay usable after the start-up scene
  // is unloaded because the manager outlives that scene.
  TransitionManager* manager = nullptr;
  TransitionOverlayController* overlay = nullptr;
};

TEST_F(Transitions, TypeStringsSelectTheirHandlerExactlyAndEverythingElseThePendant) {
  struct Case {
    std::string type, handler, scene;
  };
  // Matching is case-sensitive: "travel" finds its own handler, while "Travel" and "LOGO" fall
  // back to the pendant, as does a type no handler knows.
  const std::vector<Case> cases = {
      {"travel", "travel", "Loading - Travel"}, {"logo", "logo", "Loading - Logo"},
      {"Travel", "pendant", "Loading - Pendant"}, {"default", "pendant", "Loading - Pendant"},
      {"", "pendant", "Loading - Pendant"},     {"pendant", "pendant", "Loading - Pendant"},
      {"LOGO", "pendant", "Loading - Pendant"},
  };
  for (const auto& c : cases) {
    auto& handler = manager->SelectHandler(c.type);
    EXPECT_EQ(handler.TransitionType(), c.handler) << "\"" << c.type << "\"";
    EXPECT_EQ(handler.TransitionScene(), c.scene) << "\"" << c.type << "\"";
  }
  ASSERT_NE(manager->TransitionCamera(), nullptr) << "the authored camera is found";
  ASSERT_NE(overlay, nullptr);
}

TEST_F(Transitions, PendantBeginCoversLoadsItsSceneAndUnloadsTheStartUpScene) {
  bool finished = false;
  // Kept from before the switch, so that this same scene can be passed for unloading and its state
  // asked for afterwards.
  const auto startup = world->GetActiveScene();
  auto begin = TransitionManager::BeginTransition("", std::vector<Host::Scene>{startup});
  // Checked before any frame runs, so the camera has to come on within the call.
  EXPECT_TRUE(manager->TransitionCamera()->enabled()) << "camera on first";
  ASSERT_TRUE(world->StepUntil([&] { return !begin.IsRunning(); }, 200));
  EXPECT_TRUE(world->GetSceneByName("Loading - Pendant").isLoaded());
  // The unload is requested at the end of the routine and takes effect on the next frame.
  Frame();
  EXPECT_FALSE(startup.isLoaded()) << "the start-up scene was unloaded at the end of the begin step";
  EXPECT_TRUE(manager->TransitionCamera()) << "the manager lives on across the unload";

  auto finish = TransitionManager::FinishTransition("", Host::Action([&] { finished = true; }));
  // Waits for the callback, not for the routine's end, so the checks below see the state in the
  // frame the callback ran: scene gone, camera off, overlay clear.
  ASSERT_TRUE(world->StepUntil([&] { return finished; }, 300));
  EXPECT_FALSE(world->GetSceneByName("Loading - Pendant").isLoaded());
  EXPECT_FALSE(manager->TransitionCamera()->enabled()) << "camera off before the callback";
  EXPECT_FALSE(overlay->IsRendererEnabled());
  EXPECT_FLOAT_EQ(overlay->OverlayColor().a, 0.0f);
}

TEST_F(Transitions, FadesTakeTheirTimeAndANewFadeStopsTheOneRunning) {
  auto fade = TransitionManager::FadeOut(1, Host::Color(0, 0, 0, 1));
  EXPECT_TRUE(overlay->IsRendererEnabled());
  int frames = 0;
  // The cap of 200 frames ends the loop if the fade never does, and the exact count below then
  // fails.
  while (fade.IsRunning() && frames < 200) {
    Frame();
    ++frames;
  }
  // 1 + 60 = 61 frames for a fade of one second.
  EXPECT_EQ(frames, 61) << "one preparing frame, then one second of frames";
  EXPECT_FLOAT_EQ(overlay->OverlayColor().a, 1.0f);
  ASSERT_NE(overlay->OverlayMesh(), nullptr) << "the quad was built when the overlay started";
  ASSERT_FALSE(overlay->OverlayMesh()->colors.empty());
  // The overlay's colour has to reach the mesh as well, since the quad is coloured through its
  // vertices.
  for (const auto& c : overlay->OverlayMesh()->colors) EXPECT_EQ(c, Host::Color(0, 0, 0, 1)) << "every vertex is black";

  // With no duration there are no steps in between, yet the alpha still has to land on its end
  // value.
  auto zero = TransitionManager::FadeIn(0, Host::Color(0, 0, 0, 1));
  Frame();
  EXPECT_FALSE(zero.IsRunning()) << "a zero fade ends at the first end of frame";
  EXPECT_FLOAT_EQ(overlay->OverlayColor().a, 0.0f);

  auto out = TransitionManager::FadeOut(1, Host::Color(0, 0, 0, 1));
  // Stops the covering fade about a third of the way, so that it is still running when its
  // opposite starts.
  Frames(20);
  auto in = TransitionManager::FadeIn(1, Host::Color(0, 0, 0, 1));
  // No frame has run in between, so starting a fade stops the old one at once.
  EXPECT_FALSE(out.IsRunning()) << "the covering fade was stopped";
  // Starts above any possible alpha, so the first frame passes whatever its value. If the covering
  // fade still wrote too, its rising values would break the falling sequence.
  float last = 2;
  for (int i = 0; i < 30; ++i) {
    Frame();
    const float a = overlay->OverlayColor().a;
    EXPECT_LE(a, last) << "only the new fade writes the colour (frame " << i << ")";
    last = a;
  }
}

TEST_F(Transitions, LoadingDataKindsReadFromJsonAndOverridesMatchLoadedScenesExactly) {
  const auto data = LoadingSceneData::FromJson(nlohmann::json::parse(R"({"kind": "logo", "loadingWaitTimeInSeconds": 2.5})"));
  EXPECT_EQ(data->TransitionType(), "logo");
  EXPECT_FLOAT_EQ(data->LoadingWaitTimeInSeconds(), 2.5f);
  // An unknown kind is refused with an exception and does not fall back to a default screen,
  // unlike an unknown type string in SelectHandler.
  EXPECT_THROW(LoadingSceneData::FromJson(nlohmann::json::parse(R"({"kind": "fog"})")), std::invalid_argument);

  // FromJson returns the base type. The cast gives access to the override's scene name and fails
  // as null if the kind is not an override.
  auto bracelet = std::dynamic_pointer_cast<OverrideLoadingSceneData>(
      LoadingSceneData::FromJson(nlohmann::json::parse(R"({"kind": "bracelet", "sceneToLoadFrom": "Boot"})")));
  ASSERT_NE(bracelet, nullptr);
  EXPECT_EQ(bracelet->TransitionType(), "bracelet");
  // Met because the fixture loaded Boot. The answer is worked out on each call, so changing the
  // name on the same object below changes it.
  EXPECT_TRUE(bracelet->OverrideRequirementsMet());
  bracelet->sceneToLoadFrom = "boot";
  EXPECT_FALSE(bracelet->OverrideRequirementsMet()) << "names compare case-sensitively";
}

TEST_F(Transitions, TheFirstMatchingOverrideWinsAndTravelIsDroppedWithoutTravelScreens) {
  auto make = [](const char* json) { return LoadingSceneData::FromJson(nlohmann::json::parse(json)); };
  const std::shared_ptr<const LoadingSceneData> travel = make(R"({"kind": "travel", "loadingWaitTimeInSeconds": 4})");
  const auto elsewhere = std::dynamic_pointer_cast<const OverrideLoadingSceneData>(make(R"({"kind": "bracelet", "sceneToLoadFrom": "Elsewhere"})"));
  const auto first = std::dynamic_pointer_cast<const OverrideLoadingSceneData>(make(R"({"kind": "bracelet", "sceneToLoadFrom": "Boot"})"));
  const auto second = std::dynamic_pointer_cast<const OverrideLoadingSceneData>(make(R"({"kind": "seamless", "sceneToLoadFrom": "Boot"})"));
  // The first entry names a scene that is not loaded and is skipped. The other two both match, so
  // their order decides. The comparison is by pointer: the very object from the list has to come
  // back.
  EXPECT_EQ(LoadingSceneDataChoice::Choose(travel, {elsewhere, first, second}, false), first) << "earlier in the list wins";
  // No override matches here, so the base record is used. The last argument then decides whether a
  // travel record may be kept.
  EXPECT_EQ(LoadingSceneDataChoice::Choose(travel, {elsewhere}, true), travel);
  EXPECT_EQ(LoadingSceneDataChoice::Choose(travel, {elsewhere}, false), nullptr) << "the pendant screen, 1 s minimum";
  EXPECT_EQ(LoadingSceneDataChoice::Choose(nullptr, {}, false), nullptr);
}

TEST_F(Transitions, TheDefaultLoadingScenesObjectSpinsAboutItsVerticalAxis) {
  world->LoadSceneAsync("Transition 1", Host::LoadSceneMode::Additive);
  // One frame for the load and one for the object to start, before its angle is read.
  Frames(2);
  auto* spinner = world->Find("Spinner");
  ASSERT_NE(spinner, nullptr);
  const float start = spinner->transform().localRotation.eulerAngles().y;
  // 60 frames are one second, about 0.42 degrees each, so the tolerance of 1 degree forgives a
  // frame or two at either end.
  Frames(60);
  EXPECT_NEAR(spinner->transform().localRotation.eulerAngles().y - start, 25.0f, 1.0f) << "25 degrees per second";
}

}  // namespace
