// The cloud, bracelet and seamless loading screens, step by step on the transition manager of the
// boot fixture, with the mended faults: a bracelet scene without its controller, a seamless switch
// whose starting engine gives no seamless data, a destination scene that is not loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/GrandCentralDispatch.h"
#include "host/audio/AudioLog.h"
#include "host/audio/SoundGroups.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"
#include "host/ui/AnimatedElement.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "transition/BraceletTransitionEffectsController.h"
#include "transition/CloudEffectController.h"
#include "transition/CloudLoadingSceneData.h"
#include "transition/OverrideLoadingSceneData.h"
#include "transition/TransitionManager.h"

namespace {

using namespace Velmora;
using namespace Velmora::Transition;
using Bus = GrandCentralDispatch;

// Runs the begin and finish steps of the cloud, bracelet and seamless screens through
// TransitionManager and checks scenes, objects, timing and log counts after each. A test that
// needs loading data publishes it on the GrandCentralDispatch bus first, then starts a begin
// routine, steps frames until it ends, and does the same for the finish routine. The bus
// registration and the captured log are reached through static calls rather than through the
// fixture, so the fixture clears the log after its set-up and withdraws the registration when it
// is destroyed.
class LoadingScreens : public Testing::WorldFixture {
 protected:
  LoadingScreens() {
    world->LoadSceneAsync("Boot", Host::LoadSceneMode::Single);
    Frame();
    Host::Log::ClearCaptured();
  }
  // The registered delegate captures this, so it must be withdrawn before the fixture and its
  // served data go away. It also runs after tests that registered nothing.
  ~LoadingScreens() override { Bus::DeregisterRequest<LoadingSceneData, const LoadingSceneData*>(); }

  // The starting engine's loading data, as the puzzle and cutscene engines serve it.
  void Serve(std::shared_ptr<const LoadingSceneData> data) {
    // The bus hands out a raw pointer, so this member keeps the data alive for as long as a
    // handler may ask for it. The delegate reads it at call time, not at registration.
    served = std::move(data);
    Bus::RegisterRequest<LoadingSceneData, const LoadingSceneData*>(
        Host::Delegate<const LoadingSceneData*()>([this] { return served.get(); }));
  }
  // Steps until the routine ends; the seconds of game time it took.
  float Await(const Host::RoutineHandle& routine, int maxFrames = 60 * 20) {
    const double start = world->time().time;
    // A timeout is recorded as a failure but does not stop the test. The default limit of 1200
    // frames is 20 s at 60 frames a second.
    EXPECT_TRUE(world->StepUntil([&] { return !routine.IsRunning(); }, maxFrames)) << "the step never ended";
    return static_cast<float>(world->time().time - start);
  }
  int Count(Host::LogLevel level) const {
    int n = 0;
    // The comparison adds 1 or 0. Just the exact level counts, so an error does not show up in a
    // count of warnings.
    for (const auto& line : Host::Log::Captured()) n += line.level == level;
    return n;
  }
  Host::Scene Scene(const char* name) const { return world->GetSceneByName(name); }

