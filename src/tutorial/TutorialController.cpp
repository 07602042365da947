#include "tutorial/TutorialController.h"

#include <cmath>

#include "analytics/DurationTrackers.h"
#include "board/BoardKeys.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IIsoPuzzle.h"
#include "board/play/PlayConfig.h"
#include "board/play/PlayKeys.h"
#include "board/play/PlayerAction.h"
#include "dialogue/DialogueKeys.h"
#include "framework/EngineSwitcher.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "hints/ColumnHintTarget.h"
#include "hints/EnvironmentHintIndicator.h"
#include "hints/HintsKeys.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/DialogueManager.h"
#include "host/dialogue/DialogueUI.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/sprites/Sprite.h"
#include "persistence/PersistentStateManager.h"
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
#include "ui/tutorial/TutorialKeys.h"
#include "tutorial/Util.h"
#include "ui/config/PrequelGameConfig.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"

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
  RegisterCustomActions();
}

void TutorialController::OnDestroy() {
  CancelHintButtonTimers();
  CancelActorHelpTimers();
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
  DeregisterCustomActions();
  DeregisterSetUpListeners();
  if (_part2DurationTracker && !DurationTrackers::IsNull()) DurationTrackers::Instance()->ReleaseTracker(_part2DurationTracker);
  _part2DurationTracker.reset();
}

void TutorialController::RegisterSetUpListeners() {
  if (setUpRegistered_) return;
  setUpRegistered_ = true;
  using namespace Logic::Iso;
  Bus::RegisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &TutorialController::OnGridAction});
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPieceDragged, IsoPolyomino*>({this, &TutorialController::OnPieceDragged});
  Bus::RegisterBroadcastListener<Velmora::Logic::Iso::Puzzle::ISetStableFailed, IsoPolyomino*>({this, &TutorialController::OnSetStableFailed});
  Bus::RegisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &TutorialController::OnActiveObjectChanged});
  Bus::RegisterBroadcastListener<UI::IActiveClueChanged, int>({this, &TutorialController::OnActiveClueChanged});
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPieceDragEnded, IsoPolyomino*>({this, &TutorialController::OnPieceDragEnded});
  Bus::RegisterBroadcastListener<IFlaggedAntIcon, TutorialAntIcon*>({this, &TutorialController::OnFlaggedAntIcon});
  Bus::RegisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &TutorialController::OnDialogueEnded});
  Bus::RegisterBroadcastListener<Velmora::Puzzle::Hints::IHintModeEnabled, bool>({this, &TutorialController::OnHintModeEnabled});
  Bus::RegisterBroadcastListener<Velmora::Puzzle::Hints::IHintIndicatorClicked, Velmora::Puzzle::Hints::HintIndicator*>(
      {this, &TutorialController::OnHintIndicatorClicked});
  Bus::RegisterBroadcastListener<UI::IButterflyPointsChanged, int>({this, &TutorialController::OnButterflyPointsSpent});
  Bus::RegisterCommand<IEnableActorTap, std::string, bool>({this, &TutorialController::OnEnableActorTap});
  Bus::RegisterCommand<IHighlightRows, std::optional<std::vector<int>>, float>({this, &TutorialController::OnHighlightRows});
  Bus::RegisterCommand<IHighlightColumns, std::optional<std::vector<int>>, float>({this, &TutorialController::OnHighlightColumns});
  Bus::RegisterCommand<ICancelHighlightRows>({this, &TutorialController::OnCancelHighlight});
  Bus::RegisterCommand<ICancelHighlightColumns>({this, &TutorialController::OnCancelHighlight});
  Bus::RegisterCommand<ISetResumeFromSaveNode, int>({this, &TutorialController::OnSetResumeFromSaveNode});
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
  using namespace Logic::Iso;
  Bus::DeregisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &TutorialController::OnGridAction});
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPieceDragged, IsoPolyomino*>({this, &TutorialController::OnPieceDragged});
  Bus::DeregisterBroadcastListener<Velmora::Logic::Iso::Puzzle::ISetStableFailed, IsoPolyomino*>({this, &TutorialController::OnSetStableFailed});
  Bus::DeregisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &TutorialController::OnActiveObjectChanged});
  Bus::DeregisterBroadcastListener<UI::IActiveClueChanged, int>({this, &TutorialController::OnActiveClueChanged});
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPieceDragEnded, IsoPolyomino*>({this, &TutorialController::OnPieceDragEnded});
  Bus::DeregisterBroadcastListener<IFlaggedAntIcon, TutorialAntIcon*>({this, &TutorialController::OnFlaggedAntIcon});
  Bus::DeregisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &TutorialController::OnDialogueEnded});
  Bus::DeregisterBroadcastListener<Velmora::Puzzle::Hints::IHintModeEnabled, bool>({this, &TutorialController::OnHintModeEnabled});
  Bus::DeregisterBroadcastListener<Velmora::Puzzle::Hints::IHintIndicatorClicked, Velmora::Puzzle::Hints::HintIndicator*>(
      {this, &TutorialController::OnHintIndicatorClicked});
  Bus::DeregisterBroadcastListener<UI::IButterflyPointsChanged, int>({this, &TutorialController::OnButterflyPointsSpent});
  Bus::DeregisterCommand<IEnableActorTap, std::string, bool>();
  Bus::DeregisterCommand<IHighlightRows, std::optional<std::vector<int>>, float>();
  Bus::DeregisterCommand<IHighlightColumns, std::optional<std::vector<int>>, float>();
  Bus::DeregisterCommand<ICancelHighlightRows>();
  Bus::DeregisterCommand<ICancelHighlightColumns>();
  Bus::DeregisterCommand<ISetResumeFromSaveNode, int>();
  if (auto* dialogue = Host::DialogueManager::Current()) dialogue->Lua().UnregisterFunction("PieceIsCorrect");
}

