/*
 * Implements the debug actions and settings and describes them to the debug options panel.
 * Declare() builds one container whose callbacks look up the DebugOptions object at each use;
 * Options() keeps that container, and AddOptions() and RemoveOptions() pass it to the panel.
 * Jumping in the story is a chain: the chosen type and indices form an id, the id finds an element
 * in the storyline of the first main menu item's config, and JumpTo() continues from it. Saves,
 * configs and drag settings live in other objects that may be absent, so their users test for them
 * first.
 */
#include "developer/DebugOptions.h"

#include <memory>

#include "developer/DebugOptionsRegistration.h"
#include "extras/FactItem.h"
#include "extras/FactsController.h"
#include "extras/StoryElementReplayController.h"
#include "extras/StoryElementReplayMenuItem.h"
#include "framework/EngineSwitcher.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/imgui/DebugOption.h"
#include "host/imgui/DebugOptionsPanel.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "input/DragThresholdCalculator.h"
#include "persistence/PersistentStateManager.h"
#include "puzzle/PuzzleEngine.h"
#include "story/Storyline.h"
#include "story/StorylineManager.h"
#include "transition/MainMenuEngineSpecs.h"
#include "ui/config/KeptGameConfigs.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::Developer {

using Bus = GrandCentralDispatch;
using Host::DebugOption;

