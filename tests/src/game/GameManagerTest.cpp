// The game manager's start-up: configuration on the bus, the game-service fallback chain, the
// missing save system, the loading text and the splash end.
#include <gtest/gtest.h>

#include <set>

#include "developer/DeveloperEngine.h"
#include "framework/FrameworkKeys.h"
#include "game/GameManager.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"
#include "persistence/IPersistentStateManager.h"
#include "support/BootFixture.h"

namespace {

using namespace Velmora;

// Fails the services it is told to, answering the next frame like a platform service would.
class FakeSaves : public IPersistentStateManager {
 public:
  std::vector<GameServiceId> failing;
  // Kept in call order, so a test can compare the whole fallback chain.
  std::vector<GameServiceId> initialized;
  int deinitialized = 0;

  // The answer is given before this returns, so a caller that reacts by trying the next service
  // calls in again from inside done. The id is therefore recorded first, and whether it fails is
  // settled before done runs.
  void Initialize(GameServiceId id, InitializationFinished done) override {
    initialized.push_back(id);
    const bool fails = std::find(failing.begin(), failing.end(), id) != failing.end();
    done(!fails, id);
  }
  void Deinitialize() override { ++deinitialized; }
};

// Tests choose the save system with UseSaves and then Boot, since start-up asks for it. What
// happened is read back from the fake's records, the manager's state and the captured log.
class GameManagerStart : public Testing::BootFixture {
 protected:
  // The world goes first: its game manager still talks to the fake saves when destroyed.
  ~GameManagerStart() override { world.reset(); }

  // Turns saving on and names the service that start-up has to try first.
  std::shared_ptr<UI::PrequelGameConfig> SavingConfig(GameServiceId service) {
    auto config = Config();
    config->commonSettings.enableSaving = true;
    config->commonSettings.gameService = service;
    return config;
  }
  // The binding keeps a bare pointer, so the caller's object must outlive the world. It has to be
  // set again after Host::Statics::ResetAll.
  void UseSaves(IPersistentStateManager* saves) {
    GameManager::Bindings().persistentStateManager = [saves] { return saves; };
  }
  // Reads the captured log, so it answers for the time since the log was last cleared, whether or
  // not the engine has become current yet.
  static bool AnyEngineStarted() {
    for (const auto& line : Host::Log::Captured())
      if (line.text.find("Starting primary engine: ") != std::string::npos) return true;
    return false;
  }
  // Members of this class are destroyed before those of the base, which holds the world; hence the
  // explicit reset in the destructor.
  FakeSaves saves;
};

// One boot: the service configured, those that fail, and the initializations and errors expected
// in order. engineStarts also decides whether the service counts as resolved and the loading text
// is gone.
struct FallbackCase {
  GameServiceId configured;
  std::vector<GameServiceId> failing;
  std::vector<GameServiceId> expectedInitializations;
  std::vector<std::string> expectedErrors;
  bool engineStarts;
};

TEST_F(GameManagerStart, GameServiceFallsBackFromPlatformToDeviceToMemory) {
  const std::string platformFailed =
      "The system default game service failed to initialize. Attempting to initialize with device game service.";
  const std::string deviceFailed =
      "The device game service failed to initialize. Attempting to initialize with dummy game service.";
  const std::string dummyFailed = "Somehow not even the dummy game service could be initialized. The game is inoperable.";
  using enum GameServiceId;
  // With GPS configured and GPS and DEV failing, DUM is the third try and succeeds, so two errors
  // are logged and an engine still starts. With DEV configured the platform step is skipped, and
  // when DUM fails too nothing is left to try.
  const std::vector<FallbackCase> cases = {
      {SysDefault, {}, {SysDefault}, {}, true},
      {SysDefault, {SysDefault}, {SysDefault, DEV}, {platformFailed}, true},
      {GPS, {GPS, DEV}, {GPS, DEV, DUM}, {platformFailed, deviceFailed}, true},
      {DEV, {DEV, DUM}, {DEV, DUM}, {deviceFailed, dummyFailed}, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i));
    // Each case boots a fresh world.
    world.reset();
    // The old world is already gone here, so its objects could still use the statics while being
    // destroyed. The resource root and the save binding are set up again afterwards.
    Host::Statics::ResetAll();
    Host::Log::ClearCaptured();
    Host::Resources::AddRoot(VELMORA_FIXTURES_DIR);
    world = std::make_unique<Host::World>();
    // A fresh value also drops the initializations recorded by the previous case.
    saves = FakeSaves{};
    saves.failing = c.failing;
    UseSaves(&saves);
    auto* manager = Boot(SavingConfig(c.configured), true);
    Frames(10);
    EXPECT_EQ(saves.initialized, c.expectedInitializations);
    std::vector<std::string> errors;
    for (const auto& line : Host::Log::Captured())
      if (line.level == Host::LogLevel::Error) errors.push_back(line.text);
    // The whole list is compared, so an extra error or a different order fails too.
    EXPECT_EQ(errors, c.expectedErrors);
    EXPECT_EQ(manager->IsGameServiceResolved(), c.engineStarts);
    EXPECT_EQ(AnyEngineStarted(), c.engineStarts);
    EXPECT_EQ(manager->IsLoadingTextShown(), !c.engineStarts) << "the loading text stays while unresolved";
  }
}

TEST_F(GameManagerStart, WithoutASaveSystemStartUpStopsAfterItsErrorButPublishesTheConfiguration) {
  // The binding exists but returns null, which is how start-up learns that there is no save
  // system.
  GameManager::Bindings().persistentStateManager = [] { return static_cast<IPersistentStateManager*>(nullptr); };
  auto config = Config();
  Boot(config, true);
  Frames(30);
  EXPECT_TRUE(Host::Log::Contains("A PersistentStateManager has not been defined. The game is inoperable."));
  EXPECT_FALSE(AnyEngineStarted()) << "no engine is ever asked for";
  EXPECT_EQ(GameManager::CurrentEngine(), nullptr);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((GrandCentralDispatch::Request<IMainGameConfig, GameConfig*>()), config.get());
}

