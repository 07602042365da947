// The tutorial scene's level script: life cycle, set-up and start of both parts, the hand-over from
// part 1 to part 2, and the answers to the puzzle flow and the hint mode.
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "board/play/IIsoPuzzle.h"
#include "board/play/PlayConfig.h"
#include "board/play/PlayKeys.h"
#include "board/grid/FloorGrid.h"
#include "framework/EngineSwitcher.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "hints/ColumnHintTarget.h"
#include "hints/EnvironmentHintIndicator.h"
#include "host/core/Log.h"
#include "host/core/Format.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/DialogueManager.h"
#include "host/dialogue/SequenceParser.h"
#include "host/dialogue/DialogueUI.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/sprites/Sprite.h"
#include "persistence/StoryPuzzleState.h"
#include "persistence/TutorialState.h"
#include "puzzle/BoardSelection.h"
#include "puzzle/PuzzleCameraSettings.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "story/StorylineManager.h"
#include "tutorial/AntIconSet.h"
#include "tutorial/EmbeddedTutorialController.h"
#include "tutorial/TutorialActor.h"
#include "tutorial/TutorialAntIcon.h"
#include "tutorial/TutorialHintHooks.h"
#include "tutorial/TutorialMounds.h"
#include "tutorial/TutorialPart1Judge.h"
#include "tutorial/TutorialRelay.h"
#include "tutorial/TutorialStaging.h"
#include "ui/config/PrequelGameConfig.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"
#include "ui/tutorial/TutorialKeys.h"

