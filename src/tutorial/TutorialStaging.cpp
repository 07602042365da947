// The tutorial's custom actions (fired by name from its conversations) and its six staging
// commands: section highlights, actor taps, the resume entry, and the two timers.
#include "tutorial/TutorialStaging.h"

#include <algorithm>

#include "board/BoardKeys.h"
#include "board/drawing/DrawingKeys.h"
#include "board/drawing/IsoTileHighlights.h"
#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/IsoGridCell.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/IsoTile.h"
#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "hints/HintsKeys.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/render/Renderer.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "persistence/TutorialState.h"
#include "puzzle/PuzzleEngine.h"
#include "framework/InstancesTracker.h"
#include "sequencer/CustomActionPublishing.h"
#include "tutorial/AntIconCalloutController.h"
#include "tutorial/AntIconSet.h"
#include "tutorial/EmbeddedTutorialController.h"
#include "tutorial/TutorialActor.h"
#include "tutorial/TutorialAntIcon.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHintHooks.h"
#include "ui/tutorial/TutorialKeys.h"
#include "tutorial/Util.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::Tutorial {

using Bus = GrandCentralDispatch;
using Custom::DialogueSystem::BoolAt;
using Custom::DialogueSystem::CustomActionDataType;
using Custom::DialogueSystem::FloatAt;
using Custom::DialogueSystem::IntAt;
using Custom::DialogueSystem::StringAt;
using Logic::Iso::IsoPolyomino;

namespace {

using Action = void (TutorialStaging::*)(const TutorialStaging::Params&);
// The order of types is the order of the parameters: the method reads entry i of its Params as the
// i-th type listed.
struct ActionEntry {
  const char* name;
  Action method;
  std::vector<CustomActionDataType> types;
};

// Built on the first call and then shared by registering and withdrawing, so both go through the
// same names. An action added here needs no second list.
const std::vector<ActionEntry>& Actions() {
  using T = TutorialStaging;
  using D = CustomActionDataType;
  static const std::vector<ActionEntry> actions = {
      {"highlight-ant-icon-tiles", &T::HighlightAntIconTiles, {}},
      {"unhighlight-ant-icon-tiles", &T::UnhighlightAntIconTiles, {}},
      {"show-hints-button", &T::ShowHintsButton, {D::Bool}},
      {"disable-non-grassland-hints", &T::DisableNonGrasslandHints, {}},
      {"reenable-hints", &T::ReenableHints, {}},
      {"fade-landmarks", &T::FadeLandmarks, {}},
      {"show-hint-purchase-cancel-button", &T::ShowHintPurchaseCancelButton, {D::Bool}},
      {"trigger-actor-help", &T::TriggerActorHelp, {D::String, D::String}},
      {"cancel-actor-help", &T::CancelActorHelp, {}},
      {"start-actor-help-timer", &T::StartActorHelpTimer, {D::Float, D::String, D::String}},
      {"reveal-compass", &T::RevealCompass, {}},
      {"instantly-reveal-compass", &T::InstantlyRevealCompass, {}},
      {"hide-compass", &T::HideCompass, {D::String}},
      {"show-instructions-button", &T::ShowInstructionsButton, {D::Bool}},
      {"hide-hint-menu", &T::HideHintMenu, {}},
      {"startup-hint-button-anim-timer", &T::StartupHintButtonAnimTimer, {}},
      {"cancel-hint-button-anim-timer", &T::CancelHintButtonAnimTimer, {}},
      {"fade-in-ant-icons", &T::FadeInAntIcons, {}},
      {"highlight-ant-icons", &T::HighlightAntIcons, {}},
      {"unhighlight-ant-icons", &T::UnhighlightAntIcons, {}},
      {"select-cell-tasty-example", &T::SelectCellTastyExample, {D::Int, D::Int}},
      {"select-cell-nasty-example", &T::SelectCellNastyExample, {D::Int, D::Int}},
      {"stop-select-cell-example", &T::StopSelectCellExample, {}},
      {"reset-camera", &T::ResetCamera, {}},
      {"complete-end-of-puzzle1.1", &T::CompleteEndOfPuzzle1_1, {}},
  };
  return actions;
}

// Takes the first tracked callout, or null when there is none, so callers test the result.
AntIconCalloutController* Callout() {
  const auto& callouts = InstancesTracker<AntIconCalloutController>::Instances();
  return callouts.empty() ? nullptr : callouts.front();
}

// Null when there is no grid, no cell at the icon's position, or no tile in that cell.
Logic::Iso::IsoTile* TileUnder(Logic::Iso::FloorGrid* grid, const TutorialAntIcon& icon) {
  if (!grid) return nullptr;
  const Logic::Iso::IsoGridCell* cell = grid->GetGridCell(icon.GridCellPos());
  return cell ? cell->tile.Get() : nullptr;
}

}  // namespace