namespace {

// Owns the single instance. The reset hook empties the pointer, after which Instance() makes a
// fresh object with default choices, so references to the old one must not be kept.
std::unique_ptr<DebugOptions>& Held() {
  static std::unique_ptr<DebugOptions> instance;
  static Host::StaticReset reset([] { instance.reset(); });
  return instance;
}

// Holds the container handed to the panel. It has to stay the same object between adding and
// removing, because removal identifies it by address.
std::shared_ptr<const Host::DebugOptionContainer>& Declared() {
  static std::shared_ptr<const Host::DebugOptionContainer> declared;
  static Host::StaticReset reset([] { declared.reset(); });
  return declared;
}

// Builds a button option. The method must take no arguments and return nothing; a sort of nullopt
// leaves the option without a place of its own.
DebugOption Action(const char* category, const char* label, std::optional<int> sort, const char* member,
                   void (DebugOptions::*method)()) {
  DebugOption option;
  option.category = category;
  option.label = label;
  option.sort = sort;
  option.member = member;
  option.kind = DebugOption::Kind::Action;
  // Through Instance() rather than a pointer: the panel may outlive any one reading of it.
  option.invoke = [method] { (DebugOptions::Instance().*method)(); };
  return option;
}

// Builds an option with a value. Every kind passes through double: a toggle as 0 or 1, a choice as
// an index and a number as itself, so the callbacks do the converting.
DebugOption Property(const char* category, const char* label, int sort, const char* member, DebugOption::Kind kind,
                     std::function<double()> get, std::function<void(double)> set) {
  DebugOption option;
  option.category = category;
  option.label = label;
  option.sort = sort;
  option.member = member;
  option.kind = kind;
  option.get = std::move(get);
  option.set = std::move(set);
  return option;
}

// Adds a range and step to a Property(). They only describe the input for the panel; the value is
// not clamped here before it reaches set.
DebugOption Number(const char* category, const char* label, int sort, const char* member, double minimum,
                   double maximum, double step, std::function<double()> get, std::function<void(double)> set) {
  DebugOption option =
      Property(category, label, sort, member, DebugOption::Kind::Number, std::move(get), std::move(set));
  option.minimum = minimum;
  option.maximum = maximum;
  option.step = step;
  return option;
}

std::shared_ptr<Host::DebugOptionContainer> Declare() {
  using Kind = DebugOption::Kind;
  // Finds the object when a callback runs, not when the container is built, so a container that is
  // still held keeps working after the instance has been reset.
  const auto self = [] { return &DebugOptions::Instance(); };
  auto container = std::make_shared<Host::DebugOptionContainer>();
  container->name = "DebugOptions";
  auto& o = container->options;
  o.push_back(Action("Game Save", "Reset Game Save", 0, "ResetGameSave", &DebugOptions::ResetGameSave));
  o.push_back(Action("Game Save", "Copy", 1, "CopyGameSave", &DebugOptions::CopyGameSave));
  o.push_back(Action("Game Save", "Serialize and Copy", 2, "SerializeAndCopyGameSave",
                     &DebugOptions::SerializeAndCopyGameSave));
  o.push_back(Action("Main Menu", "Exit to Main Menu", std::nullopt, "TransitionToMainMenu",
                     &DebugOptions::TransitionToMainMenu));
  o.push_back(Action("Puzzle", "Auto-Solve", 0, "AutoSolvePuzzle", &DebugOptions::AutoSolvePuzzle));
  // Any value other than 0 switches the toggle on.
  o.push_back(Property(
      "Puzzle", "Alt Solutions", 1, "EnableAlternateSolutions", Kind::Toggle,
      [self] { return self()->EnableAlternateSolutions() ? 1.0 : 0.0; },
      [self](double v) { self()->SetEnableAlternateSolutions(v != 0); }));
  o.push_back(Action("Story Progression", "Continue Story", -1, "Continue", &DebugOptions::Continue));
  o.push_back(Action("Story Progression", "Jump To", 0, "JumpToPoint", &DebugOptions::JumpToPoint));
  // The value is an index into StoryElementTypeNames() and is cast straight to the enumeration, so
  // 2 selects the type named "Puzzle". The names and the enumerators must keep the same order.
  DebugOption type = Property(
      "Story Progression", "", 1, "SEType", Kind::Choice, [self] { return static_cast<double>(self()->SEType()); },
      [self](double v) { self()->SetSEType(static_cast<DebugOptions::StoryElementType>(static_cast<int>(v))); });
  // Set before the push, which copies the option; a later change to type would not reach the
  // container.
  type.choices = DebugOptions::StoryElementTypeNames();
  o.push_back(type);
  // The cast to int drops any fraction, so 3.9 becomes chapter 3.
  o.push_back(Number(
      "Story Progression", "", 2, "ChapterIndex", DebugOptions::MinChapterIndex, DebugOptions::MaxChapterIndex, 1,
      [self] { return self()->ChapterIndex(); }, [self](double v) { self()->SetChapterIndex(static_cast<int>(v)); }));
  o.push_back(Number(
      "Story Progression", "", 3, "SubIndex", DebugOptions::MinSubIndex, DebugOptions::MaxSubIndex, 1,
      [self] { return self()->SubIndex(); }, [self](double v) { self()->SetSubIndex(static_cast<int>(v)); }));
  o.push_back(
      Action("Unlocks", "Unlock All Fact Items", std::nullopt, "UnlockFactItems", &DebugOptions::UnlockFactItems));
  o.push_back(Action("Unlocks", "Unlock All Chapter Unlock Items", std::nullopt, "UnlockChapterItems",
                     &DebugOptions::UnlockChapterItems));
  o.push_back(Property(
      "Input", "Display Drag Stats", 0, "DisplayDragStats", Kind::Toggle,
      [self] { return self()->DisplayDragStats() ? 1.0 : 0.0; },
      [self](double v) { self()->SetDisplayDragStats(v != 0); }));
  // The getter gives -1, below the minimum of 0.1, while no drag calculator exists.
  o.push_back(Number(
      "Input", "Drag Stats UI Scale", 1, "DragStatsUIScale", 0.1, 5, 0.1, [self] { return self()->DragStatsUIScale(); },
      [self](double v) { self()->SetDragStatsUIScale(static_cast<float>(v)); }));
  o.push_back(Number(
      "Input", "Drag Threshold in Inches", 2, "DragThreshold", 0.01, 1, 0.01,
      [self] { return self()->DragThreshold(); },
      [self](double v) { self()->SetDragThreshold(static_cast<float>(v)); }));
  return container;
}

// Null means that there is no save system. IsNull() is asked first so that Instance() is not
// called without one.
PersistentStateManager* SaveSystem() {
  return PersistentStateManager::IsNull() ? nullptr : PersistentStateManager::Instance();
}

// Shared by both copy actions, which differ only in the member function they pass and the line
// logged afterwards.
void CopyToClipboard(void (PersistentStateManager::*copy)(), const char* done) {
  auto* saves = SaveSystem();
  if (!saves) {
    Host::Log::Error("There is no save system; nothing was copied.");
    return;
  }
  (saves->*copy)();
  Host::Log::Info(done);
}

// The first object of that type among the loaded scenes; the world walks nothing while we act on it.
template <class T>
T* Loaded() {
  // Without a current world the result is null, the same as when no such object is loaded, so
  // callers need a single check.
  Host::World* world = Host::World::TryCurrent();
  return world ? world->FindObjectOfType<T>() : nullptr;
}

}  // namespace

