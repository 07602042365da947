// Puzzle 5-2: set-up, selection, marks and their save, the win, and the tutorial's staging actions.
#include "puzzle/levels/Puzzle5_2Controller.h"

#include <algorithm>
#include <cmath>

#include "board/BoardKeys.h"
#include "board/drawing/DrawingKeys.h"
#include "board/drawing/OverlayTile.h"
#include "board/grid/FloorGrid.h"
#include "dialogue/DialogueUIType.h"
#include "dialogue/PuzzleActor.h"
#include "dialogue/PuzzleActorSkeletalAnimationController.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "hints/EnvironmentHintIndicator.h"
#include "hints/GuardNumberHintTarget.h"
#include "hints/HintsKeys.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "host/ui/Text.h"
#include "input/GestureFactory.h"
#include "persistence/ActiveGameSave.h"
#include "puzzle/MarkChange.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/levels/DeselectionCollider.h"
#include "puzzle/levels/GuardFlag.h"
#include "puzzle/levels/GuardFlagCalloutController.h"
#include "puzzle/levels/GuardFlagKeys.h"
#include "puzzle/levels/GuardFlagSet.h"
#include "puzzle/levels/GuardNumber.h"
#include "puzzle/levels/IGuardNumberCanvas.h"
#include "puzzle/levels/LevelStaging.h"
#include "sequencer/CustomActionParam.h"
#include "ui/hud/HudKeys.h"
#include "sequencer/CustomActionPublishing.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;
using Custom::DialogueSystem::CustomActionDataType;
using Custom::DialogueSystem::FloatAt;
using Custom::DialogueSystem::IntAt;
using Host::GridPoint2;
using Logic::Iso::Puzzle::CellLocation;
using Logic::Iso::ICellOverlayTile;
using Logic::Iso::ISetCellHighlightColor;
using Logic::Iso::OverlayTile;

namespace {

// The skeleton and pose names go to two calls: set-up shows the default pose, and SolvedAfter
// starts the celebration on the same skeleton.
constexpr const char* NalwehSkeleton = "Nalweh Back";
constexpr const char* NalwehDefaultPose = "default_pose";
constexpr const char* NalwehCelebrate = "celebrate";
constexpr float CelebrateSeconds = 3;

// Names under which dialogue data calls the staging actions. InitializeScene publishes each one
// and Disable withdraws it through the same constant, so a new action needs an entry in both
// places.
constexpr const char* FadeInNumbersAction = "fade-in-numbers";
constexpr const char* FlashAction = "flash-gn-and-border";
constexpr const char* StopFlashAction = "stop-flash-gn-and-border";
constexpr const char* GuardExampleAction = "select-cell-guard-example";
constexpr const char* ClearExampleAction = "select-cell-clear-example";
constexpr const char* StopExampleAction = "stop-select-cell-example";

// The ring round a number, k = 0..7, each pulsing 0.5 s after the one before.
constexpr GridPoint2 RingOffsets[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
// Eight cells at 0.5 s apiece make 4 s, the same as one pulse period (2 * 0.5 + 3). The last cell
// starts at 3.5 s and the first comes round again at 4 s, so the light travels the ring without a
// gap. Changing one of these times alone breaks that match.
constexpr float RingStepSeconds = 0.5f;
constexpr float RingPulseHalf = 0.5f;  // up to 0.5 alpha, then down, each this long
constexpr float RingRestSeconds = 3;
constexpr float RingPulseAlpha = 0.5f;

// Eases a fraction from 0 to 1, slow at both ends. For example 0.25 gives 2 * 0.0625 = 0.125, and
// 0.75 gives 1 - 0.25 / 2 = 0.875; both halves meet at 0.5.
float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }

// The pulse's alpha at a point of its 4 s period: up, down, then rest.
float RingAlphaAt(float t) {
  // At t = 0.25 the fraction is 0.5, eased to 0.5, so the alpha is 0.25. At t = 0.5 the next
  // branch takes over at the full 0.5, so the peak has no jump, and from t = 1 on the cell is
  // invisible.
  if (t < RingPulseHalf) return RingPulseAlpha * InOutQuad(t / RingPulseHalf);
  if (t < 2 * RingPulseHalf) return RingPulseAlpha * (1 - InOutQuad((t - RingPulseHalf) / RingPulseHalf));
  return 0;
}

// Falls back to the primary set when no GameConfig request is registered or when it answers null.
bool UsesAlternateSolutions() {
  if (!Bus::IsRequestRegistered<GameConfig>()) return false;
  const GameConfig* config = Bus::Request<GameConfig>();
  return config && config->commonSettings.enableAlternateSolutions;
}

// Neutral and Clear share a colour, so an unmarked flag looks the same as one marked clear while
// its number is selected.
Host::Color AreaColorOf(GuardFlagState state, const Puzzle5_2Controller& c) {
  switch (state) {
    case GuardFlagState::Neutral:
    case GuardFlagState::Clear: return c.noGuardColor;
    case GuardFlagState::Guard: return c.guardColor;
  }
  // Magenta shows up a state that none of the cases covers.
  return Host::Color(1, 0, 1, 1);
}

}  // namespace