void TutorialStaging::RegisterCustomActions() {
  // Mended: published through the registry's scene-singleton access, which makes the registry when
  // the scene has none yet, instead of skipping every action when the controller woke first.
  auto* registrar = Custom::DialogueSystem::CustomSequenceActionRegistrar::Instance();
  if (!registrar) return;
  for (const ActionEntry& a : Actions()) {
    auto def = Custom::DialogueSystem::CustomActionDef::Create(a.name, Host::Handle<Host::Component>(&owner_), {this, a.method});
    // Filled in before the move below, after which the definition belongs to the registrar.
    def->parameterTypes = a.types;
    registrar->Register(std::move(def));
  }
  // Set only once the loop has run. With no registrar it stays false, and DeregisterCustomActions
  // then has nothing to withdraw.
  actionsRegistered_ = true;
}

void TutorialStaging::DeregisterCustomActions() {
  if (!actionsRegistered_) return;
  actionsRegistered_ = false;
  // IsNull asks without creating. Instance() here could make a new registry during teardown just
  // to remove actions from it.
  if (Custom::DialogueSystem::CustomSequenceActionRegistrar::IsNull()) {
    Host::Log::Info("CustomSequenceActionRegistrar instance is null");
    return;
  }
  for (const ActionEntry& a : Actions()) Custom::DialogueSystem::WithdrawCustomAction(a.name);
}

// Guarded like the relay's listeners: a repeated call does nothing. DeregisterCommands names the
// same six keys with the same types, so the two lists change together.
void TutorialStaging::RegisterCommands() {
  if (commandsRegistered_) return;
  commandsRegistered_ = true;
  Bus::RegisterCommand<IEnableActorTap, std::string, bool>({this, &TutorialStaging::OnEnableActorTap});
  Bus::RegisterCommand<IHighlightRows, std::optional<std::vector<int>>, float>({this, &TutorialStaging::OnHighlightRows});
  Bus::RegisterCommand<IHighlightColumns, std::optional<std::vector<int>>, float>({this, &TutorialStaging::OnHighlightColumns});
  // Rows and columns share one cancel handler, so either command stops highlights of both kinds.
  Bus::RegisterCommand<ICancelHighlightRows>({this, &TutorialStaging::OnCancelHighlight});
  Bus::RegisterCommand<ICancelHighlightColumns>({this, &TutorialStaging::OnCancelHighlight});
  Bus::RegisterCommand<ISetResumeFromSaveNode, int>({this, &TutorialStaging::OnSetResumeFromSaveNode});
}

void TutorialStaging::DeregisterCommands() {
  if (!commandsRegistered_) return;
  commandsRegistered_ = false;
  Bus::DeregisterCommand<IEnableActorTap, std::string, bool>();
  Bus::DeregisterCommand<IHighlightRows, std::optional<std::vector<int>>, float>();
  Bus::DeregisterCommand<IHighlightColumns, std::optional<std::vector<int>>, float>();
  Bus::DeregisterCommand<ICancelHighlightRows>();
  Bus::DeregisterCommand<ICancelHighlightColumns>();
  Bus::DeregisterCommand<ISetResumeFromSaveNode, int>();
}

// --- The actions.

void TutorialStaging::HighlightAntIconTiles(const Params&) {
  std::vector<Logic::Iso::IsoTile*> tiles;
  if (AntIconSet* set = owner_.ActiveAntIconSet())
    for (TutorialAntIcon* icon : set->AntIcons())
      if (Logic::Iso::IsoTile* tile = icon ? TileUnder(owner_.FloorGrid(), *icon) : nullptr) tiles.push_back(tile);
  Logic::Iso::IsoTileHighlights::Highlight(tiles, Host::Camera::main(), 0);
}

void TutorialStaging::UnhighlightAntIconTiles(const Params&) {
  std::vector<Logic::Iso::IsoTile*> tiles;
  if (AntIconSet* set = owner_.ActiveAntIconSet())
    for (TutorialAntIcon* icon : set->AntIcons())
      if (Logic::Iso::IsoTile* tile = icon ? TileUnder(owner_.FloorGrid(), *icon) : nullptr) tiles.push_back(tile);
  Logic::Iso::IsoTileHighlights::Unhighlight(tiles);
}