  std::shared_ptr<const LoadingSceneData> served;
};

TEST_F(LoadingScreens, CloudsRollInToTheWindAndOutOnTheFinish) {
  auto begin = TransitionManager::BeginTransition("cloud", std::vector<Host::Scene>{});
  // No frame has run since the call, so the wind must start inside BeginTransition itself and not
  // in a later step of the routine.
  EXPECT_EQ(Host::SoundGroups::PlayingCount("Nalweh Mind Wind"), 1) << "the wind starts before the scene has loaded";
  EXPECT_EQ(Host::AudioLog::Matching("Play 'Nalweh Mind Wind' variation 'wind-1' at 0.25").size(), 1u);
  EXPECT_FALSE(Scene("Loading - Cloud").isLoaded());
  // Waiting for the scene here keeps its loading time out of the measurement below, which then
  // covers the roll-in alone.
  ASSERT_TRUE(world->StepUntil([&] { return Scene("Loading - Cloud").isLoaded(); }, 10));
  const float rollIn = Await(begin);
  EXPECT_NEAR(rollIn, 3.0f, 0.05f) << "3 s of roll-in after the scene loaded";
  auto* clouds = world->FindObjectOfType<CloudEffectController>();
  ASSERT_NE(clouds, nullptr);
  ASSERT_EQ(clouds->cloudLayers.size(), 3u);
  for (const auto& layer : clouds->cloudLayers) EXPECT_TRUE(layer->IsVisible());

  bool done = false;
  auto finish = TransitionManager::FinishTransition("cloud", Host::Action([&] { done = true; }));
  for (const auto& layer : clouds->cloudLayers) EXPECT_TRUE(layer->IsVisible()) << "each layer waits its own delay";
  // 30 frames are 0.5 s, comfortably past the 0.33 s in which the last layer has to go.
  Frames(30);
  for (const auto& layer : clouds->cloudLayers) EXPECT_FALSE(layer->IsVisible()) << "all gone within 0.33 s";
  // The 0.5 s stepped above is not part of this figure: 0.5 + 1.45 gives 1.95 s, a roll-out of
  // about 2 s with a little tolerance.
  EXPECT_GE(Await(finish), 1.45f);
  EXPECT_TRUE(done);
  Frame();
  EXPECT_FALSE(Scene("Loading - Cloud").isLoaded());
}

TEST_F(LoadingScreens, BraceletAlphaRisesLinearlyOnScaledTime) {
  // The scene is loaded directly, without the manager, so nothing but the controller's own fade
  // touches the colours.
  world->LoadSceneAsync("Loading - Bracelet", Host::LoadSceneMode::Additive);
  Frame();
  auto* controller = world->FindObjectOfType<BraceletTransitionEffectsController>();
  ASSERT_NE(controller, nullptr);
  // The extra parentheses keep the macro from splitting its argument at the comma between the
  // template arguments.
  ASSERT_TRUE((Bus::IsRequestRegistered<BraceletTransitionEffectsController, BraceletTransitionEffectsController*>()));
  auto fade = controller->StartCoroutine(controller->FadeIn());
  Frames(60);
  EXPECT_NEAR(controller->bracelet->color.a, 0.5f, 0.02f) << "0.5 after 1 s";
  EXPECT_NEAR(controller->background->color.a, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(controller->bracelet->color.r, 1.0f) << "only the alpha changes";
  // 60 frames at half scale are 0.5 s of game time. At 0.5 alpha per second that adds 0.25, which
  // takes 0.5 to 0.75.
  world->SetTimeScale(0.5f);
  Frames(60);
  EXPECT_NEAR(controller->bracelet->color.a, 0.75f, 0.02f) << "half speed at time scale 0.5";
  world->SetTimeScale(1);
  Await(fade);
  // An exact comparison: the fade has to end on full alpha, not merely close to it.
  EXPECT_FLOAT_EQ(controller->bracelet->color.a, 1.0f);
}

TEST_F(LoadingScreens, BraceletSceneWithoutItsControllerWarnsAndTheSwitchCompletes) {
  Testing::TempFolder folder;
  std::filesystem::create_directories(std::filesystem::path(folder.path()) / "Scenes");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything loads it. The test relies on this root answering for the scene name ahead of
  // the regular bracelet scene, which does have a controller.
  std::ofstream(std::filesystem::path(folder.path()) / "Scenes" / "Loading - Bracelet.json")
      << R"({ "objects": [ { "name": "Bracelet Without Controller" } ] })";
  Host::Resources::AddRoot(folder.path());
  auto begin = TransitionManager::BeginTransition("bracelet", std::vector<Host::Scene>{});
  const float waited = Await(begin, 60 * 10);
  EXPECT_NEAR(waited, 5.0f, 0.1f) << "about 5 s of real time, then on without the fade";
  // Exactly one, so the wait may not warn again on each frame it spends looking for the
  // controller.
  EXPECT_EQ(Count(Host::LogLevel::Warning), 1);
  bool done = false;
  auto finish = TransitionManager::FinishTransition("bracelet", Host::Action([&] { done = true; }));
  // Ten frames are far less than the 5 s wait of the begin step, so a finish that waited for the
  // controller again would fail here.
  Await(finish, 10);
  EXPECT_TRUE(done) << "the finish step asks first and goes on";
  EXPECT_EQ(Count(Host::LogLevel::Error), 0);
}

TEST_F(LoadingScreens, SeamlessSwitchMovesTheMatchingObjectsAndUnloadsTheRest) {
  auto data = std::make_shared<SeamlessTransitionLoadingSceneData>();
  data->identifier = "Into Cutscene";
  Serve(data);
  world->LoadSceneAsync("Seamless Old", Host::LoadSceneMode::Additive);
  Frame();
  // Handles rather than raw pointers, because some of these objects are destroyed during the test
  // and a handle can then be tested as false. They are looked up before the switch, while all of
  // them still exist.
  Host::Handle<Host::GameObject> environment(world->Find("Environment")), sky(world->Find("Sky")),
      board(world->Find("Old Board")), lost(world->Find("Lost"));
  Host::Handle<Host::GameObject> tree(world->Find("Environment/Tree"));
  auto begin = TransitionManager::BeginTransition("seamless", std::vector<Host::Scene>{Scene("Seamless Old")});
  Await(begin, 10);
  Frame();
  EXPECT_FALSE(Scene("Seamless Old").isLoaded());
  EXPECT_FALSE(board) << "another identifier (letter case differs) goes with the old scene";
  // Fatal on failure, since the lines below dereference these handles.
  ASSERT_TRUE(environment && sky && tree && lost);
  EXPECT_EQ(environment->sceneHandle(), Scene("Loading - Seamless").handle);
  EXPECT_EQ(tree->sceneHandle(), Scene("Loading - Seamless").handle) << "children come along";
  EXPECT_EQ(Count(Host::LogLevel::Error), 0);

  // The destination has to be loaded before the finish step, which moves objects into it.
  world->LoadSceneAsync("Seamless Destination", Host::LoadSceneMode::Additive);
  Frame();
  bool done = false;
  auto finish = TransitionManager::FinishTransition("seamless", Host::Action([&] { done = true; }));
  Await(finish, 10);
  EXPECT_TRUE(done);
  EXPECT_EQ(environment->sceneHandle(), Scene("Seamless Destination").handle);
  EXPECT_EQ(sky->sceneHandle(), Scene("Seamless Destination").handle);
  // The count was still 0 after the begin step, so this error comes from the finish. It concerns
  // one object and does not keep the others from moving.
  EXPECT_EQ(Count(Host::LogLevel::Error), 1) << "the object bound for a scene that is not loaded says so";
  Frame();
  EXPECT_FALSE(lost) << "and goes with the loading scene";
  EXPECT_TRUE(environment && sky);
}

TEST_F(LoadingScreens, SeamlessSwitchWithoutSeamlessDataLogsOnceMovesNothingAndCompletes) {
  struct Case {
    const char* what;
    std::shared_ptr<const LoadingSceneData> data;
  };
  const Case cases[] = {{"no provider (the main menu)", nullptr},
                        {"another kind", std::make_shared<CloudLoadingSceneData>()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the provider of the previous pass. Without this the null case would depend on its
    // place in the list.
    Bus::DeregisterRequest<LoadingSceneData, const LoadingSceneData*>();
    if (c.data) Serve(c.data);
    Host::Log::ClearCaptured();
    // Loaded afresh in each pass, because the begin step of the pass before unloaded it along with
    // its objects.
    world->LoadSceneAsync("Seamless Old", Host::LoadSceneMode::Additive);
    Frame();
    Host::Handle<Host::GameObject> environment(world->Find("Environment"));
    auto begin = TransitionManager::BeginTransition("seamless", std::vector<Host::Scene>{Scene("Seamless Old")});
    Await(begin, 10);
    bool done = false;
    Await(TransitionManager::FinishTransition("seamless", Host::Action([&] { done = true; })), 10);
    Frame();
    EXPECT_TRUE(done);
    EXPECT_FALSE(environment) << "nothing moved: it went with its scene";
    // The count spans both steps, so begin and finish together may log the missing data once, not
    // once each.
    EXPECT_EQ(Count(Host::LogLevel::Error), 1);
  }
}

}  // namespace