// The order is part of the contract: the panel's choice index and ConstructStoryElementId() both
// use a type's number as a position in this list.
const std::vector<std::string>& DebugOptions::StoryElementTypeNames() {
  static const std::vector<std::string> names{"Chapter", "Cutscene", "Puzzle"};
  return names;
}

// Made on first use, and again on the first use after a reset.
DebugOptions& DebugOptions::Instance() {
  auto& held = Held();
  if (!held) held = std::make_unique<DebugOptions>();
  return *held;
}

const UI::PrequelGameConfig* DebugOptions::MainGameConfig() { return UI::MainPrequelConfig(); }

// The story config is the one of the first main menu item; later items are not considered. The
// result is null without a main config or any items. It is not const because the
// alternate-solutions toggle writes to it and JumpTo() makes it the active config.
GameConfig* DebugOptions::StoryGameConfig() {
  const auto* main = MainGameConfig();
  if (!main || main->mainMenuItems.empty()) return nullptr;
  return UI::KeptGameConfig(main->mainMenuItems.front().config, "Main menu item configuration");
}

// Null when there is no story config, when that config is not a PrequelGameConfig, or when it
// names no storyline. Callers see all three as an empty story.
std::shared_ptr<const Story::Storyline> DebugOptions::GameConfigStoryline() {
  const GameConfig* story = StoryGameConfig();
  const auto* prequel = story ? story->As<UI::PrequelGameConfig>() : nullptr;
  if (!prequel || prequel->gameFlowConfigs.storyline.empty()) return nullptr;
  return Host::Resources::Load<Story::Storyline>(prequel->gameFlowConfigs.storyline);
}

// Declared once and then reused, so each call returns the same container until the statics are
// reset.
std::shared_ptr<const Host::DebugOptionContainer> DebugOptions::Options() {
  auto& declared = Declared();
  if (!declared) declared = Declare();
  return declared;
}

// The int argument is ignored.
void DebugOptions::AddOptions(int) {
  auto* panel = Host::DebugOptionsPanel::Service();
  if (!panel) {
    // Mended: registering without the panel's service used to fail on the missing service.
    Host::Log::Error("There is no debug options panel to add the debug options to.");
    return;
  }
  panel->AddOptionContainer(Options());
}

// Without a panel there is nothing to take out, so unlike adding this logs no error.
void DebugOptions::RemoveOptions(int) {
  if (auto* panel = Host::DebugOptionsPanel::Service()) panel->RemoveOptionContainer(Options().get());
}

// Returns the panel already in service, if there is one, and then ignores parent. Otherwise it
// builds an object carrying both the panel and the registration component.
Host::DebugOptionsPanel* DebugOptions::EnsurePanel(Host::World& world, Host::Transform* parent) {
  if (auto* panel = Host::DebugOptionsPanel::Service()) return panel;
  auto* object = parent ? world.CreateObject("Debug Options", parent) : world.CreateObject("Debug Options");
  // Only an object without a parent is marked to survive scene loads; a child shares the fate of
  // its parent.
  if (!parent) world.DontDestroyOnLoad(object);
  auto* panel = object->AddComponent<Host::DebugOptionsPanel>();
  // Added after the panel, because AddOptions() can only log an error while no panel is in
  // service.
  object->AddComponent<DebugOptionsRegistration>();
  return panel;
}