void TutorialStaging::ShowHintsButton(const Params& p) {
  Bus::Command<Puzzle::Hints::IShowHintsButton, bool>(BoolAt(p, 0));
}

void TutorialStaging::DisableNonGrasslandHints(const Params&) {
  // The hook may be unbound, so it is tested before the call; without one the action does nothing.
  if (TutorialHintHooks::Bindings().enableHintIndicators) TutorialHintHooks::Bindings().enableHintIndicators(false, "Grassland");
}

void TutorialStaging::ReenableHints(const Params&) {
  if (TutorialHintHooks::Bindings().enableHintIndicators) TutorialHintHooks::Bindings().enableHintIndicators(true, "");
}

// Does nothing when no one answers the request for the pieces. Pieces of another class, and those
// without a graphic controller, are skipped before FadeAlpha is called.
void TutorialStaging::FadeFirstPieces(float alpha, float duration) {
  if (!Bus::IsRequestRegistered<IsoPolyomino, std::vector<IsoPolyomino*>>()) return;
  for (IsoPolyomino* piece : Bus::Request<IsoPolyomino, std::vector<IsoPolyomino*>>())
    if (auto* puzzlePiece = dynamic_cast<Logic::Iso::PuzzlePiecePolyomino*>(piece); puzzlePiece && puzzlePiece->GraphicController())
      puzzlePiece->FadeAlpha(alpha, duration);
}

void TutorialStaging::FadeLandmarks(const Params&) { FadeFirstPieces(0.65f, 1); }

void TutorialStaging::ShowHintPurchaseCancelButton(const Params& p) {
  Bus::Command<Puzzle::Hints::IShowHintPurchaseCancelButton, bool>(BoolAt(p, 0));
}

void TutorialStaging::TriggerActorHelp(const Params& p) {
  if (EmbeddedTutorialController* embedded = owner_.Embedded()) embedded->TriggerActorHelp(owner_.NalwehActor(), owner_.TorvesaActor(), StringAt(p, 0), StringAt(p, 1));
}

void TutorialStaging::CancelActorHelp(const Params&) { CancelActorHelpNow(); }

// Shared by the action and by callers that have no Params. The timers stop first, so a help still
// waiting out its delay cannot appear after the cancel.
void TutorialStaging::CancelActorHelpNow() {
  CancelActorHelpTimers();
  if (EmbeddedTutorialController* embedded = owner_.Embedded()) embedded->CancelActorHelp(owner_.NalwehActor(), owner_.TorvesaActor());
}

void TutorialStaging::StartActorHelpTimer(const Params& p) {
  // Parameters are the delay, the message sent on tap and the actor's name. A new timer does not
  // replace an earlier one; several may be pending, and the cancel stops them together.
  actorHelpTimers_.push_back(owner_.StartCoroutine(ActorHelpTimer(FloatAt(p, 0), StringAt(p, 1), StringAt(p, 2))));
}

// The strings are taken by value because the routine outlives the call that started it and uses
// them after the wait.
Host::Routine TutorialStaging::ActorHelpTimer(float duration, std::string messageOnTap, std::string actorName) {
  co_yield Host::Wait::Seconds(duration);
  // The embedded controller is fetched after the wait, not before, so one that went away meanwhile
  // is not used.
  if (EmbeddedTutorialController* embedded = owner_.Embedded()) embedded->TriggerActorHelp(owner_.NalwehActor(), owner_.TorvesaActor(), messageOnTap, actorName);
}

void TutorialStaging::RevealCompass(const Params&) {
  if (EmbeddedTutorialController* embedded = owner_.Embedded()) embedded->AnimateCompassReveal();
}

void TutorialStaging::InstantlyRevealCompass(const Params&) {
  if (EmbeddedTutorialController* embedded = owner_.Embedded()) embedded->InstantlyRevealCompass();
}

void TutorialStaging::HideCompass(const Params& p) {
  // Only the exact text "SpritesOnly" passes true; other text passes false.
  if (EmbeddedTutorialController* embedded = owner_.Embedded()) embedded->AnimateCompassHide(StringAt(p, 0) == "SpritesOnly");
}