// --- Derived values.

AntIconSet* TutorialController::ActiveAntIconSet() const { return _activeAntIconSet.Get(); }
TutorialActor* TutorialController::NalwehActor() const { return nalwehActor.Get(); }
TutorialActor* TutorialController::TorvesaActor() const { return torvesaActor.Get(); }

const Puzzle::PuzzleStoryElement* TutorialController::Part(int part) const {
  // Loaded on first use: the same object the storyline holds, from the resource cache.
  auto& element = part == 1 ? part1_ : part2_;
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
      if (TutorialState* state = CurrentTutorialState()) {
        _hintsUsedInPart1 = state->hintsUsedInPart1;
        _madeMistakeInPart1 = state->madeMistakeInPart1;
      }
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
    state->hintsUsedInPart1 = _hintsUsedInPart1;
    // Mended: part 2 begins on a fresh record, which lost a mistake of part 1 (the mistake-free
    // achievement then rewarded it); it is carried over like the hints.
    state->madeMistakeInPart1 = state->madeMistakeInPart1 || _madeMistakeInPart1;
    ConstructAntIconStates(*state);
  }
  if (_part2DurationTracker && !DurationTrackers::IsNull()) DurationTrackers::Instance()->ReleaseTracker(_part2DurationTracker);
  _part2DurationTracker = DurationTrackers::Instance()->AcquireTracker(0);
}

void TutorialController::InitializePart2PuzzleWorking(TutorialState& state) {
  FadeFirstPieces(0.65f, 1);
  if (!state.antIconStates.empty()) InitializeAntIcons(state);
  else ConstructAntIconStates(state);
  float start = 0;
  if (StoryPuzzleState* record = CurrentStoryPuzzleState(); record && record->stats) start = record->stats->durationInSec;
  _part2DurationTracker = DurationTrackers::Instance()->AcquireTracker(start);
}