namespace Velmora::Tutorial {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;
using Puzzle::PuzzleLoadMode;

void TutorialController::Describe(Host::ComponentSchema<TutorialController>& s) {
  s.Field("nalwehBack", &TutorialController::nalwehBack);
  s.Field("torvesaBack", &TutorialController::torvesaBack);
  s.Field("standardDialogueUI", &TutorialController::standardDialogueUI);
  s.Field("puzzlePart1", &TutorialController::puzzlePart1);
  s.Field("puzzlePart2", &TutorialController::puzzlePart2);
  s.Field("puzzle1_1PrimarySolution", &TutorialController::puzzle1_1PrimarySolution);
  s.Field("puzzle1_1AlternateSolution", &TutorialController::puzzle1_1AlternateSolution);
  s.Field("puzzle1_2PrimaryAntIconPuzzleSetId", &TutorialController::puzzle1_2PrimaryAntIconPuzzleSetId);
  s.Field("puzzle1_2AlternateAntIconPuzzleSetId", &TutorialController::puzzle1_2AlternateAntIconPuzzleSetId);
}

TutorialController::TutorialController()
    : part1_(std::make_unique<TutorialPart1Judge>(*this)),
      mounds_(std::make_unique<TutorialMounds>(*this)),
      relay_(std::make_unique<TutorialRelay>(*this)),
      staging_(std::make_unique<TutorialStaging>(*this)) {}

TutorialController::~TutorialController() = default;

// --- Life cycle.

void TutorialController::Awake() {
  Bus::RegisterBroadcastListener<Puzzle::IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>(
      {this, &TutorialController::OnInitializeTutorialController});
  Bus::RegisterBroadcastListener<Puzzle::IStartCustomPuzzleController, PuzzleLoadMode, FlowState>(
      {this, &TutorialController::OnStartTutorialController});
  Bus::RegisterBroadcastListener<Puzzle::ICompletedSoftTransition>({this, &TutorialController::OnCompletedSoftTransition});
  Bus::RegisterRequest<Puzzle::ICustomPuzzleController>(
      Host::Delegate<Puzzle::ICustomPuzzleController*()>([this]() -> Puzzle::ICustomPuzzleController* { return this; }));
  registered_ = true;
  staging_->RegisterCustomActions();
}

void TutorialController::OnDestroy() {
  staging_->CancelHintButtonTimers();
  staging_->CancelActorHelpTimers();
  StopAllCoroutines();
  if (registered_) {
    registered_ = false;
    Bus::DeregisterBroadcastListener<Puzzle::IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>(
        {this, &TutorialController::OnInitializeTutorialController});
    Bus::DeregisterBroadcastListener<Puzzle::IStartCustomPuzzleController, PuzzleLoadMode, FlowState>(
        {this, &TutorialController::OnStartTutorialController});
    Bus::DeregisterBroadcastListener<Puzzle::ICompletedSoftTransition>({this, &TutorialController::OnCompletedSoftTransition});
    if (Bus::IsRequestRegistered<Puzzle::ICustomPuzzleController>() && Bus::Request<Puzzle::ICustomPuzzleController>() == this)
      Bus::DeregisterRequest<Puzzle::ICustomPuzzleController>();
  }
  staging_->DeregisterCustomActions();
  DeregisterSetUpListeners();
}

void TutorialController::RegisterSetUpListeners() {
  if (setUpRegistered_) return;
  setUpRegistered_ = true;
  relay_->Register();
  mounds_->Register();
  staging_->RegisterCommands();
  // Mended: bound to this controller through a handle, and removed again when it goes, so a
  // conversation that outlives the scene reads nil instead of calling a destroyed controller.
  if (auto* dialogue = Host::DialogueManager::Current())
    dialogue->Lua().RegisterFunction<TutorialController>(
        "PieceIsCorrect", Host::Handle<TutorialController>(this),
        [](TutorialController& self, const Host::LuaArgs& args) -> Host::LuaValue {
          return self.PieceIsCorrect(args.empty() ? std::string() : args[0].AsString());
        });
}

void TutorialController::DeregisterSetUpListeners() {
  if (!setUpRegistered_) return;
  setUpRegistered_ = false;
  relay_->Deregister();
  mounds_->Deregister();
  staging_->DeregisterCommands();
  if (auto* dialogue = Host::DialogueManager::Current()) dialogue->Lua().UnregisterFunction("PieceIsCorrect");
}

// --- Derived values.

AntIconSet* TutorialController::ActiveAntIconSet() const { return _activeAntIconSet.Get(); }
TutorialActor* TutorialController::NalwehActor() const { return nalwehActor.Get(); }
TutorialActor* TutorialController::TorvesaActor() const { return torvesaActor.Get(); }
EmbeddedTutorialController* TutorialController::Embedded() const { return _embeddedTutorialController.Get(); }
bool TutorialController::HintsUsedInPart1() const { return part1_->HintsUsed(); }

const Puzzle::PuzzleStoryElement* TutorialController::Part(int part) const {
  // Loaded on first use: the same object the storyline holds, from the resource cache.
  auto& element = part == 1 ? part1Element_ : part2Element_;
  const std::string& path = part == 1 ? puzzlePart1 : puzzlePart2;
  if (!element && !path.empty()) element = Host::Resources::Load<Puzzle::PuzzleStoryElement>(path);
  return element.get();
}

bool TutorialController::InPart1() const {
  const Puzzle::PuzzleStoryElement* part = Part(1);
  return part && !Story::StorylineManager::IsNull() && Story::StorylineManager::Instance()->GetCurrentStoryElement() == part;
}

bool TutorialController::InPart2() const {
  const Puzzle::PuzzleStoryElement* part = Part(2);
  return part && !Story::StorylineManager::IsNull() && Story::StorylineManager::Instance()->GetCurrentStoryElement() == part;
}

bool TutorialController::UseAltSolutions() const {
  const CommonSettings* settings = Logic::Iso::PlayConfig::Active();
  return settings && settings->enableAlternateSolutions;
}

const PuzzleSolveCriteria& TutorialController::ActiveSolution() const {
  return UseAltSolutions() ? puzzle1_1AlternateSolution : puzzle1_1PrimarySolution;
}

Logic::Iso::FloorGrid* TutorialController::FloorGrid() {
  if (!_floorGrid && Bus::IsRequestRegistered<Logic::Iso::Puzzle::IIsoPuzzle>())
    if (auto* puzzle = Bus::Request<Logic::Iso::Puzzle::IIsoPuzzle>(); puzzle && !puzzle->FloorGrids().empty())
      _floorGrid = Host::Handle<Logic::Iso::FloorGrid>(puzzle->FloorGrids().front());
  return _floorGrid.Get();
}

StoryPuzzleState* TutorialController::CurrentStoryPuzzleState() const {
  if (!Bus::IsRequestRegistered<Puzzle::ICurrentPuzzle, StoryPuzzleState*>()) return nullptr;
  return Bus::Request<Puzzle::ICurrentPuzzle, StoryPuzzleState*>();
}

TutorialState* TutorialController::CurrentTutorialState() const {
  StoryPuzzleState* record = CurrentStoryPuzzleState();
  if (!record) return nullptr;
  if (!record->tutorialPuzzleState) record->tutorialPuzzleState = std::make_shared<TutorialState>();
  return record->tutorialPuzzleState.get();
}

float TutorialController::WorkingZoomDuration() const {
  const EmbeddedTutorialController* embedded = _embeddedTutorialController.Get();
  return embedded && embedded->cameraSettings ? embedded->cameraSettings->puzzleWorkingZoomDuration : 0.0f;
}

void TutorialController::ReportNotInEitherPart() const {
  const Story::StoryElement* element = Story::StorylineManager::IsNull() ? nullptr : Story::StorylineManager::Instance()->GetCurrentStoryElement();
  Host::Log::ErrorFormat(
      "Something went wrong when loading back into the tutorial. The current story element doesn't match either puzzle: {0}",
      element ? element->nameId : std::string("<null>"));
}

// --- Set-up and start.

void TutorialController::InitializeCommonState() {
  if (Bus::IsRequestRegistered<GameConfig>())
    if (const auto* config = dynamic_cast<const UI::PrequelGameConfig*>(Bus::Request<GameConfig>())) {
      conversationName_ = config->tutorialConfigs.conversationName;
      initialDialogueEntryId_ = config->tutorialConfigs.initialDialogueEntryId;
      part2ConversationName_ = config->tutorialConfigs.part2ConversationName;
      part2InitialDialogueEntryId_ = config->tutorialConfigs.part2InitialDialogueEntryId;
    }
  RegisterSetUpListeners();
  nalwehActor = Host::Handle<TutorialActor>(TutorialActor::Find("Nalweh"));
  if (!nalwehActor) Host::Log::Error("TutorilaController: no nalweh");
  torvesaActor = Host::Handle<TutorialActor>(TutorialActor::Find("Torvesa"));
  if (!torvesaActor) Host::Log::Error("TutorilaController: no torvesa");

  Bus::Command<UI::IHidePuzzlePieceShelf, bool>(false);
  Bus::Command<UI::IHideClues, bool>(true);
  if (auto engine = EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>()) engine->SuppressNormalUIShow = true;
  if (auto* dialogue = Host::DialogueManager::Current(); dialogue && standardDialogueUI) dialogue->UseDialogueUI(standardDialogueUI);

  const int activeId = UseAltSolutions() ? puzzle1_2AlternateAntIconPuzzleSetId : puzzle1_2PrimaryAntIconPuzzleSetId;
  _activeAntIconSet = {};
  // A copy: activating a set wakes its mounds, which may join the live lists.
  const std::vector<AntIconSet*> sets = InstancesTracker<AntIconSet>::Instances();
  for (AntIconSet* set : sets) {
    if (!set) continue;
    if (set->id == activeId && !_activeAntIconSet) _activeAntIconSet = Host::Handle<AntIconSet>(set);
    set->SetActive(set->id == activeId);
  }
  const auto& embedded = InstancesTracker<EmbeddedTutorialController>::Instances();
  _embeddedTutorialController = Host::Handle<EmbeddedTutorialController>(embedded.empty() ? nullptr : embedded.front());
  if (_embeddedTutorialController) _embeddedTutorialController->InstantlyHideCompass();
  if (AntIconSet* set = ActiveAntIconSet())
    for (TutorialAntIcon* icon : set->AntIcons())
      if (Host::Sprite* sprite = icon ? icon->CachedSprite() : nullptr) sprite->color.a = 0.5f;
}

void TutorialController::OnInitializeTutorialController(PuzzleLoadMode loadMode, FlowState flowState) {
  InitializeCommonState();
  if (InPart1()) {
    if (loadMode == PuzzleLoadMode::FromSave)
      if (TutorialState* state = CurrentTutorialState()) part1_->RestoreFromSave(*state);
  } else if (InPart2()) {
    if (loadMode == PuzzleLoadMode::Normal) {
      InitializePart2Normally();
    } else if (flowState == FlowState::Initial || flowState == FlowState::PrePuzzleDialogue) {
      InitializePart2Normally();
    } else if (flowState == FlowState::PuzzleWorking) {
      if (TutorialState* state = CurrentTutorialState()) InitializePart2PuzzleWorking(*state);
    }
  } else {
    ReportNotInEitherPart();
  }
}

void TutorialController::InitializePart2Normally() {
  if (TutorialState* state = CurrentTutorialState()) {
    state->dialogueEntryId = -1;
    state->hintsUsedInPart1 = part1_->HintsUsed();
    // Mended: part 2 begins on a fresh record, which lost a mistake of part 1 (the mistake-free
    // achievement then rewarded it); it is carried over like the hints.
    state->madeMistakeInPart1 = state->madeMistakeInPart1 || part1_->MadeMistake();
    mounds_->ConstructAntIconStates(*state);
  }
}

void TutorialController::InitializePart2PuzzleWorking(TutorialState& state) {
  staging_->FadeFirstPieces(0.65f, 1);
  if (!state.antIconStates.empty()) mounds_->InitializeAntIcons(state);
  else mounds_->ConstructAntIconStates(state);
}

void TutorialController::OnStartTutorialController(PuzzleLoadMode loadMode, FlowState flowState) {
  const bool fresh = loadMode == PuzzleLoadMode::Normal || flowState == FlowState::Initial ||
                     flowState == FlowState::PrePuzzleDialogue;
  if (InPart1()) {
    if (fresh) {
      PerformDelayedAction(WorkingZoomDuration(), [this] { BeginTutorialPart1(); });
    } else if (flowState == FlowState::PuzzleWorking) {
      const TutorialState* state = CurrentTutorialState();
      ResumeConversationAt(conversationName_, state ? state->dialogueEntryId : -1);
      // Mended: a game closed between the last piece's save and the win's resumed with every piece
      // right and nothing left to place, its line waiting for a win that never came. Judged at once,
      // as part 2 judges its mounds.
      part1_->EndIfAllCorrectlyPlaced();
    }
  } else if (InPart2()) {
    LeaveLandmarksAlone();
    if (fresh) {
      PerformDelayedAction(WorkingZoomDuration(), [this] { BeginTutorialPart2(); });
    } else if (flowState == FlowState::PuzzleWorking) {
      const TutorialState* state = CurrentTutorialState();
      ResumeConversationAt(part2ConversationName_, state ? state->dialogueEntryId : -1);
      mounds_->CheckAllAntIconsCorrect();
    }
  } else {
    ReportNotInEitherPart();
  }
}

// Part 2 reached by the hand-over finds part 1's pieces locked by the end of part 1; reached by
// Continue or a story start it found them live, and a tap on a mound under a landmark picked the
// landmark up instead. Locked the same way on every path into part 2.
void TutorialController::LeaveLandmarksAlone() {
  Bus::Broadcast<Logic::Iso::Puzzle::IEnableIsoPolyTouch, bool>(false);
  if (Bus::IsCommandRegistered<Logic::Iso::Puzzle::IEnablePieceDragging, bool>())
    Bus::Command<Logic::Iso::Puzzle::IEnablePieceDragging, bool>(false);
}

void TutorialController::PerformDelayedAction(float seconds, std::function<void()> action) {
  if (std::abs(seconds) < 1e-5f) {
    action();
    return;
  }
  StartCoroutine(DelayedAction(seconds, std::move(action)));
}

Host::Routine TutorialController::DelayedAction(float seconds, std::function<void()> action) {
  co_yield Host::Wait::Seconds(seconds);
  action();
}

void TutorialController::BeginTutorialPart1() { StartConversationAt(conversationName_, initialDialogueEntryId_); }
void TutorialController::BeginTutorialPart2() { StartConversationAt(part2ConversationName_, part2InitialDialogueEntryId_); }

void TutorialController::ResumeConversationAt(const std::string& title, int savedEntryId) {
  // Mended: a saved entry the conversation does not hold started nothing, and the tutorial waited
  // for a line that never came.
  const auto* dialogue = Host::DialogueManager::Current();
  if (dialogue && savedEntryId >= 0) {
    const Host::Conversation* conversation = dialogue->masterDatabase().FindConversation(title);
    if (conversation && !conversation->FindEntry(savedEntryId)) {
      Host::Log::ErrorFormat(
          "The save resumes conversation \"{0}\" at entry {1}, which it does not have; the conversation starts again "
          "from its beginning.",
          title, savedEntryId);
      savedEntryId = -1;
    }
  }
  CatchUpLinesBefore(title, savedEntryId);
  StartConversationAt(title, savedEntryId);
}

void TutorialController::StartConversationAt(const std::string& title, int entryId) {
  auto* dialogue = Host::DialogueManager::Current();
  if (!dialogue) return;
  auto transformOf = [](TutorialActor* actor) -> Host::Handle<Host::Transform> {
    if (!actor) return {};
    Host::GameObject* object = actor->gameObject();
    return Host::Handle<Host::Transform>(std::shared_ptr<Host::Transform>(object->shared_from_this(), &object->transform()));
  };
  dialogue->StartConversation(title, transformOf(TorvesaActor()), transformOf(NalwehActor()), entryId);
}

namespace {

// The steps of a skipped line that only wait, time, resume or move the conversation on; the rest
// (shelf, clues, custom actions, interaction switches) stage the scene and are caught up.
bool IsFlowStep(const Host::SequenceStep& step) {
  static const char* const flow[] = {"WaitForMessage", "Continue", "IfReturningFromSaveUseNode", "Delay", "SetContinueMode"};
  if (!step.atMessage.empty() || step.atTime > 0) return true;
  return std::any_of(std::begin(flow), std::end(flow), [&](const char* name) { return step.name == name; });
}

std::string StagingStepsOf(const std::string& sequence) {
  std::string out;
  for (const Host::SequenceStep& step : Host::SequenceParser::Parse(sequence).steps) {
    if (IsFlowStep(step)) continue;
    if (!out.empty()) out += "; ";
    out += step.name + "(";
    for (std::size_t i = 0; i < step.parameters.size(); ++i) out += (i ? ", " : "") + step.parameters[i];
    out += ")";
  }
  return out;
}

}  // namespace

void TutorialController::CatchUpLinesBefore(const std::string& title, int entryId) {
  // Mended: a part resumed at its saved line skipped the lines before it, and with them their staging:
  // the puppets' slots (so the puppets were missing and Torvesa's name tag stood on the wrong side),
  // the shelf, the clues and the hint button, the mounds' fade-in and their taps. Each skipped line's
  // script and staging steps run now, in order, at once; its text is not shown.
  auto* dialogue = Host::DialogueManager::Current();
  const Host::Conversation* conversation = dialogue ? dialogue->masterDatabase().FindConversation(title) : nullptr;
  if (!conversation || conversation->entries.empty() || entryId < 0) return;
  const Host::DialogueEntry* entry = &conversation->entries.front();
  // Along the first link of each line; bounded by the number of lines, so a loop in the data ends.
  for (std::size_t n = 0; entry && entry->id != entryId && n < conversation->entries.size(); ++n) {
    const std::string where = Host::Format("{0} line {1} (caught up on resume)", title, entry->id);
    if (!entry->script.empty()) dialogue->Lua().Run(entry->script, where);
    if (const std::string steps = StagingStepsOf(entry->sequence); !steps.empty()) dialogue->sequencer().Play(steps, where);
    entry = entry->links.empty() ? nullptr : conversation->FindEntry(entry->links.front());
  }
  dialogue->sequencer().Stop();
}

// --- Public operations.

bool TutorialController::PieceIsCorrect(const std::string& nameId) const { return part1_->PieceIsCorrect(nameId); }
void TutorialController::MarkPlayerMadeMistake() { part1_->MarkPlayerMadeMistake(); }
void TutorialController::ClearNotificationCounts() { relay_->ClearNotificationCounts(); }
void TutorialController::CorrectlyPlacePart1Pieces() { part1_->CorrectlyPlacePieces(); }
void TutorialController::CorrectlyFlagAntIcons() { mounds_->CorrectlyFlagAntIcons(); }

// --- Answers to the puzzle flow and the hint mode.

bool TutorialController::PieceIsCorrect(IsoPolyomino* piece, bool& handled) {
  handled = true;
  return piece && PieceIsCorrect(piece->Name());
}

bool TutorialController::PieceIsRelevant(IsoPolyomino*, bool& handled) {
  handled = true;
  return true;
}

Puzzle::PuzzleCameraSettings* TutorialController::CameraSettings() {
  return _embeddedTutorialController ? _embeddedTutorialController->cameraSettings.Get() : nullptr;
}

Puzzle::NonPersistentSolutionStats TutorialController::GetPuzzleSolutionStats(bool& handled) {
  handled = true;
  if (InPart1()) return part1_->SolutionStats();
  if (InPart2()) return mounds_->SolutionStats();
  return {};
}

std::vector<Puzzle::CustomEnvironmentHintTarget*> TutorialController::GetCustomEnvironmentHintTargets() {
  // Part 1 has none; part 2 has every custom target of the scene (its columns).
  if (InPart1()) return {};
  std::vector<Puzzle::CustomEnvironmentHintTarget*> targets;
  for (Puzzle::CustomEnvironmentHintTarget* target : InstancesTracker<Puzzle::CustomEnvironmentHintTarget>::Instances())
    if (target) targets.push_back(target);
  return targets;
}

void TutorialController::InitializeEnvironmentHint(Puzzle::EnvironmentHintIndicator* indicator,
                                                   Puzzle::CustomEnvironmentHintTarget* target) {
  auto* column = target ? target->As<Puzzle::Hints::ColumnHintTarget>() : nullptr;
  if (!indicator || !column) return;
  // A click on a column's marker opens the hint window.
  indicator->Initialize(column->AsTarget(), [](Puzzle::Hints::HintIndicator*) {
    if (TutorialHintHooks::Bindings().showHintWindow) TutorialHintHooks::Bindings().showHintWindow();
  });
}

void TutorialController::AutoSolve(bool& handled) {
  handled = true;
  if (InPart1()) CorrectlyPlacePart1Pieces();
  else if (InPart2()) CorrectlyFlagAntIcons();
}

bool TutorialController::TryDeselectSelection() {
  if (InPart1()) return Puzzle::BoardSelection::TryDeselect();
  if (InPart2()) Bus::Command<IDeselectAntIcon>();
  return true;
}

// --- The hand-over to part 2.

Host::Routine TutorialController::PerformSoftTransition(const Logic::Iso::Puzzle::PuzzleAsset* puzzleAsset) {
  // The engine's record already names the next puzzle; its asset is the one handed to us.
  std::shared_ptr<const Logic::Iso::Puzzle::PuzzleAsset> next;
  if (Bus::IsRequestRegistered<Puzzle::ICurrentPuzzle, Puzzle::PuzzleStoryElement*>())
    if (const Puzzle::PuzzleStoryElement* element = Bus::Request<Puzzle::ICurrentPuzzle, Puzzle::PuzzleStoryElement*>();
        element && element->puzzleData.get() == puzzleAsset)
      next = element->puzzleData;
  if (next && Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPlayableIsoPuzzle>())
    if (auto* board = Bus::Request<Logic::Iso::Puzzle::IPlayableIsoPuzzle>()) board->SoftTransition_LoadAndMatchPuzzleData(next);
  co_yield nullptr;
}

void TutorialController::OnCompletedSoftTransition() {
  InitializePart2Normally();
  PerformDelayedAction(1, [this] { BeginTutorialPart2(); });
}

}  // namespace Velmora::Tutorial

HOST_REGISTER_COMPONENT(Velmora::Tutorial::TutorialController)