void TutorialStaging::ShowInstructionsButton(const Params& p) {
  Bus::Command<UI::IShowInstructionsButton, bool>(BoolAt(p, 0));
}

void TutorialStaging::HideHintMenu(const Params&) {
  if (TutorialHintHooks::Bindings().toggleHintMode) TutorialHintHooks::Bindings().toggleHintMode();
}

// Each call adds another endless timer beside those already running, and CancelHintButtonTimers
// ends them all.
void TutorialStaging::StartupHintButtonAnimTimer(const Params&) { hintButtonTimers_.push_back(owner_.StartCoroutine(HintButtonTimer())); }

void TutorialStaging::CancelHintButtonAnimTimer(const Params&) { CancelHintButtonTimers(); }

// Never ends by itself. With waits of 10 and 5 seconds, for example, it would fire at about 10, 15
// and 20 seconds until it is stopped.
Host::Routine TutorialStaging::HintButtonTimer() {
  co_yield Host::Wait::Seconds(InitialDuration);
  while (true) {
    // Looked up on each round, so a hook bound after the timer started is still used.
    if (TutorialHintHooks::Bindings().animateHintButton) TutorialHintHooks::Bindings().animateHintButton();
    co_yield Host::Wait::Seconds(SubsequentDuration);
  }
}

// The list also holds handles of routines that already ended. Clearing it after the stops keeps it
// from growing across restarts.
void TutorialStaging::CancelHintButtonTimers() {
  for (const Host::RoutineHandle& timer : hintButtonTimers_) owner_.StopCoroutine(timer);
  hintButtonTimers_.clear();
}

void TutorialStaging::CancelActorHelpTimers() {
  for (const Host::RoutineHandle& timer : actorHelpTimers_) owner_.StopCoroutine(timer);
  actorHelpTimers_.clear();
}

int TutorialStaging::RunningHintButtonTimers() const {
  // Counts running routines rather than list entries, because a handle stays in the list until the
  // timers are cancelled.
  return static_cast<int>(std::count_if(hintButtonTimers_.begin(), hintButtonTimers_.end(), [](const auto& h) { return h.IsRunning(); }));
}

// An actor help timer ends after one shot while its handle stays listed, so the size of the list
// would count too many.
int TutorialStaging::RunningActorHelpTimers() const {
  return static_cast<int>(std::count_if(actorHelpTimers_.begin(), actorHelpTimers_.end(), [](const auto& h) { return h.IsRunning(); }));
}

void TutorialStaging::FadeInAntIcons(const Params&) {
  // Fades to full alpha. Null icons and icons without a sprite are passed over.
  if (AntIconSet* set = owner_.ActiveAntIconSet())
    for (TutorialAntIcon* icon : set->AntIcons())
      if (Host::Sprite* sprite = icon ? icon->CachedSprite() : nullptr) Host::Tweens::Fade(*sprite, 1, 1);
}

void TutorialStaging::HighlightAntIcons(const Params&) {
  EmbeddedTutorialController* embedded = owner_.Embedded();
  // The dimmer is switched even when there is no active icon set, here and in UnhighlightAntIcons,
  // so the two stay a pair.
  if (embedded && embedded->environmentDimmer) embedded->environmentDimmer->SetActive(true);
  AntIconSet* set = owner_.ActiveAntIconSet();
  if (!set) return;
  for (TutorialAntIcon* icon : set->AntIcons()) {
    if (!icon) continue;
    // The layer names come from the embedded controller. Without it, tiles and icons keep their
    // layers, and the icons still get their Highlight call.
    if (Logic::Iso::IsoTile* tile = TileUnder(owner_.FloorGrid(), *icon))
      if (auto* sprite = tile->GetComponentInChildren<Host::Sprite>(true); sprite && embedded)
        sprite->SetSortingLayer(embedded->antTileHighlightLayer);
    if (Host::Renderer* renderer = icon->CachedRenderer(); renderer && embedded) renderer->SetSortingLayer(embedded->antIconHighlightLayer);
    icon->Highlight();
  }
}