void TutorialController::ConstructAntIconStates(TutorialState& state) {
  state.antIconStates.clear();
  if (AntIconSet* set = ActiveAntIconSet())
    for (TutorialAntIcon* icon : set->AntIcons())
      if (icon)
        state.antIconStates.push_back(
            {Logic::Iso::Puzzle::CellLocation::ToCellLocation(icon->GridCellPos()), icon->FlagState()});
}

void TutorialController::InitializeAntIcons(TutorialState& state) {
  AntIconSet* set = ActiveAntIconSet();
  if (!set) return;
  for (const AntIconState& saved : state.antIconStates) {
    // Mended: a flag the game never writes (hand-edited or damaged save) is read as Neutral.
    AntIconFlag flag = saved.flagState;
    const int value = static_cast<int>(flag);
    if (value < 0 || value > 2) {
      Host::Log::ErrorFormat("Saved ant icon at ({0}, {1}) has an unknown flag state {2}; read as Neutral", saved.pos.x,
                             saved.pos.y, value);
      flag = AntIconFlag::Neutral;
    }
    for (TutorialAntIcon* icon : set->AntIcons())
      if (icon && icon->GridCellPos() == saved.pos.ToGridPoint2()) {
        icon->SetFlagStateWithoutBroadcast(flag);
        break;
      }
  }
  for (int column : state.columnHintIds)
    for (TutorialAntIcon* icon : set->AntIcons())
      if (icon && icon->GridCellPos().y == column) icon->SetDisplayCorrectness(true);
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
      EndTutorialPart1IfAllCorrectlyPlaced();
    }
  } else if (InPart2()) {
    if (fresh) {
      PerformDelayedAction(WorkingZoomDuration(), [this] { BeginTutorialPart2(); });
    } else if (flowState == FlowState::PuzzleWorking) {
      const TutorialState* state = CurrentTutorialState();
      ResumeConversationAt(part2ConversationName_, state ? state->dialogueEntryId : -1);
      CheckAllAntIconsCorrect();
    }
  } else {
    ReportNotInEitherPart();
  }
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

// --- Judgement and the ends of the parts.

bool TutorialController::PieceIsCorrect(const std::string& nameId) {
  const PieceSolveCriteria* criteria = ActiveSolution().Find(nameId);
  if (!criteria) {
    Host::Log::ErrorFormat("Puzzle piece with ID ({0}) could not be found in solve criteria.", nameId);
    return false;
  }
  if (!Bus::IsRequestRegistered<IsoPolyomino, std::string, IsoPolyomino*>()) return false;
  IsoPolyomino* piece = Bus::Request<IsoPolyomino, std::string, IsoPolyomino*>(nameId);
  if (!piece || !piece->IsPlaced()) return false;
  if (piece->RootPos() != criteria->location.ToGridPoint2()) return false;
  if (criteria->directions.empty()) return true;
  for (Direction d : criteria->directions)
    if (d == piece->currentDirection) return true;
  return false;
}

bool TutorialController::PieceIsCorrect(IsoPolyomino* piece, bool& handled) {
  handled = true;
  return piece && PieceIsCorrect(piece->Name());
}

bool TutorialController::PieceIsRelevant(IsoPolyomino*, bool& handled) {
  handled = true;
  return true;
}

void TutorialController::EndTutorialPart1IfAllCorrectlyPlaced() {
  // Mended: judged in part 1 only, and once per pass: a check while the ending routine runs starts no second one.
  if (!InPart1() || endPart1Routine_.IsRunning()) return;
  if (Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>())
    for (IsoPolyomino* piece : Bus::Request<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>())
      if (!piece || !PieceIsCorrect(piece->Name())) return;
  endPart1Routine_ = StartCoroutine(EndTutorialPart1());
}