void Puzzle5_2Controller::Describe(Host::ComponentSchema<Puzzle5_2Controller>& s) {
  // Adds the fields shared by sub-puzzles before this class's own.
  DescribeSub(s);
  s.Field("nonSelectedGuardNumberColor", &Puzzle5_2Controller::nonSelectedGuardNumberColor)
      .Field("selectedGuardNumberColor", &Puzzle5_2Controller::selectedGuardNumberColor)
      .Field("selectedGuardFlagColor", &Puzzle5_2Controller::selectedGuardFlagColor)
      .Field("noGuardColor", &Puzzle5_2Controller::noGuardColor)
      .Field("guardColor", &Puzzle5_2Controller::guardColor)
      .Field("nonHiglightedColor", &Puzzle5_2Controller::nonHiglightedColor)
      .Field("floorGrid", &Puzzle5_2Controller::floorGrid)
      .Field("guardNumberCanvas", &Puzzle5_2Controller::guardNumberCanvas)
      .Field("nalwehActor", &Puzzle5_2Controller::nalwehActor)
      .Field("hintConversationName", &Puzzle5_2Controller::hintConversationName)
      .Field("primaryGuardFlagSet", &Puzzle5_2Controller::primaryGuardFlagSet)
      .Field("alternateGuardFlagSet", &Puzzle5_2Controller::alternateGuardFlagSet)
      .Field("landmarkSprites", &Puzzle5_2Controller::landmarkSprites);
}

// ---- queries

GuardFlagSet* Puzzle5_2Controller::PlayingSet() const {
  // The configuration is read on every call, so the answer can change while the puzzle is up.
  // InitializeCommonPuzzleState asks once, and the marks, the win test and the save then work from
  // the flags_, numbers_ and flagTable_ it filled.
  return UsesAlternateSolutions() ? alternateGuardFlagSet.Get() : primaryGuardFlagSet.Get();
}

// Looks the interface up anew each time. It gives null when the handle is empty or the object
// lacks such a component, so callers must test the result.
IGuardNumberCanvas* Puzzle5_2Controller::Canvas() const {
  Host::GameObject* object = guardNumberCanvas.Get();
  return object ? object->GetComponent<IGuardNumberCanvas>() : nullptr;
}

// Both upper limits are exclusive: on a 6 x 4 grid x runs from 0 to 5 and y from 0 to 3. Without a
// grid no cell counts as being on the board.
bool Puzzle5_2Controller::OnBoard(GridPoint2 cell) const {
  const Logic::Iso::FloorGrid* grid = floorGrid.Get();
  return grid && cell.x >= 0 && cell.y >= 0 && cell.x < grid->gridDimensions.x && cell.y < grid->gridDimensions.y;
}

// Negative indices are turned away before the casts to size_t, which would make them huge. The
// limits come from the table rather than the grid, so before set-up has filled it the answer is
// null for each cell.
GuardFlag* Puzzle5_2Controller::FlagAt(int x, int y) const {
  if (y < 0 || x < 0 || y >= static_cast<int>(flagTable_.size())) return nullptr;
  const auto& row = flagTable_[static_cast<std::size_t>(y)];
  return x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)].Get() : nullptr;
}

// Clamping the loop limits cuts the block at the edges. On a 5 x 5 grid the corner (0, 0) gives
// (0, 0), (1, 0), (0, 1), (1, 1), while an inner cell gives nine. The cell itself is included. A
// centre two or more cells outside gives an empty list.
std::vector<GridPoint2> Puzzle5_2Controller::Area(GridPoint2 cell) const {
  std::vector<GridPoint2> area;
  const Logic::Iso::FloorGrid* grid = floorGrid.Get();
  if (!grid) return area;
  for (int j = std::max(0, cell.y - 1); j <= std::min(cell.y + 1, grid->gridDimensions.y - 1); ++j)
    for (int i = std::max(0, cell.x - 1); i <= std::min(cell.x + 1, grid->gridDimensions.x - 1); ++i) area.push_back({i, j});
  return area;
}

// Null means there is no save to write to, and callers then skip saving while play goes on.
// Otherwise the puzzle's state and the stats are created on first use, so a caller holding a
// record may follow puzzle5_2State without another test.
StoryPuzzleState* Puzzle5_2Controller::Record() const {
  TolvennsPuzzleGameSave* game = ActiveGameSave();
  if (!game || !game->storyState) return nullptr;
  StoryPuzzleState* record = game->storyState->puzzleState.get();
  if (!record) return nullptr;
  if (!record->puzzle5_2State) record->puzzle5_2State = std::make_shared<Puzzle5_2State>();
  if (!record->stats) record->stats = std::make_shared<PuzzleStats>();
  return record;
}

// ---- scene and phases

