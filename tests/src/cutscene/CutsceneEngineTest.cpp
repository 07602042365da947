// The cutscene engine on a booted game: an end reached under the loading screen, an end clip entered
// again by a loop, the extras progression, achievements, conversations that pause the timeline, a
// pause during a conversation, and what it reports when it stops.
#include <gtest/gtest.h>

#include <algorithm>

#include "achievements/AchievementLoader.h"
#include "achievements/AchievementsKeys.h"
#include "cutscene/CutsceneEngine.h"
#include "cutscene/CutsceneKeys.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/DialogueStats.h"
#include "dialogue/StandardDialogueUI.h"
#include "framework/EngineRegistry.h"
#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "game/GameManager.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "host/skeleton/SkeletonAnimation.h"
#include "host/timeline/CutscenePlayer.h"
#include "host/ui/Text.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleReportKeys.h"
#include "story/StorylineManager.h"
#include "support/BootFixture.h"
#include "support/LogMentions.h"
#include "transition/UnlocksEngineSpecs.h"

namespace CutsceneTests {

// Stands in for the modes the cutscene leads to: current at once, always available.
class NextStub : public Velmora::Engine<NextStub> {
 public:
  // Reports itself as the current engine in its first step and then ends, so a switch to it never
  // waits. shared_from_this needs an object already held by a shared pointer, which the fixture's
  // factory provides with make_shared.
  Host::Routine StartEngine(std::shared_ptr<Velmora::IEngine>, NewCurrentEngine cb) override {
    if (cb) cb(shared_from_this());
    co_return;
  }
  Host::Routine StopEngine() override { co_return; }
};

}  // namespace CutsceneTests