Host::Routine TutorialController::EndTutorialPart1() {
  Bus::Broadcast<Logic::Iso::Puzzle::IEnableIsoPolyTouch, bool>(false);
  Bus::Command<Logic::Iso::Puzzle::IEnablePieceDragging, bool>(false);
  Bus::Command<UI::IHideClues, bool>(true);
  Bus::Command<UI::IHidePuzzlePieceShelf, bool>(false);
  Bus::Command<Puzzle::Hints::IShowHintsButton, bool>(false);
  Bus::Command<UI::IShowInstructionsButton, bool>(false);
  TryDeselectSelection();
  CancelActorHelpNow();
  CancelHintButtonTimers();
  co_yield Host::Wait::Seconds(1);
  Util::SequencerMessage("PuzzleWon");
}

void TutorialController::OnDialogueEnded(std::string title) {
  // Mended: only the end of part 2's own conversation ends part 2; a pre- or post-puzzle conversation
  // or a stopped hint conversation ending there does not report the puzzle solved.
  if (!InPart2() || title != part2ConversationName_) return;
  StartCoroutine(EndTutorialPart2());
}

Host::Routine TutorialController::EndTutorialPart2() {
  co_yield Host::Wait::Seconds(1);
  Bus::Broadcast<Logic::Iso::Puzzle::IPuzzleSolved>();
}

void TutorialController::OnFlaggedAntIcon(TutorialAntIcon* icon) {
  TutorialState* state = CurrentTutorialState();
  if (icon && state) {
    for (AntIconState& saved : state->antIconStates) {
      if (saved.pos.ToGridPoint2() != icon->GridCellPos()) continue;
      if (saved.flagState != icon->FlagState()) {
        if (StoryPuzzleState* record = CurrentStoryPuzzleState(); record && record->stats) {
          record->stats->numPositionMoves += 1;
          if (_part2DurationTracker) record->stats->durationInSec = _part2DurationTracker->Duration();
        }
        saved.flagState = icon->FlagState();
        SaveActiveSlot();
      }
      break;
    }
  }
  CheckAllAntIconsCorrect();
}

bool TutorialController::AllAntIconsCorrect() const {
  AntIconSet* set = ActiveAntIconSet();
  if (!set) return false;
  for (TutorialAntIcon* icon : set->AntIcons())
    if (!icon || !icon->CorrectlyFlagged()) return false;
  return true;
}

void TutorialController::CheckAllAntIconsCorrect() {
  if (AllAntIconsCorrect()) Util::SequencerMessage("AllAntIconsCorrect");
}

void TutorialController::SaveActiveSlot() {
  if (!PersistentStateManager::IsNull()) PersistentStateManager::Instance()->SaveActiveSlotGameSave();
}

void TutorialController::OnButterflyPointsSpent(int) {
  Util::SequencerMessage("ButterflyPointsSpent");
  if (!InPart1()) return;
  const StoryPuzzleState* record = CurrentStoryPuzzleState();
  if (record && record->hintsState) {
    const HintsState& hints = *record->hintsState;
    // One verified piece alone does not count as using hints.
    if (hints.completionHintPurchased || hints.numCluesPurchased >= 1 || !hints.textHintPieceIds.empty() ||
        hints.verifiedIds.size() >= 2)
      _hintsUsedInPart1 = true;
  }
  if (TutorialState* state = CurrentTutorialState()) state->hintsUsedInPart1 = _hintsUsedInPart1;
}

void TutorialController::MarkPlayerMadeMistake() {
  Host::Log::Info("Player made a mistake");
  _madeMistakeInPart1 = true;
  if (TutorialState* state = CurrentTutorialState()) state->madeMistakeInPart1 = true;
}

void TutorialController::UnlockColumnHint(int columnId) {
  if (TutorialState* state = CurrentTutorialState()) state->columnHintIds.push_back(columnId);
  if (AntIconSet* set = ActiveAntIconSet())
    for (TutorialAntIcon* icon : set->AntIcons())
      if (icon && icon->GridCellPos().y == columnId) icon->SetDisplayCorrectness(true);
}

// --- Answers to the puzzle flow and the hint mode.