void Puzzle5_2Controller::InitializeScene() {
  // The handler is made once and kept across Disable. If the gesture factory or the collider is
  // not there yet, it stays null and the next call tries again.
  if (!deselectTapHandler_ && Bus::IsRequestRegistered<Input::GestureFactory, Input::SingleTapGestureRecognizer*>()) {
    const auto& colliders = InstancesTracker<DeselectionCollider>::Instances();
    if (!colliders.empty() && colliders.front()->Collider()) {
      deselectTapHandler_ = Input::GestureFactory::SingleTap2D({this, &Puzzle5_2Controller::HandleDeselectTap});
      deselectTapHandler_->SetCollider(colliders.front()->Collider());
    }
  }
  if (deselectTapHandler_) deselectTapHandler_->Enable();
  if (auto* grid = targetGrid.Get()) grid->gameObject()->SetActive(true);
  // sceneUp_ makes a repeated call harmless to the bus: commands, listener and actions are
  // registered once until Disable takes them back.
  if (!sceneUp_) {
    Bus::RegisterCommand<ISelectGuardFlag, GuardFlag*>({this, &Puzzle5_2Controller::SelectGuardFlag});
    Bus::RegisterCommand<ISelectGuardNumber, GuardNumber*>({this, &Puzzle5_2Controller::SelectGuardNumber});
    Bus::RegisterCommand<IDeselectGuardFlag>({this, &Puzzle5_2Controller::DeselectGuardFlag});
    Bus::RegisterCommand<IDeselectGuardNumber>({this, &Puzzle5_2Controller::DeselectGuardNumber});
    Bus::RegisterBroadcastListener<IGuardFlagSet, GuardFlag*>({this, &Puzzle5_2Controller::OnGuardFlagSet});
    using namespace Custom::DialogueSystem;
    // The declared types are what FadeInNumbers reads by position: alpha first, then duration in
    // seconds.
    PublishCustomAction(this, FadeInNumbersAction, &Puzzle5_2Controller::FadeInNumbers, CustomActionDataType::Float,
                        CustomActionDataType::Float);
    // The two integers are the x and y of the number's cell; the guard example below takes a
    // flag's cell in the same order.
    PublishCustomAction(this, FlashAction, &Puzzle5_2Controller::FlashGuardNumberAndBorder, CustomActionDataType::Int,
                        CustomActionDataType::Int);
    PublishCustomAction(this, StopFlashAction, &Puzzle5_2Controller::StopFlashGuardNumberAndBorder);
    PublishCustomAction(this, GuardExampleAction, &Puzzle5_2Controller::SelectCellGuardExample, CustomActionDataType::Int,
                        CustomActionDataType::Int);
    PublishCustomAction(this, ClearExampleAction, &Puzzle5_2Controller::SelectCellClearExample);
    PublishCustomAction(this, StopExampleAction, &Puzzle5_2Controller::StopSelectCellExample);
    sceneUp_ = true;
  }
  // Outside the sceneUp_ test, so the shelf, the clues and the dialogue UI are reset on each call.
  LevelStaging::HideShelfAndClues();
  LevelStaging::SetActiveDialogueUI(Dialogue::DialogueUIType::Standard);
}

// Undoes InitializeScene. It may run twice, since OnDestroy calls it as well: the sceneUp_ test
// keeps the second run from deregistering again.
void Puzzle5_2Controller::Disable() {
  if (deselectTapHandler_) deselectTapHandler_->Disable();
  if (auto* grid = targetGrid.Get()) grid->gameObject()->SetActive(false);
  if (sceneUp_) {
    sceneUp_ = false;
    Bus::DeregisterCommand<ISelectGuardFlag, GuardFlag*>();
    Bus::DeregisterCommand<ISelectGuardNumber, GuardNumber*>();
    Bus::DeregisterCommand<IDeselectGuardFlag>();
    Bus::DeregisterCommand<IDeselectGuardNumber>();
    Bus::DeregisterBroadcastListener<IGuardFlagSet, GuardFlag*>({this, &Puzzle5_2Controller::OnGuardFlagSet});
    for (const char* name : {FadeInNumbersAction, FlashAction, StopFlashAction, GuardExampleAction, ClearExampleAction, StopExampleAction})
      Custom::DialogueSystem::WithdrawCustomAction(name);
  }
  // Delayed win steps and ring starts belong to the playing puzzle.
  StopAllCoroutines();
  // TestForWin does nothing while this handle is set, so it has to be emptied along with the
  // stopped routine or a replayed puzzle could not be won.
  pendingWin_ = {};
}

void Puzzle5_2Controller::OnDestroy() { Disable(); }