// Layers are put back by fixed name, not from remembered values. Tiles end on FloorLayer1 and
// icons on FloorLayer2, so an icon set that starts on other layers would not get its own back.
void TutorialStaging::UnhighlightAntIcons(const Params&) {
  EmbeddedTutorialController* embedded = owner_.Embedded();
  if (embedded && embedded->environmentDimmer) embedded->environmentDimmer->SetActive(false);
  AntIconSet* set = owner_.ActiveAntIconSet();
  if (!set) return;
  for (TutorialAntIcon* icon : set->AntIcons()) {
    if (!icon) continue;
    if (Logic::Iso::IsoTile* tile = TileUnder(owner_.FloorGrid(), *icon))
      if (auto* sprite = tile->GetComponentInChildren<Host::Sprite>(true)) sprite->SetSortingLayer("FloorLayer1");
    if (Host::Renderer* renderer = icon->CachedRenderer()) renderer->SetSortingLayer("FloorLayer2");
    icon->Unhighlight();
  }
}

void TutorialStaging::SelectCellTastyExample(const Params& p) {
  const int x = IntAt(p, 0), y = IntAt(p, 1);
  TutorialAntIcon* found = nullptr;
  if (AntIconSet* set = owner_.ActiveAntIconSet())
    for (TutorialAntIcon* icon : set->AntIcons())
      if (icon && icon->GridCellPos() == Host::Vector2Int{x, y}) {
        found = icon;
        break;
      }
  // Leaves before any command is sent, so a wrong position in a conversation changes neither the
  // callout nor the selection.
  if (!found) {
    Host::Log::ErrorFormat("Attempted to get ant icon at a grid position that doesn't contain one: ({0}, {1})", x, y);
    return;
  }
  // The Nasty flag is disabled and the player's input to the callout is turned off before the icon
  // is selected, so the callout is already set up for the example when the selection arrives.
  if (AntIconCalloutController* callout = Callout()) callout->DisableFlagState(AntIconFlag::Nasty, true);
  Bus::Command<IEnableAntIconCalloutInteraction, bool>(false);
  Bus::Command<ISelectAntIcon, TutorialAntIcon*>(found);
  Bus::Command<IHighlightAntIconAction, AntIconFlag>(AntIconFlag::Tasty);
}

// Second step of the example. It selects no icon by position but swaps the flags on the callout,
// so it depends on SelectCellTastyExample having made the selection.
void TutorialStaging::SelectCellNastyExample(const Params&) {
  Bus::Command<IUnhighlightAntIconAction, AntIconFlag>(AntIconFlag::Tasty);
  if (AntIconCalloutController* callout = Callout()) {
    // The flags are swapped before Reselect, so the reselection happens with Tasty disabled and
    // Nasty enabled.
    callout->DisableFlagState(AntIconFlag::Tasty, true);
    callout->EnableFlagState(AntIconFlag::Nasty);
    callout->Reselect();
  }
  Bus::Command<IHighlightAntIconAction, AntIconFlag>(AntIconFlag::Nasty);
}

void TutorialStaging::StopSelectCellExample(const Params&) {
  Bus::Command<IUnhighlightAntIconAction, AntIconFlag>(AntIconFlag::Nasty);
  // Nasty was enabled again by the second step, so enabling Tasty here leaves both flags enabled
  // once the three steps have run in order.
  if (AntIconCalloutController* callout = Callout()) callout->EnableFlagState(AntIconFlag::Tasty);
  Bus::Command<IDeselectAntIcon>();
}

void TutorialStaging::ResetCamera(const Params&) {
  auto engine = EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>();
  // When the current engine is not a puzzle engine, nothing moves and FinishedCameraReset is not
  // sent.
  if (!engine) return;
  // The callback runs later and may outlive the controller. It holds a handle instead of this, and
  // sends the message only if the controller is still there.
  Host::Handle<TutorialController> self(&owner_);
  engine->ResetCameraToPuzzleWorking([self] {
    if (self) Util::SequencerMessage("FinishedCameraReset");
  });
}

// Only announces that the puzzle is solved; what follows is up to the listeners of IPuzzleSolved.
void TutorialStaging::CompleteEndOfPuzzle1_1(const Params&) { Bus::Broadcast<Logic::Iso::Puzzle::IPuzzleSolved>(); }

// --- The staging commands.

void TutorialStaging::OnEnableActorTap(std::string actorName, bool enable) {
  // Matched by the actorName field. An actor that is absent cannot match, so its name ends in the
  // error below just like an unknown one.
  if (TutorialActor* torvesa = owner_.TorvesaActor(); torvesa && torvesa->actorName == actorName) torvesa->EnableTap(enable);
  else if (TutorialActor* nalweh = owner_.NalwehActor(); nalweh && nalweh->actorName == actorName) nalweh->EnableTap(enable);
  else Host::Log::ErrorFormat("Attempted to enable/disable tap on an unknown actor: {0}", actorName);
}