namespace {

using namespace Velmora;
using Bus = GrandCentralDispatch;
using Velmora::Cutscene::CutsceneEngine;

// Boots the game and follows one cutscene from its story element to whatever comes next. Stub
// engines stand where the cutscene may lead, and the fixture notes which one was asked for and
// with which specs. Bus handlers collect unlocks and ended dialogues. Tests call Start first, then
// step the world until something happens, and read the collected lists.
class CutsceneEngineRun : public Testing::BootFixture {
 protected:
  CutsceneEngineRun() {
    // These factories are registered before the boot and still serve afterwards, unlike the bus
    // handlers, which Start has to add later. Each call adds the type's name to the list, so a
    // second switch would show as a second entry, while only the latest specs are kept.
    for (auto type : {EngineType::PrequelPuzzle, EngineType::Unlocks, EngineType::MainMenu})
      EngineRegistry::RegisterEngine(type, [this, type](const std::shared_ptr<EngineSpecs>& specs) -> std::shared_ptr<IEngine> {
        switched.push_back(std::string(ToText(type)));
        lastSpecs = specs;
        return std::make_shared<CutsceneTests::NextStub>();
      });
  }
  ~CutsceneEngineRun() override {
    // The factories capture this fixture, so empty ones replace them before it goes away. The bus
    // handlers below point to it as well and are removed for the same reason; each listener is
    // named by the same object and method with which it was registered.
    for (auto type : {EngineType::PrequelPuzzle, EngineType::Unlocks, EngineType::MainMenu}) EngineRegistry::RegisterEngine(type, {});
    Bus::DeregisterCommand<Achievements::IUnlockAchievements, Achievements::AchievementList, bool>();
    Bus::DeregisterBroadcastListener<IEndedDialogue, Cutscene::Cutscene*, Dialogue::DialogueStats*>({this, &CutsceneEngineRun::OnEndedDialogue});
    Bus::DeregisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &CutsceneEngineRun::OnDialogueEnded});
  }

  // The element is an index into the first chapter of the storyline and has to lie within it. A
  // failed assertion in here only leaves this function and not the test, which is why some tests
  // assert the engine again after calling it.
  void Start(int element, UI::CutsceneProgression progression = UI::CutsceneProgression::Continue,
             const char* storyline = "Story/CutsceneStoryline") {
    // All settings are written before Boot receives the configuration, so that the game starts
    // with the chosen storyline and progression.
    auto config = Config();
    config->gameFlowConfigs.storyline = storyline;
    config->cutsceneConfigs.cutsceneProgression = progression;
    config->productivitySettings.skipSplashScreen = false;
    Boot(config, false);
    // After the boot: the game manager resets the bus when it wakes.
    Bus::RegisterCommand<Achievements::IUnlockAchievements, Achievements::AchievementList, bool>({this, &CutsceneEngineRun::OnUnlock});
    Bus::RegisterBroadcastListener<IEndedDialogue, Cutscene::Cutscene*, Dialogue::DialogueStats*>({this, &CutsceneEngineRun::OnEndedDialogue});
    Bus::RegisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &CutsceneEngineRun::OnDialogueEnded});
    story = Story::StorylineManager::Instance();
    const auto line = Story::StorylineManager::ActiveStoryline();
    // The element is set before the story is told to continue, since continuing starts from the
    // current one. The storyline keeps ownership; only a plain pointer is passed on.
    story->SetCurrentStoryElement(line->chapters[0]->storyElements[static_cast<std::size_t>(element)].get());
    story->ContinueAtCurrentStoryElement(Story::StoryContinueMode::Normal);
    ASSERT_TRUE(world->StepUntil([] { return EngineSwitcher::GetCurrentEngine<CutsceneEngine>() != nullptr; }, 600, Testing::FrameStep));
    engine = EngineSwitcher::GetCurrentEngine<CutsceneEngine>();
  }
  // Gives false when the frames run out with no switch, so a story that stands still fails the
  // test instead of hanging it.
  bool StepUntilSwitched(int frames = 600) {
    return world->StepUntil([this] { return !switched.empty(); }, frames, Testing::FrameStep);
  }
  // Reads the active slot's save rather than the storyline manager, so it shows that progress
  // reached the save data and not only the running story.
  std::string SavedElement() const {
    auto save = PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>();
    return save->storyState->currentStoryElement;
  }
  // Keeps only the length of each list: {1} means one call with one achievement, while two calls
  // would give two entries.
  void OnUnlock(Achievements::AchievementList list, bool) { unlocks.push_back(list.size()); }
  // Both lists grow together, so equal positions belong to the same report. A missing cutscene is
  // noted as "none". The statistics are kept as a bare pointer, which the tests compare with null
  // and do not follow.
  void OnEndedDialogue(Cutscene::Cutscene* cutscene, Dialogue::DialogueStats* stats) {
    endedDialogue.push_back(cutscene ? cutscene->nameId : "none");
    reportedStats.push_back(stats);
  }
  void OnDialogueEnded(std::string title) { dialoguesEnded.push_back(title); }

  Story::StorylineManager* story = nullptr;
  std::shared_ptr<CutsceneEngine> engine;
  std::vector<std::string> switched;
  std::shared_ptr<EngineSpecs> lastSpecs;
  std::vector<std::size_t> unlocks;
  std::vector<std::string> endedDialogue;
  std::vector<Dialogue::DialogueStats*> reportedStats;
  std::vector<std::string> dialoguesEnded;
};

TEST_F(CutsceneEngineRun, AnEndClipAtTimeZeroStillAdvancesTheStoryOnceTheEngineIsAvailable) {
  Start(0);
  ASSERT_TRUE(engine);
  EXPECT_FALSE(engine->IsAvailable()) << "the timeline ran its end under the loading screen";
  EXPECT_FALSE(engine->HasEnded());
  // The end was reached earlier but had to wait, so HasEnded turns true only now. The log check
  // after it makes sure that no switch was tried and refused while the engine was still
  // unavailable.
  ASSERT_TRUE(world->StepUntil([this] { return engine->HasEnded(); }, 600, Testing::FrameStep));
  EXPECT_FALSE(Host::Log::Contains("Current engine is unavailable, please hold..."));
  EXPECT_EQ(unlocks, std::vector<std::size_t>{1});
  EXPECT_EQ(SavedElement(), "Loop");
  ASSERT_TRUE(world->StepUntil([this] { return !endedDialogue.empty(); }, 120, Testing::FrameStep));
  // The wait above stops at the first report. These extra frames give a second one time to arrive,
  // without which the check for exactly one would prove little.
  Frames(10);
  EXPECT_EQ(endedDialogue, std::vector<std::string>{"Quick"}) << "once, when the engine stops";
  ASSERT_EQ(reportedStats.size(), 1u);
  EXPECT_NE(reportedStats[0], nullptr) << "the dialogue stage of Cutscene - Common counts them";
  EXPECT_FALSE(Host::Log::Contains("No dialogue statistics to report"));
}