// Builds the state that the later phases share. The order matters: the table is sized from the
// grid, then filled with flags, and only then can the guards near each number be counted. It ends
// with the numbers invisible and the taps off, which PrepareForPuzzleWorkingPhase reverses.
void Puzzle5_2Controller::InitializeCommonPuzzleState() {
  const auto& callouts = InstancesTracker<GuardFlagCalloutController>::Instances();
  callout_ = Host::Handle<GuardFlagCalloutController>(callouts.empty() ? nullptr : callouts.front());

  const Logic::Iso::FloorGrid* grid = floorGrid.Get();
  const Host::Vector2Int size = grid ? grid->gridDimensions : Host::Vector2Int{};
  // One row per y, each as wide as x: a grid 5 wide and 3 high gives 3 rows of 5 empty handles.
  // The max with 0 keeps a negative dimension from becoming an enormous unsigned size.
  flagTable_.assign(static_cast<std::size_t>(std::max(0, size.y)),
                    std::vector<Host::Handle<GuardFlag>>(static_cast<std::size_t>(std::max(0, size.x))));
  // Kept in a local so that the lists filled here and the set made visible below are the same one.
  GuardFlagSet* set = PlayingSet();
  flags_.clear();
  numbers_.clear();
  if (set) {
    for (GuardFlag* flag : set->GuardFlags()) flags_.emplace_back(flag);
    for (GuardNumber* number : set->GuardNumbers()) numbers_.emplace_back(number);
  }
  if (flags_.empty())
    Host::Log::Error("The playing guard flag set has no guard flags; puzzle 5-2 cannot be won.");
  for (const auto& handle : flags_) {
    GuardFlag* flag = handle.Get();
    const GridPoint2 cell = flag->GridCellPos();
    // A flag off the board is left out of the table only. It stays in flags_, so it still counts
    // for the win, the stats and the save list.
    if (!OnBoard(cell)) {
      Host::Log::ErrorFormat("Ignoring guard flag at cell ({0}, {1}) as it is off the game board.", cell.x, cell.y);
      continue;
    }
    // If two flags share a cell, the later one takes the table entry, while both remain in flags_.
    flagTable_[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)] = handle;
  }
  hintTargets_.clear();
  for (const auto& handle : numbers_) {
    GuardNumber* number = handle.Get();
    // A replayed set-up finds the target it made before instead of stacking a second one.
    auto* target = number->gameObject()->GetComponent<Hints::GuardNumberHintTarget>();
    if (!target) target = number->gameObject()->AddComponent<Hints::GuardNumberHintTarget>();
    hintTargets_.emplace_back(target);
    const GridPoint2 cell = number->GridCellPos();
    // The hint target has been made by this point; what an off-board number misses is its count.
    if (!OnBoard(cell)) {
      Host::Log::ErrorFormat("Ignoring guard number at cell ({0}, {1}) as it is off the game board.", cell.x, cell.y);
      continue;
    }
    // Counts the true guards (hasGuard), not the player's marks. The number's own cell is part of
    // the block, and cells without a flag add nothing: a block holding three flags, two of them
    // with guards, gives 2.
    int count = 0;
    for (GridPoint2 c : Area(cell))
      if (GuardFlag* flag = FlagAt(c.x, c.y); flag && flag->hasGuard) ++count;
    number->SetNumGuardsNearby(count);
  }
  if (Host::GameObject* canvas = guardNumberCanvas.Get()) canvas->SetActive(true);
  // Hidden until the fade-in-numbers action, the working phase or the post-puzzle dialogue raises
  // the alpha.
  if (IGuardNumberCanvas* canvas = Canvas()) canvas->SetAlphaAll(0);
  // Each set is compared with the one being played, so a set left active by an earlier run under
  // another configuration is switched off too.
  if (GuardFlagSet* primary = primaryGuardFlagSet.Get()) primary->SetActive(primary == set);
  if (GuardFlagSet* alternate = alternateGuardFlagSet.Get()) alternate->SetActive(alternate == set);
  LevelStaging::ShowActorPose(nalwehActor.Get(), NalwehSkeleton, NalwehDefaultPose);
  EnableProtagonistTap(false);
  Bus::Broadcast<IDisableGuardFlagTap>();
  Bus::Broadcast<IDisableGuardNumberTap>();
}

// A fresh start: the save list is rebuilt from the flags as they stand, dropping the entries of an
// earlier run.
void Puzzle5_2Controller::InitializePuzzleNormally() { BuildSaveList(); }

// Resumes a puzzle in progress. The marks go back before the taps are enabled, so the player
// cannot act on a board that is half restored.
void Puzzle5_2Controller::InitializePuzzleWorking() {
  RestoreMarks();
  PrepareForPuzzleWorkingPhase();
}

// Shows the marks and numbers but, unlike the working path, leaves the taps off.
void Puzzle5_2Controller::InitializePostPuzzleDialogue() {
  RestoreMarks();
  if (IGuardNumberCanvas* canvas = Canvas()) canvas->SetAlphaAll(1);
}

// Restored marks go in without a broadcast, so OnGuardFlagSet does not test them. This delayed
// test catches a save in which each flag was already marked correctly.
void Puzzle5_2Controller::StartPuzzleWorking() { StartCoroutine(WinTestAfter(WinTestDelayAfterWorking)); }

void Puzzle5_2Controller::PrepareForPuzzleWorkingPhase() {
  LevelStaging::ShowFirstClue();
  LevelStaging::UseSpeechBubblesToTheLeft();
  Bus::Broadcast<IEnableGuardFlagTap>();
  Bus::Broadcast<IEnableGuardNumberTap>();
  // Gives back the callout interaction that SelectCellGuardExample switches off for the tutorial.
  Bus::Command<IEnableGuardFlagCalloutInteraction, bool>(true);
  // Sets full alpha whether or not the tutorial's fade has run, as happens when play resumes from
  // a save.
  if (IGuardNumberCanvas* canvas = Canvas()) canvas->SetAlphaAll(1);
  EnableProtagonistTap(true);
  LevelStaging::StartConversation(hintConversationName, nalwehActor.Get());
}