void TutorialStaging::OnHighlightRows(std::optional<std::vector<int>> rowIndices, float duration) {
  Logic::Iso::FloorGrid* grid = owner_.FloorGrid();
  if (!grid) return;
  std::vector<int> sections;
  // No list means every row, while an empty list means none: the routine then ends at once. On a
  // grid with x = 4, no list gives rows 0 to 3.
  if (rowIndices) sections = *rowIndices;
  else
    for (int r = 0; r < grid->gridDimensions.x; ++r) sections.push_back(r);
  // The handle is kept because OnCancelHighlight can only stop routines listed here.
  highlightRoutines_.push_back(owner_.StartCoroutine(HighlightGridSectionsSequentially(std::move(sections), true, duration)));
}

void TutorialStaging::OnHighlightColumns(std::optional<std::vector<int>> colIndices, float duration) {
  Logic::Iso::FloorGrid* grid = owner_.FloorGrid();
  if (!grid) return;
  std::vector<int> sections;
  // As for rows, but columns are counted along the grid's y dimension.
  if (colIndices) sections = *colIndices;
  else
    for (int c = 0; c < grid->gridDimensions.y; ++c) sections.push_back(c);
  highlightRoutines_.push_back(owner_.StartCoroutine(HighlightGridSectionsSequentially(std::move(sections), false, duration)));
}

// Lights one section at a time, each for an equal share of the duration. The list is taken by
// value because it is read after every wait.
Host::Routine TutorialStaging::HighlightGridSectionsSequentially(std::vector<int> sections, bool rows, float duration) {
  Logic::Iso::FloorGrid* grid = owner_.FloorGrid();
  // An empty list leaves here, before the division by its size below.
  if (!grid || sections.empty()) co_return;
  // A row runs along y and a column along x, the other way round from how the sections are
  // counted. On a 4 by 6 grid a row has 6 cells and a column 4.
  const int cellsPerSection = rows ? grid->gridDimensions.y : grid->gridDimensions.x;
  // The duration covers the whole run: 6 seconds over 4 rows lights each for 1.5 seconds.
  const float perSection = duration / static_cast<float>(sections.size());
  // One buffer, refilled for each section. The max keeps a negative dimension from turning into a
  // huge size.
  std::vector<Host::GridPoint2> points(static_cast<std::size_t>(std::max(cellsPerSection, 0)));
  for (int section : sections) {
    // A row r is the cells (r, 0) .. (r, dy-1); a column c the cells (0, c) .. (dx-1, c).
    for (int i = 0; i < cellsPerSection; ++i) points[static_cast<std::size_t>(i)] = rows ? Host::GridPoint2{section, i} : Host::GridPoint2{i, section};
    // Copied to the member before the broadcast, because a cancel during the wait has no access to
    // this routine's own points.
    _activelyHighlightedSection = points;
    Bus::Broadcast<Logic::Iso::IHighlightOverlayTiles, std::vector<Host::GridPoint2>, int>(points, 0);
    co_yield Host::Wait::Seconds(perSection);
    // The section goes dark before the next one is lit, and the member is emptied so that a later
    // cancel does not clear it again.
    Bus::Broadcast<Logic::Iso::IUnhighlightOverlayTiles, std::vector<Host::GridPoint2>>(points);
    _activelyHighlightedSection.clear();
  }
}

void TutorialStaging::OnCancelHighlight() {
  // A new highlight does not stop a running one; the cancel stops every one that runs.
  for (const Host::RoutineHandle& routine : highlightRoutines_) owner_.StopCoroutine(routine);
  highlightRoutines_.clear();
  // A routine stopped in its wait never reaches its own unhighlight, so the section it left lit is
  // cleared here. With nothing lit, no broadcast is sent.
  if (!_activelyHighlightedSection.empty()) {
    Bus::Broadcast<Logic::Iso::IUnhighlightOverlayTiles, std::vector<Host::GridPoint2>>(_activelyHighlightedSection);
    _activelyHighlightedSection.clear();
  }
}

void TutorialStaging::OnSetResumeFromSaveNode(int dialogueEntryId) {
  // Without a current state the entry id is dropped, not kept for later.
  if (TutorialState* state = owner_.CurrentTutorialState()) state->dialogueEntryId = dialogueEntryId;
}

}  // namespace Velmora::Tutorial