// --- Game Save

void DebugOptions::ResetGameSave() {
  auto* saves = SaveSystem();
  if (!saves) {
    Host::Log::Error("There is no save system; the game save was not reset.");
    return;
  }
  // Read once, before the erase, so that the erase and the create are certain to name the same
  // slot.
  const SlotId slot = saves->GetActiveSlotId();
  // Mended: a refused erase (a reload waiting, a service error) used to be followed by the success
  // line although the old record was still in place.
  const bool erased = saves->EraseSlotGameSave(slot);
  // The short circuit matters: if the erase was refused, no new save is created over the record
  // still in place. Either failure ends in the same error.
  if (!erased || !saves->CreateSlotGameSave(slot)) {
    Host::Log::Error("The game save in the active slot could not be reset.");
    return;
  }
  Host::Log::Info("Reset game save in active slot");
}

void DebugOptions::CopyGameSave() {
  CopyToClipboard(&PersistentStateManager::CopyGameSaveToClipBoard, "Copied game save to clip board.");
}

void DebugOptions::SerializeAndCopyGameSave() {
  CopyToClipboard(&PersistentStateManager::SerializeAndCopyGameSaveToClipBoard,
                  "Serialized and copied game save to clip board.");
}

// --- Main Menu, Puzzle

void DebugOptions::TransitionToMainMenu() {
  EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr));
}

void DebugOptions::AutoSolvePuzzle() {
  // Null unless the engine now running is a puzzle, so the action does nothing but log anywhere
  // else.
  auto puzzle = EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>();
  if (!puzzle) {
    Host::Log::Error("Attempted to auto-solve puzzle when no puzzle exists.");
    return;
  }
  puzzle->AutoSolve();
}

// Reads as off when there is no story config.
bool DebugOptions::EnableAlternateSolutions() const {
  const GameConfig* story = StoryGameConfig();
  return story && story->commonSettings.enableAlternateSolutions;
}

// Without a story config the change is dropped, and the toggle goes on reading as off.
void DebugOptions::SetEnableAlternateSolutions(bool on) {
  if (GameConfig* story = StoryGameConfig()) story->commonSettings.enableAlternateSolutions = on;
}

// --- Story Progression

void DebugOptions::Continue() {
  // Does nothing, and logs nothing, when there is no storyline manager.
  if (auto* story = Story::StorylineManager::Instance()) story->AdvanceToNextStoryElement();
}

// A chapter uses only its own number: Chapter with 3 and 5 gives "Chapter 3". Other types use
// both, so Puzzle with 2 and 4 gives "Puzzle 2.4".
std::string DebugOptions::ConstructStoryElementId(StoryElementType type, int chapter, int sub) {
  if (type == StoryElementType::Chapter) return Host::Format("Chapter {0}", chapter);
  const auto index = static_cast<std::size_t>(type);
  // A type beyond the list gets an empty name instead of an index past the end.
  const std::string name = index < StoryElementTypeNames().size() ? StoryElementTypeNames()[index] : "";
  return Host::Format("{0} {1}.{2}", name, chapter, sub);
}

// Lists each chapter just before its own elements, in storyline order: chapter A with x and y,
// then B with z, gives A, x, y, B, z. Null entries are skipped, so users may dereference every
// element.
std::vector<std::shared_ptr<const Story::StoryElement>> DebugOptions::GetFlattenedStoryElementList() {
  std::vector<std::shared_ptr<const Story::StoryElement>> flattened;
  const auto storyline = GameConfigStoryline();
  if (!storyline) return flattened;
  for (const auto& chapter : storyline->chapters) {
    if (!chapter) continue;
    flattened.push_back(chapter);
    for (const auto& element : chapter->storyElements)
      if (element) flattened.push_back(element);
  }
  return flattened;
}