void Puzzle5_2Controller::OnPuzzleSolved() {
  // Ends the hint conversation that PrepareForPuzzleWorkingPhase started.
  LevelStaging::StopConversation();
  LevelStaging::SetActiveDialogueUI(Dialogue::DialogueUIType::Standard);
  LevelStaging::HideShelfAndClues();
}

// Sorts each flag into correct or incorrect; the conditional picks the counter and the increment
// applies to that one. With 7 flags of which 5 are right, the result is 5 and 2.
NonPersistentSolutionStats Puzzle5_2Controller::GetPuzzleSolutionStats(bool& handled) {
  handled = true;
  NonPersistentSolutionStats stats;
  for (const auto& handle : flags_)
    if (GuardFlag* flag = handle.Get()) (flag->CorrectlyFlagged() ? stats.numPuzzleItemsCorrect : stats.numPuzzleItemsIncorrect)++;
  return stats;
}

// Touches only the flags that are not yet right. It uses SetFlagState rather than the setter
// without broadcast that RestoreMarks uses.
void Puzzle5_2Controller::AutoSolve(bool& handled) {
  handled = true;
  for (const auto& handle : flags_)
    if (GuardFlag* flag = handle.Get(); flag && !flag->CorrectlyFlagged())
      flag->SetFlagState(flag->hasGuard ? GuardFlagState::Guard : GuardFlagState::Clear);
}

// One test after the other is enough, because selecting a flag drops the number and the other way
// round. The result is true even when nothing was selected.
bool Puzzle5_2Controller::TryDeselectSelection() {
  if (selectedFlag_) DeselectGuardFlag();
  else if (selectedNumber_) DeselectGuardNumber();
  return true;
}

void Puzzle5_2Controller::EnableProtagonistTap(bool enable) { LevelStaging::EnableActorTap(nalwehActor.Get(), enable); }

// ---- selection

void Puzzle5_2Controller::SetCellColor(GridPoint2 cell, Host::Color color) {
  if (Bus::IsCommandRegistered<ISetCellHighlightColor, GridPoint2, Host::Color>())
    Bus::Command<ISetCellHighlightColor, GridPoint2, Host::Color>(cell, color);
}

// Selecting the selected flag again deselects it, so a caller that wants it selected must know
// that it is not selected already.
void Puzzle5_2Controller::SelectGuardFlag(GuardFlag* flag) {
  if (!flag) return;
  if (selectedFlag_.Get() == flag) {
    DeselectGuardFlag();
    return;
  }
  // The old selection goes before the new colour is set. The flag may lie in the selected number's
  // block, and clearing that block afterwards would wipe the flag's highlight.
  if (selectedNumber_) DeselectGuardNumber();
  // Deselecting also hides the callout, so it has to come before Show.
  if (selectedFlag_) DeselectGuardFlag();
  selectedFlag_ = Host::Handle<GuardFlag>(flag);
  if (GuardFlagCalloutController* callout = callout_.Get()) callout->Show(flag);
  // A flag off the board has no overlay tile to colour.
  if (OnBoard(flag->GridCellPos())) SetCellColor(flag->GridCellPos(), selectedGuardFlagColor);
}

void Puzzle5_2Controller::DeselectGuardFlag() {
  GuardFlag* flag = selectedFlag_.Get();
  if (!flag) {
    Host::Log::Warning("Attempted to deselect the selected guard flag when there is no selected guard flag.");
    return;
  }
  // The cell comes from the flag, so the colour is cleared while the handle still points to it.
  if (OnBoard(flag->GridCellPos())) SetCellColor(flag->GridCellPos(), NoHighlight);
  selectedFlag_ = nullptr;
  if (GuardFlagCalloutController* callout = callout_.Get()) callout->Hide();
}

// Mirrors SelectGuardFlag, with the same toggle and the same order: old highlights go first, since
// a selected flag's cell may be part of the new block.
void Puzzle5_2Controller::SelectGuardNumber(GuardNumber* number) {
  if (!number) return;
  if (selectedNumber_.Get() == number) {
    DeselectGuardNumber();
    return;
  }
  if (selectedNumber_) DeselectGuardNumber();
  if (selectedFlag_) DeselectGuardFlag();
  selectedNumber_ = Host::Handle<GuardNumber>(number);
  HighlightArea(number);
}

void Puzzle5_2Controller::DeselectGuardNumber() {
  if (GuardNumber* number = selectedNumber_.Get()) UnhighlightArea(number);
  selectedNumber_ = nullptr;
}

// Cells with a flag take the colour of its mark; of the rest, the number's own cell takes the
// selected colour and the others the non-selected one. With the default colours, a block with one
// Guard flag shows that cell dark, the centre yellow and the empty cells transparent.
void Puzzle5_2Controller::HighlightArea(GuardNumber* number) {
  for (GridPoint2 cell : Area(number->GridCellPos())) {
    if (GuardFlag* flag = FlagAt(cell.x, cell.y)) SetCellColor(cell, AreaColorOf(flag->FlagState(), *this));
    else SetCellColor(cell, cell == number->GridCellPos() ? selectedGuardNumberColor : nonSelectedGuardNumberColor);
  }
}