TEST_F(GameManagerStart, SetActiveConfigChangesTheActiveViewsOnly) {
  UseSaves(&saves);
  auto main = Config();
  Boot(main, true);
  UI::PrequelGameConfig replay;
  EXPECT_EQ(GrandCentralDispatch::Request<GameConfig>(), main.get());
  // The checks compare addresses, so the contents of `replay` do not matter.
  GrandCentralDispatch::Command<ISetActiveGameConfig, GameConfig*>(&replay);
  EXPECT_EQ(GrandCentralDispatch::Request<GameConfig>(), &replay);
  EXPECT_EQ((GrandCentralDispatch::Request<IActiveGameConfig, GameConfig*>()), &replay);
  EXPECT_EQ((GrandCentralDispatch::Request<IMainGameConfig, GameConfig*>()), main.get());
}

TEST_F(GameManagerStart, SplashEndStartsOnceAndASecondEndIsOnlyAWarning) {
  UseSaves(&saves);
  auto config = Config();
  // With the splash on, an answered service is not enough: the engine request also waits for the
  // video's end.
  config->productivitySettings.skipSplashScreen = false;
  auto* manager = Boot(config, true);
  Frames(5);
  EXPECT_FALSE(AnyEngineStarted()) << "waits for the splash video";
  splash->Play();
  Frame();
  EXPECT_TRUE(AnyEngineStarted()) << "the service had answered: the engine is asked for in the frame the video ends";
  EXPECT_FALSE(manager->IsLoadingTextShown());
  // Calls the handler by hand as a second end event.
  manager->OnDravoLogoFinished(nullptr);
  EXPECT_TRUE(Host::Log::Contains("The splash video's end event fired again; ignoring it."));
  // The start is logged before the engine becomes current, so this needs further steps.
  ASSERT_TRUE(world->StepUntil([] { return GameManager::GetCurrentEngine<Developer::DeveloperEngine>() != nullptr; }, 600));
  EXPECT_EQ(GameManager::GetCurrentEngine<Testing::RecordingEngine<1>>(), nullptr) << "another engine type reads empty";
}

TEST_F(GameManagerStart, LoadingTextFadesInWithTypingDotsWhileTheServiceIsUnresolvedAndFadesOutAfter) {
  saves.failing = {GameServiceId::DEV, GameServiceId::DUM};
  UseSaves(&saves);
  auto* caption = world->CreateObject("Caption")->AddComponent<Host::Text>();
  auto* dots = world->CreateObject("Dots")->AddComponent<Host::Text>();
  // Starting inactive, the caption can be found active later only because start-up switched it on.
  caption->gameObject()->SetActive(false);
  // The labels have to be in place before the manager wakes. The lambda holds the two local
  // pointers by reference, so the second boot below picks up the new labels once they are
  // reassigned.
  beforeWake = [&](GameManager& m) {
    m.loadingTextLabel = Host::Handle<Host::Text>(caption);
    m.loadingEllipsesLabel = Host::Handle<Host::Text>(dots);
  };
  Boot(SavingConfig(GameServiceId::DEV), true);
  // At about 60 frames a second, 30 frames are half of the one-second fade; the tolerance of 0.1
  // absorbs a few frames either way.
  Frames(30);
  EXPECT_TRUE(caption->gameObject()->activeSelf());
  EXPECT_NEAR(caption->color.a, 0.5f, 0.1f) << "half way through its 1 s fade-in";
  std::set<std::string> seen;
  // These 90 frames bring the total to about two seconds, well past the fade-in, and the text is
  // sampled after each one.
  for (int i = 0; i < 90; ++i) {
    Frame();
    seen.insert(dots->text);
  }
  EXPECT_FLOAT_EQ(caption->color.a, 1.0f);
  // Each pass restarts from empty the moment it completes, so a frame sees at most two dots.
  EXPECT_EQ(seen, (std::set<std::string>{"", ".", ".."})) << "the dots type themselves again and again";

  // The inoperable game keeps it up; a resolved one hides it: dots full, both fade out over 0.5 s.
  auto* manager = GameManager::Instance();
  // DEV now succeeds at the first try, so the service is resolved during start-up.
  saves.failing.clear();
  world.reset();
  Host::Statics::ResetAll();
  Host::Resources::AddRoot(VELMORA_FIXTURES_DIR);
  world = std::make_unique<Host::World>();
  caption = world->CreateObject("Caption")->AddComponent<Host::Text>();
  dots = world->CreateObject("Dots")->AddComponent<Host::Text>();
  UseSaves(&saves);
  manager = Boot(SavingConfig(GameServiceId::DEV), true);
  // The 0.5 s fade-out takes about 30 frames; 35 leave a small margin.
  Frames(35);
  EXPECT_FALSE(manager->IsLoadingTextShown());
  EXPECT_EQ(dots->text, "...");
  EXPECT_FLOAT_EQ(caption->color.a, 0.0f) << "shown and hidden in the same frame: never visible";
}

TEST_F(GameManagerStart, ApplicationPauseAndResumeAreLogged) {
  UseSaves(&saves);
  Boot(Config(), true);
  // No frame is stepped between or after the two calls, so both lines must be logged within the
  // calls themselves.
  world->SetPaused(true);
  world->SetPaused(false);
  EXPECT_TRUE(Host::Log::Contains("PAUSING..."));
  EXPECT_TRUE(Host::Log::Contains("RESUMING..."));
}

}  // namespace