// A cutscene that cannot play used to ask for a controller that was not there, then wait for an end
// that never came: the story stood still for good. Each is skipped with its one error, and the story
// moves on to the element after it.
struct UnplayableCutscene {
  const char* name;
  int element;
  // Must be the whole message, since it is counted in the log and has to appear exactly once.
  const char* error;    // the fault, said once
  const char* skipped;  // the warning that says what happens instead
  // The name of the story element that the save has to hold after the skip.
  const char* next;
};

// GoogleTest prints a failing parameter through this function and finds it by argument-dependent
// lookup, so it has to stay in the namespace of the struct. Without it the parameter would be
// shown as raw bytes.
void PrintTo(const UnplayableCutscene& c, std::ostream* out) { *out << c.name; }

class UnplayableCutsceneRun : public CutsceneEngineRun, public testing::WithParamInterface<UnplayableCutscene> {};

// The skipped cutscene has to leave the same trace as a played one: a single switch and a save
// that has moved on by one element. Counting the messages catches a retry that would repeat the
// error each frame.
TEST_P(UnplayableCutsceneRun, cutscene_that_cannot_play_is_skipped_and_the_story_goes_on) {
  const UnplayableCutscene& c = GetParam();
  Start(c.element, UI::CutsceneProgression::Continue, "Story/BrokenContentStoryline");
  ASSERT_TRUE(engine);
  ASSERT_TRUE(StepUntilSwitched()) << "the story stood still";
  EXPECT_EQ(switched, std::vector<std::string>{"PrequelPuzzle"});
  EXPECT_EQ(SavedElement(), c.next);
  EXPECT_EQ(Host::Log::Count(c.error), 1u) << c.error;
  EXPECT_EQ(Host::Log::Count(c.skipped), 1u) << c.skipped;
  EXPECT_FALSE(Testing::LogMentions("not found")) << "no command is sent to a controller that is not there";
}

// The broken elements stand at 0, 2 and 4, and each expects the save to name the element "After"
// it. They differ in where playing fails: no scene of that name, a scene with broken data, and no
// scene named at all. The name of each case becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    BrokenContent, UnplayableCutsceneRun,
    testing::Values(
        UnplayableCutscene{"MissingScene", 0, "Scene 'Cutscene Nowhere' could not be loaded: no scene of that name exists.",
                           "Cutscene 'Missing Scene' cannot play: its scene 'Cutscene Nowhere' could not be loaded. It "
                           "is skipped and the story goes on.",
                           "After Missing Scene"},
        UnplayableCutscene{"TrackNamingAMissingObject", 2,
                           "Scene 'CutsceneBrokenTrack' could not be loaded: its data is broken.",
                           "Cutscene 'Broken Track' cannot play: its scene 'CutsceneBrokenTrack' could not be loaded. "
                           "It is skipped and the story goes on.",
                           "After Broken Track"},
        UnplayableCutscene{"NoScene", 4, "The cutscene names no scene; nothing plays.",
                           "Cutscene 'No Scene' cannot play: it names no scene. It is skipped and the story goes on.",
                           "After No Scene"}),
    [](const testing::TestParamInfo<UnplayableCutscene>& info) { return std::string(info.param.name); });

TEST_F(CutsceneEngineRun, ALoopThatReEntersTheEndClipSwitchesOnce) {
  Start(1);
  ASSERT_TRUE(world->StepUntil([this] { return engine->HasEnded(); }, 600, Testing::FrameStep));
  // HasEnded is already true here. The further 120 frames let the loop pass the end clip again,
  // which must add neither an unlock nor a step in the story.
  Frames(120);
  // The story moved on to "Talk", a cutscene that waits for its conversation.
  EXPECT_EQ(unlocks, std::vector<std::size_t>{1}) << "one unlock however often the loop passes the end";
  EXPECT_EQ(SavedElement(), "Talk") << "the story moved on by one element";
}

TEST_F(CutsceneEngineRun, UnlocksProgressionOpensTheExtrasOnTheStoryTab) {
  Start(0, UI::CutsceneProgression::Unlocks);
  ASSERT_TRUE(StepUntilSwitched());
  EXPECT_EQ(switched, std::vector<std::string>{"Unlocks"});
  // The cast gives null for specs of another kind, so the assertion has to come before the fields
  // are read.
  auto specs = std::dynamic_pointer_cast<Transition::UnlocksEngineSpecs>(lastSpecs);
  ASSERT_TRUE(specs);
  EXPECT_EQ(specs->InitialTab, UI::UnlockType::Story);
  EXPECT_EQ(specs->LoadingSceneData, nullptr);
  EXPECT_EQ(SavedElement(), "Quick") << "the story stays where it is";
}