// Walks the same cells as HighlightArea, so no coloured cell is left behind as long as the number
// has not moved.
void Puzzle5_2Controller::UnhighlightArea(GuardNumber* number) {
  for (GridPoint2 cell : Area(number->GridCellPos())) SetCellColor(cell, nonHiglightedColor);
}

void Puzzle5_2Controller::HandleDeselectTap(Input::SingleTapGestureRecognizer*, Input::HGesture gesture) {
  // The recogniser reports other states too; acting on ENDED alone makes one tap count once.
  if (gesture.state != Input::GestureState::ENDED) return;
  if (selectedFlag_) DeselectGuardFlag();
  if (selectedNumber_) DeselectGuardNumber();
}

// ---- marks, save and win

void Puzzle5_2Controller::OnGuardFlagSet(GuardFlag* flag) {
  if (!flag) return;
  DeselectGuardFlag();
  if (StoryPuzzleState* record = Record()) {
    // A reference, so that an appended entry lands in the record itself. Entries are matched by
    // cell, not by index, because a save may list the flags of another set.
    auto& entries = record->puzzle5_2State->guardFlagStates;
    const CellLocation pos = CellLocation::ToCellLocation(flag->GridCellPos());
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const GuardFlagSaveState& e) { return e.pos == pos; });
    // Mended: a save written while the other solution set was playing has no entry for this flag;
    // it gets one (from Neutral, so the change is counted) rather than the lookup failing.
    if (entry == entries.end()) entry = entries.insert(entries.end(), GuardFlagSaveState{pos, GuardFlagState::Neutral});
    // Mended: the script kept its own clock and wrote it into the record's play time behind the
    // engine's back, so the engine's next save (a bought clue) added the working time again. The
    // engine counts the time; the mark is a move it saves.
    RecordMarkChange(*record, entry->flagState, flag->FlagState());
  }
  TestForWin();
}

void Puzzle5_2Controller::TestForWin() {
  // Mended: an empty set would pass the test below at once.
  if (flags_.empty() || pendingWin_) return;
  // One wrong or destroyed flag is enough to stop here, before anything is switched off.
  for (const auto& handle : flags_) {
    const GuardFlag* flag = handle.Get();
    if (!flag || !flag->CorrectlyFlagged()) return;
  }
  // Input closes before the delay begins, so no tap can change a mark between the decision and the
  // solved broadcast.
  EnableProtagonistTap(false);
  Bus::Broadcast<IDisableGuardFlagTap>();
  Bus::Broadcast<IDisableGuardNumberTap>();
  // Keeping the handle stops a second win from being started, for instance by the delayed test of
  // StartPuzzleWorking. It is emptied in Disable.
  pendingWin_ = StartCoroutine(SolvedAfter(SolvedDelay));
}

// Taps are already enabled while this waits, so the player may finish the puzzle first; the
// pendingWin_ test then makes this call do nothing.
Host::Routine Puzzle5_2Controller::WinTestAfter(float seconds) {
  auto wait = Host::Wait::Seconds(seconds);
  co_yield wait;
  TestForWin();
}

Host::Routine Puzzle5_2Controller::SolvedAfter(float seconds) {
  auto wait = Host::Wait::Seconds(seconds);
  co_yield wait;
  // Finds the actor by name among the live ones and takes the first match. If there is none, the
  // celebration is skipped and the puzzle is still reported as solved.
  for (Dialogue::PuzzleActor* actor : InstancesTracker<Dialogue::PuzzleActor>::Instances())
    if (actor->actorName == "Nalweh") {
      if (auto* animations = actor->Animations()) animations->StartAnimation(NalwehSkeleton, NalwehCelebrate, CelebrateSeconds, true);
      break;
    }
  // Follows at once: the broadcast below does not wait for the 3 s celebration to end.
  LevelStaging::CommandIfHeard<UI::IHideClues, bool>(true);
  Bus::Broadcast<Logic::Iso::Puzzle::IPuzzleSolved>();
}

// Replaces the whole list with one entry per live flag, in the order of flags_, carrying the
// current marks.
void Puzzle5_2Controller::BuildSaveList() {
  StoryPuzzleState* record = Record();
  if (!record) return;
  auto& entries = record->puzzle5_2State->guardFlagStates;
  entries.clear();
  for (const auto& handle : flags_)
    if (GuardFlag* flag = handle.Get()) entries.push_back({CellLocation::ToCellLocation(flag->GridCellPos()), flag->FlagState()});
}