Puzzle::PuzzleCameraSettings* TutorialController::CameraSettings() {
  return _embeddedTutorialController ? _embeddedTutorialController->cameraSettings.Get() : nullptr;
}

Puzzle::NonPersistentSolutionStats TutorialController::GetPuzzleSolutionStats(bool& handled) {
  handled = true;
  Puzzle::NonPersistentSolutionStats stats{};
  if (InPart1()) {
    if (Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) {
      const auto pieces = Bus::Request<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>();
      for (IsoPolyomino* piece : pieces)
        if (piece && PieceIsCorrect(piece->Name())) ++stats.numPuzzleItemsCorrect;
      stats.numPuzzleItemsIncorrect = static_cast<int>(pieces.size()) - stats.numPuzzleItemsCorrect;
    }
  } else if (InPart2()) {
    if (AntIconSet* set = ActiveAntIconSet()) {
      for (TutorialAntIcon* icon : set->AntIcons())
        if (icon && icon->CorrectlyFlagged()) ++stats.numPuzzleItemsCorrect;
      stats.numPuzzleItemsIncorrect = static_cast<int>(set->AntIcons().size()) - stats.numPuzzleItemsCorrect;
    }
  }
  return stats;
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

void TutorialController::CorrectlyPlacePart1Pieces() {
  if (!Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) return;
  for (IsoPolyomino* piece : Bus::Request<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>())
    if (piece && !PieceIsCorrect(piece->Name())) PlacePieceCorrectly(piece);
}

void TutorialController::CorrectlyFlagAntIcons() {
  AntIconSet* set = ActiveAntIconSet();
  if (!set) return;
  for (TutorialAntIcon* icon : std::vector<TutorialAntIcon*>(set->AntIcons()))
    if (icon && !icon->CorrectlyFlagged()) icon->SetFlagState(icon->isTasty ? AntIconFlag::Tasty : AntIconFlag::Nasty);
}

void TutorialController::PlacePieceCorrectly(IsoPolyomino* piece) {
  const PieceSolveCriteria* criteria = ActiveSolution().Find(piece->Name());
  if (!criteria) {
    Host::Log::ErrorFormat("Puzzle piece with ID ({0}) could not be found in solve criteria.", piece->Name());
    return;
  }
  Host::Handle<IsoPolyomino> held(piece);
  Bus::Command<Logic::Iso::Puzzle::IPerformPlayerAction, PlayerAction, IsoPolyomino*>(
      piece->IsPlaced() ? PlayerAction::HardSelect : PlayerAction::PlaceAndHardSelect, piece);
  if (!held) return;
  // Mended: the walk is bounded. At most four quarter turns reach any facing; at most width + height
  // one-cell steps reach any cell; a refused step ends the walk where the piece stands.
  if (!criteria->directions.empty())
    for (int turn = 0; turn < 4 && held && piece->currentDirection != criteria->directions.front(); ++turn)
      Bus::Command<Logic::Iso::Puzzle::IPerformPlayerAction, PlayerAction, IsoPolyomino*>(PlayerAction::Rotate, piece);
  if (!held) return;
  const Host::GridPoint2 target = criteria->location.ToGridPoint2();
  if (Logic::Iso::IsoGrid* grid = piece->TargetGrid()) {
    const Host::Vector2Int size = grid->gridDimensions;
    for (int step = 0; step < size.x + size.y && held; ++step) {
      const Host::GridPoint2 root = piece->RootPos();
      Direction direction;
      if (root.x < target.x) direction = Direction::RIGHT;
      else if (target.x < root.x) direction = Direction::LEFT;
      else if (target.y < root.y) direction = Direction::DOWN;
      else if (root.y < target.y) direction = Direction::UP;
      else break;
      if (!grid->TryMoveItemInDirection(piece, direction)) break;
    }
  }
  if (!held) return;
  Bus::Command<Logic::Iso::Puzzle::IPerformPlayerAction, PlayerAction, IsoPolyomino*>(PlayerAction::Place, piece);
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