std::shared_ptr<const Story::StoryElement> DebugOptions::FindStoryElementById(const std::string& id) {
  // Compares only the first id.size() characters, so "Puzzle 2.4" also finds an element whose
  // nameId carries more text after it. Where several fit, the first in list order is returned; a
  // nameId shorter than the id never fits.
  for (auto& element : GetFlattenedStoryElementList())
    if (element->nameId.compare(0, id.size(), id) == 0) return element;
  return nullptr;
}

void DebugOptions::JumpToPoint() {
  // Uses the type, chapter and sub index last set through the panel. A chapter jump ignores the
  // sub index.
  const auto element = FindStoryElementById(ConstructStoryElementId(_storyElementType, _chapterIndex, _subIndex));
  if (!element) {
    Host::Log::Error("Could not find story element to jump to.");
    return;
  }
  JumpTo(*element);
}

void DebugOptions::JumpTo(const Story::StoryElement& element) {
  // The story config is made active before the manager is used, and only if something handles the
  // command. Without a handler the jump still goes on.
  if (GameConfig* story = StoryGameConfig(); story && Bus::IsCommandRegistered<ISetActiveGameConfig, GameConfig*>())
    Bus::Command<ISetActiveGameConfig, GameConfig*>(story);
  auto* manager = Story::StorylineManager::Instance();
  if (!manager) return;
  // Order matters here: the saved state is loaded first, then the chosen element is set, then play
  // continues. The last call takes no element and works from the current one, so the choice has to
  // be in place by then.
  manager->InitializeFromSave();
  manager->SetCurrentStoryElement(&element);
  manager->ContinueAtCurrentStoryElement(Story::StoryContinueMode::Normal);
}

// --- Unlocks

void DebugOptions::UnlockFactItems() {
  // Searches only the loaded scenes, so this works while the extras screen is open and otherwise
  // ends in the warning.
  if (auto* facts = Loaded<UI::FactsController>())
    facts->UnlockAll();
  else
    Host::Log::Warning("The extras screen is not loaded: there are no fact items to unlock.");
}

void DebugOptions::UnlockChapterItems() {
  if (auto* replays = Loaded<UI::StoryElementReplayController>())
    replays->UnlockAll();
  else
    Host::Log::Warning("The extras screen is not loaded: there are no chapter unlock items to unlock.");
}

// --- Input

bool DebugOptions::DisplayDragStats() const {
  const auto* drag = Input::DragThresholdCalculator::Inst();
  // Reads as off when there is no calculator.
  return drag && drag->DisplayStats;
}

void DebugOptions::SetDisplayDragStats(bool on) {
  if (auto* drag = Input::DragThresholdCalculator::Inst()) drag->DisplayStats = on;
}

float DebugOptions::DragStatsUIScale() const {
  const auto* drag = Input::DragThresholdCalculator::Inst();
  // -1 stands for a missing calculator and lies outside the range offered by the panel.
  return drag ? drag->StatsScale : -1;
}

void DebugOptions::SetDragStatsUIScale(float scale) {
  if (auto* drag = Input::DragThresholdCalculator::Inst()) drag->StatsScale = scale;
}

float DebugOptions::DragThreshold() const {
  const auto* drag = Input::DragThresholdCalculator::Inst();
  // In inches; -1 again means that no calculator exists, since the panel's own minimum is 0.01.
  return drag ? drag->DragThresholdInInches() : -1;
}

void DebugOptions::SetDragThreshold(float inches) {
  // Goes through the calculator's setter, where the two display settings above are written
  // directly to its fields.
  if (auto* drag = Input::DragThresholdCalculator::Inst()) drag->SetDragThresholdInInches(inches);
}

}  // namespace Velmora::Developer