// Puts saved marks back on the flags without a broadcast, so that restoring is neither counted as
// moves nor able to trigger a win midway.
void Puzzle5_2Controller::RestoreMarks() {
  StoryPuzzleState* record = Record();
  if (!record) return;
  // Nothing saved yet: the list is seeded from the board and there are no marks to put back. The
  // unlocked hints below are not applied on this path.
  if (record->puzzle5_2State->guardFlagStates.empty()) {
    BuildSaveList();
    return;
  }
  for (const GuardFlagSaveState& entry : record->puzzle5_2State->guardFlagStates) {
    const GridPoint2 cell = entry.pos.ToGridPoint2();
    if (!OnBoard(cell)) {
      Host::Log::ErrorFormat("Cell position for guard flag save state is out of bounds at ({0}, {1})", cell.x, cell.y);
      continue;
    }
    // An entry whose cell holds no flag in the playing set is passed over and stays in the save.
    if (GuardFlag* flag = FlagAt(cell.x, cell.y)) flag->SetFlagStateWithoutBroadcast(entry.flagState);
  }
  // Numbers whose hint was unlocked earlier are recognised by the id made from their cell, and the
  // flags around them show again whether they are right.
  const auto& unlocked = record->puzzle5_2State->guardNumberHintIds;
  for (const auto& handle : numbers_)
    if (GuardNumber* number = handle.Get())
      if (std::find(unlocked.begin(), unlocked.end(), number->CellPosAsId()) != unlocked.end()) ShowCorrectnessAround(number);
}

void Puzzle5_2Controller::ShowCorrectnessAround(GuardNumber* number) {
  for (GridPoint2 cell : Area(number->GridCellPos()))
    if (GuardFlag* flag = FlagAt(cell.x, cell.y)) flag->SetDisplayCorrectness(true);
}

std::vector<CustomEnvironmentHintTarget*> Puzzle5_2Controller::GetCustomEnvironmentHintTargets() {
  // Handles whose target has been destroyed are left out, so the list may be shorter than
  // numbers_.
  std::vector<CustomEnvironmentHintTarget*> targets;
  for (const auto& handle : hintTargets_)
    if (Hints::GuardNumberHintTarget* target = handle.Get()) targets.push_back(target);
  return targets;
}

void Puzzle5_2Controller::InitializeEnvironmentHint(EnvironmentHintIndicator* hintIndicator, CustomEnvironmentHintTarget* target) {
  // A target of another kind gives null here and the indicator is left as it is.
  auto* numberTarget = target ? target->As<Hints::GuardNumberHintTarget>() : nullptr;
  if (!hintIndicator || !numberTarget) return;
  hintIndicator->Initialize(numberTarget->AsTarget(), [](Hints::HintIndicator*) {
    // The window sits above this folder; a scene without one leaves the click at nothing.
    if (Bus::IsCommandRegistered<Hints::IShowHintPurchaseWindow>()) Bus::Command<Hints::IShowHintPurchaseWindow>();
  });
}

// ---- custom actions

void Puzzle5_2Controller::FadeInNumbers(const ActionParams& params) {
  IGuardNumberCanvas* canvas = Canvas();
  if (!canvas || params.size() < 2) return;
  const float alpha = FloatAt(params, 0);
  const float duration = FloatAt(params, 1);
  // A duration of practically zero sets the alpha at once: parameters 1 and 0 show the numbers
  // immediately, while 1 and 2 fade them in over two seconds.
  if (std::abs(duration) < 1e-4f) canvas->SetAlphaAll(alpha);
  else canvas->FadeInAll(alpha, duration);
}

// Pulses a number's label together with the ring of cells around it, until StopFlash. The label
// and the ring are independent: either runs if the other cannot be had.
void Puzzle5_2Controller::FlashGuardNumberAndBorder(const ActionParams& params) {
  if (params.size() < 2) return;
  const GridPoint2 at{IntAt(params, 0), IntAt(params, 1)};
  GuardNumber* number = nullptr;
  for (const auto& handle : numbers_)
    if (handle && handle->GridCellPos() == at) {
      number = handle.Get();
      break;
    }
  if (!number) {
    Host::Log::ErrorFormat("Attempted to get guard number at a grid position that doesn't contain one: ({0}, {1})", at.x, at.y);
    return;
  }
  // Comes after the lookup, so a wrong position leaves a running flash alone, while a valid one
  // replaces it instead of stacking a second set of tweens.
  StopFlash();
  if (IGuardNumberCanvas* canvas = Canvas())
    if (Host::Text* label = canvas->GetLabel(number)) {
      // The loop has no end, so the label is remembered for StopFlash to kill its tween.
      Host::Tweens::Fade(*label, 1, 1).SetEase(Host::Ease::InOutQuad).SetLoops(-1, Host::LoopType::Yoyo);
      flashingLabel_ = Host::Handle<Host::Text>(label);
    }
  // With no overlay tiles to ask for, the label flashes alone.
  if (!Bus::IsRequestRegistered<ICellOverlayTile, GridPoint2, OverlayTile*>()) return;
  for (int k = 0; k < 8; ++k) {
    OverlayTile* tile = Bus::Request<ICellOverlayTile, GridPoint2, OverlayTile*>(at + RingOffsets[k]);
    Host::Sprite* sprite = tile ? tile->HighlightSprite.Get() : nullptr;
    if (!sprite) continue;  // keeps its 0.5 s slot, so the ring's timing stays even
    tile->EnableHighlightSprite(true);
    // Yellow at alpha 0: the sprite is enabled but unseen until its pulse raises the alpha.
    sprite->color = Host::Color(1, 1, 0, 0);
    // One value drives the 4 s period (up, down, rest), looped from the start, paused until its turn.
    Host::Handle<Host::Sprite> target(sprite);
    // The setter holds a handle rather than the bare pointer, so a sprite destroyed in mid-loop is
    // skipped instead of written to.
    Host::Tweener pulse = Host::Tweens::To<float>([] { return 0.0f; },
                                                  [target](const float& t) {
                                                    if (Host::Sprite* s = target.Get()) s->color.a = RingAlphaAt(t);
                                                  },
                                                  2 * RingPulseHalf + RingRestSeconds, 2 * RingPulseHalf + RingRestSeconds)
                              .SetLoops(-1, Host::LoopType::Restart)
                              .SetLink(target);
    pulse.Pause();
    ringPulses_.push_back(pulse);
    // Cell k waits k * 0.5 s: the first plays after 0 s, the fourth after 1.5 s, the last after
    // 3.5 s. The routine is kept so that StopFlash can cancel a start still to come.
    ringStarts_.push_back(StartCoroutine(PlayRingCellAfter(static_cast<float>(k) * RingStepSeconds, pulse)));
  }
}