TEST_F(CutsceneEngineRun, AConversationPausesTheTimelineAndItsEndResumesIt) {
  Start(2);
  // Two waits are needed, because the conversation can be active before the engine is available.
  // The pause further down is tried only after both.
  ASSERT_TRUE(world->StepUntil([] { return Host::DialogueManager::Current() && Host::DialogueManager::Current()->IsConversationActive(); },
                               600, Testing::FrameStep));
  auto* timeline = Bus::Request<Host::CutscenePlayer>();
  EXPECT_TRUE(timeline->IsPaused());
  ASSERT_TRUE(world->StepUntil([this] { return engine->IsAvailable(); }, 600, Testing::FrameStep));

  // A pause during the conversation lists nothing: the timeline stays paused after the resume.
  auto* body = world->Find("Nalweh/Body")->GetComponent<Host::SkeletonAnimation>();
  engine->PauseGame();
  Frames(2);
  // The actor's own scale is 1.5 and not 1, so a resume that simply set every actor to 1 would be
  // caught below.
  EXPECT_FLOAT_EQ(body->timeScale, 0) << "the actor freezes while paused";
  engine->ResumeGame();
  Frames(60);  // the settings panel hides first
  EXPECT_FLOAT_EQ(body->timeScale, 1.5f) << "and gets its own scale back";
  EXPECT_TRUE(timeline->IsPaused());

  // The player's taps on the stage's panel show each line and end the conversation, which is told once.
  auto* ui = dynamic_cast<Dialogue::StandardDialogueUI*>(Host::DialogueManager::Current()->ActiveDialogueUI());
  ASSERT_NE(ui, nullptr) << "the dialogue stage's panel shows the cutscene's conversation";
  auto* line = world->Find("Dialogue Stage/Dialogue Panel/Subtitle Panel/Line")->GetComponent<Host::Text>();
  // The log has been filling since the boot, so the count is taken here and subtracted later. Only
  // the end of this conversation is then counted.
  const std::size_t endedBefore = Host::Log::Count("Conversation ended");
  std::vector<std::string> shown;
  // Each step notes the line when it differs from the last one noted, and continues only when
  // typing is done, so a line is complete before the next is asked for. The loop ends when the
  // timeline runs again, which is the sign that the conversation is over. The checks below search
  // the whole list, so other texts between the two lines do no harm.
  ASSERT_TRUE(world->StepUntil([&] {
    if (!line->text.empty() && (shown.empty() || shown.back() != line->text)) shown.push_back(line->text);
    if (!ui->IsTyping()) ui->OnContinue();
    return !timeline->IsPaused();
  }, 600, Testing::FrameStep));
  EXPECT_NE(std::find(shown.begin(), shown.end(), "The fire is low."), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Sit with me a while."), shown.end());
  Frames(2);
  EXPECT_EQ(dialoguesEnded, std::vector<std::string>{"Campfire"});
  EXPECT_EQ(Host::Log::Count("Conversation ended") - endedBefore, 1u);
  // With the timeline running again, the cutscene has to reach its end by itself and hand over to
  // the next mode, once.
  ASSERT_TRUE(StepUntilSwitched());
  EXPECT_EQ(switched, std::vector<std::string>{"PrequelPuzzle"});
}

TEST_F(CutsceneEngineRun, ASecondPauseKeepsOneSettingsEngineAndAResumeWithoutOneIsIgnored) {
  Start(2);
  ASSERT_TRUE(world->StepUntil([this] { return engine->IsAvailable(); }, 600, Testing::FrameStep));
  // Nothing is paused yet, so this resume has no settings engine to close and must not leave the
  // engine in a paused state.
  engine->ResumeGame();
  Frames(2);
  EXPECT_FALSE(engine->IsPaused());
  engine->PauseGame();
  Frames(2);
  // If this second pause opened another settings engine, the single resume below would close only
  // one of them and the game would stay paused.
  engine->PauseGame();
  Frames(2);
  EXPECT_TRUE(engine->IsPaused());
  engine->ResumeGame();
  Frames(60);
  EXPECT_FALSE(engine->IsPaused()) << "one resume closes the one settings engine";
}

}  // namespace