Host::Routine Puzzle5_2Controller::PlayRingCellAfter(float seconds, Host::Tweener pulse) {
  auto wait = Host::Wait::Seconds(seconds);
  co_yield wait;
  pulse.Play();
}

void Puzzle5_2Controller::StopFlashGuardNumberAndBorder(const ActionParams&) { StopFlash(); }

// Can be called with nothing flashing, as FlashGuardNumberAndBorder does before its first run.
void Puzzle5_2Controller::StopFlash() {
  if (Host::Text* label = flashingLabel_.Get()) Host::Tweens::Kill(label);
  flashingLabel_ = nullptr;
  // Pending starts are stopped before the pulses are killed, so none of them calls Play on a
  // killed tween.
  for (const auto& start : ringStarts_) StopCoroutine(start);
  ringStarts_.clear();
  for (auto& pulse : ringPulses_) {
    // Rewinding has to come before Kill, which would otherwise leave a cell at whatever alpha it
    // had reached.
    pulse.Rewind();  // alpha 0 again
    pulse.Kill();
  }
  ringPulses_.clear();
}

// First of three tutorial steps that belong together: this one disables Clear,
// SelectCellClearExample swaps the two so that Guard is disabled, and StopSelectCellExample
// enables Guard again. Skipping the middle step would leave Clear disabled.
void Puzzle5_2Controller::SelectCellGuardExample(const ActionParams& params) {
  if (params.size() < 2) return;
  const int x = IntAt(params, 0), y = IntAt(params, 1);
  GuardFlag* flag = FlagAt(x, y);
  if (!flag) {
    Host::Log::ErrorFormat("Attempted to get guard flag at a grid position that doesn't contain one: ({0}, {1})", x, y);
    return;
  }
  // Set before SelectGuardFlag, which shows the callout, so the option is already disabled when it
  // appears.
  if (GuardFlagCalloutController* callout = callout_.Get()) callout->DisableFlagState(GuardFlagState::Clear, true);
  Bus::Command<IEnableGuardFlagCalloutInteraction, bool>(false);
  SelectGuardFlag(flag);
  LevelStaging::CommandIfHeard<IHighlightGuardFlagAction, GuardFlagState>(GuardFlagState::Guard);
  // Must follow SelectGuardFlag, which paints the cell with the configurable selection colour; the
  // example uses its own fixed one. FlagAt found the flag, so the cell is on the board.
  SetCellColor(flag->GridCellPos(), ExampleColor);
}

// Second step: moves the emphasis from Guard to Clear. It takes no cell and relies on the flag
// that the guard example left selected.
void Puzzle5_2Controller::SelectCellClearExample(const ActionParams&) {
  LevelStaging::CommandIfHeard<IUnhighlightGuardFlagAction, GuardFlagState>(GuardFlagState::Guard);
  if (GuardFlagCalloutController* callout = callout_.Get()) {
    callout->DisableFlagState(GuardFlagState::Guard, true);
    callout->EnableFlagState(GuardFlagState::Clear);
    // Shows the callout again for the same flag after the options have changed. SelectGuardFlag
    // would not do here, as it would deselect the flag.
    if (GuardFlag* flag = selectedFlag_.Get()) callout->Show(flag);
  }
  LevelStaging::CommandIfHeard<IHighlightGuardFlagAction, GuardFlagState>(GuardFlagState::Clear);
}

// Last step: drops the emphasis, enables Guard again and releases the flag. The callout's
// interaction stays off until PrepareForPuzzleWorkingPhase enables it.
void Puzzle5_2Controller::StopSelectCellExample(const ActionParams&) {
  LevelStaging::CommandIfHeard<IUnhighlightGuardFlagAction, GuardFlagState>(GuardFlagState::Clear);
  if (GuardFlagCalloutController* callout = callout_.Get()) callout->EnableFlagState(GuardFlagState::Guard);
  // The test avoids the warning that DeselectGuardFlag logs when nothing is selected.
  if (GuardFlag* flag = selectedFlag_.Get()) {
    const GridPoint2 cell = flag->GridCellPos();
    DeselectGuardFlag();
    SetCellColor(cell, NoHighlight);
  }
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Puzzle5_2Controller)
