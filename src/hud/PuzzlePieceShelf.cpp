// The piece shelf: building the list, showing and hiding, taps, jumps, pulses and the hint marker.
#include "hud/PuzzlePieceShelf.h"

#include <algorithm>

#include "board/BoardKeys.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IsoDragController.h"
#include "board/play/PlayKeys.h"
#include "board/play/PlayerAction.h"
#include "board/play/PuzzlePiece.h"
#include "dialogue/DialogueKeys.h"
#include "effects/HighlightScaleEffect.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "hints/HintIndicator.h"
#include "hints/HintsKeys.h"
#include "host/audio/SoundGroups.h"
#include "host/objects/GameObject.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Image.h"
#include "host/ui/ListScroller.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "hud/HudQueries.h"
#include "hud/PuzzlePieceShelfCellView.h"
#include "hud/PuzzlePieceShelfData.h"
#include "persistence/HintsState.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "ui/config/PrequelGameConfig.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;
using Logic::Iso::IISoGridAction;
using Logic::Iso::IsoDragController;
using Logic::Iso::Puzzle::IPerformPlayerAction;
using PieceList = std::vector<IsoPolyomino*>;
using NameList = std::vector<std::string>;

namespace {

// Null comes back for a null piece and also when no one answers ISourceData, so each caller has to
// read null as "no authored settings": the sort falls back to -1, and the removal treats the piece
// as unmarked.
const Logic::Iso::Puzzle::PuzzlePiece* SourceOf(IsoPolyomino* piece) {
  using Logic::Iso::Puzzle::ISourceData;
  using Logic::Iso::Puzzle::PuzzlePiece;
  if (!piece || !Bus::IsRequestRegistered<ISourceData, IsoPolyomino*, const PuzzlePiece*>()) return nullptr;
  return Bus::Request<ISourceData, IsoPolyomino*, const PuzzlePiece*>(piece);
}

std::vector<IsoPolyomino*> ExtraneousPieces() {
  Puzzle::PuzzleEngine* engine = Hud::CurrentPuzzleEngine();
  return engine ? engine->GetExtraneousPuzzlePieces() : std::vector<IsoPolyomino*>{};
}

Host::Color ShelfTextColor() {
  const Puzzle::PuzzleStoryElement* puzzle = Hud::CurrentPuzzle();
  return puzzle ? puzzle->shelfConfig.textColor : Host::Color(0, 0, 0, 1);
}

void PlayOnce(const char* sound) { Host::SoundGroups::Play(sound, 1); }

}  // namespace

PuzzlePieceShelf::PuzzlePieceShelf() = default;
PuzzlePieceShelf::~PuzzlePieceShelf() = default;

void PuzzlePieceShelf::Describe(Host::ComponentSchema<PuzzlePieceShelf>& s) {
  s.Field("backGround", &PuzzlePieceShelf::backGround)
      .Field("scroller", &PuzzlePieceShelf::scroller)
      .Field("cellView", &PuzzlePieceShelf::cellView)
      .Field("cellHeight", &PuzzlePieceShelf::cellHeight)
      .Field("showHideButton", &PuzzlePieceShelf::showHideButton)
      .Field("upArrowButton", &PuzzlePieceShelf::upArrowButton)
      .Field("downArrowButton", &PuzzlePieceShelf::downArrowButton)
      .Field("hintIndicator", &PuzzlePieceShelf::hintIndicator)
      .Field("loop", &PuzzlePieceShelf::loop)
      .Field("moveButtonOnShowOrHide", &PuzzlePieceShelf::moveButtonOnShowOrHide)
      .Field("toPosXOnHide", &PuzzlePieceShelf::toPosXOnHide)
      .Field("toPosXOnShow", &PuzzlePieceShelf::toPosXOnShow)
      .Field("duration", &PuzzlePieceShelf::duration);
  s.Method("ShowHide", &PuzzlePieceShelf::ShowHide)
      .Method("ScrollUpOne", &PuzzlePieceShelf::ScrollUpOne)
      .Method("ScrollDownOne", &PuzzlePieceShelf::ScrollDownOne)
      .Method("RemoveExtraneousPuzzlePieces", &PuzzlePieceShelf::RemoveExtraneousPuzzlePieces);
}

// --- Registration.

void PuzzlePieceShelf::OnEnable() {
  // The flag keeps a second enable from registering the handlers twice; OnDisable clears it so
  // that the pair can run again.
  if (registered_) return;
  registered_ = true;
  // A command is told apart by its key type together with its argument types.
  // IShowPuzzlePieceShelf therefore appears twice, for pieces and for names, and the highlight
  // keys appear with and without a loop count.
  Bus::RegisterCommand<IShowPuzzlePieceShelf, PieceList, bool>({this, &PuzzlePieceShelf::ShowShelf});
  Bus::RegisterCommand<IShowPuzzlePieceShelf, NameList, bool>({this, &PuzzlePieceShelf::ShowShelfByPieceNames});
  Bus::RegisterCommand<IHidePuzzlePieceShelf, bool>({this, &PuzzlePieceShelf::HideShelf});
  Bus::RegisterCommand<IHighlightShelf, float, float, int>({this, &PuzzlePieceShelf::HighlightShelf});
  Bus::RegisterCommand<IHighlightShelf, float, float>({this, &PuzzlePieceShelf::HighlightShelfIndefinitely});
  Bus::RegisterCommand<IUnhighlightShelf>({this, &PuzzlePieceShelf::UnhighlightShelf});
  Bus::RegisterCommand<IHighlightPieceInShelf, std::string, float, int>({this, &PuzzlePieceShelf::CenterAndHighlightPiece});
  Bus::RegisterCommand<IHighlightPieceInShelf, std::string, float>({this, &PuzzlePieceShelf::CenterAndHighlightPieceIndefinitely});
  Bus::RegisterCommand<IUnhighlightPieceInShelf, std::string>({this, &PuzzlePieceShelf::UnhighlightPiece});
  Bus::RegisterCommand<IEnableShelfInteraction, bool>({this, &PuzzlePieceShelf::EnableShelfInteraction});
  Bus::RegisterCommand<ICenterPieceInShelf, std::string>({this, &PuzzlePieceShelf::CenterPiece});
  Bus::RegisterRequest<PuzzlePieceShelf>({this, &PuzzlePieceShelf::Self});
  Bus::RegisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &PuzzlePieceShelf::OnPuzzleEngineState});
  Bus::RegisterBroadcastListener<Logic::Iso::IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &PuzzlePieceShelf::OnGridChanged});
  Bus::RegisterBroadcastListener<Puzzle::ICompletedSoftTransition>({this, &PuzzlePieceShelf::OnSoftTransition});
  Bus::RegisterBroadcastListener<Puzzle::Hints::IHintModeEnabled, bool>({this, &PuzzlePieceShelf::OnHintModeEnabled});
  Bus::RegisterBroadcastListener<IsoDragController, Input::GestureState>({this, &PuzzlePieceShelf::OnIsoDragStateChanged});
}

// Mirrors OnEnable entry by entry; a registration added there needs its line here, or the bus
// would keep calling a disabled shelf. Commands and requests are dropped by type alone, a
// broadcast listener by naming the same object and method it was added with.
void PuzzlePieceShelf::OnDisable() {
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterCommand<IShowPuzzlePieceShelf, PieceList, bool>();
  Bus::DeregisterCommand<IShowPuzzlePieceShelf, NameList, bool>();
  Bus::DeregisterCommand<IHidePuzzlePieceShelf, bool>();
  Bus::DeregisterCommand<IHighlightShelf, float, float, int>();
  Bus::DeregisterCommand<IHighlightShelf, float, float>();
  Bus::DeregisterCommand<IUnhighlightShelf>();
  Bus::DeregisterCommand<IHighlightPieceInShelf, std::string, float, int>();
  Bus::DeregisterCommand<IHighlightPieceInShelf, std::string, float>();
  Bus::DeregisterCommand<IUnhighlightPieceInShelf, std::string>();
  Bus::DeregisterCommand<IEnableShelfInteraction, bool>();
  Bus::DeregisterCommand<ICenterPieceInShelf, std::string>();
  Bus::DeregisterRequest<PuzzlePieceShelf>();
  Bus::DeregisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &PuzzlePieceShelf::OnPuzzleEngineState});
  Bus::DeregisterBroadcastListener<Logic::Iso::IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &PuzzlePieceShelf::OnGridChanged});
  Bus::DeregisterBroadcastListener<Puzzle::ICompletedSoftTransition>({this, &PuzzlePieceShelf::OnSoftTransition});
  Bus::DeregisterBroadcastListener<Puzzle::Hints::IHintModeEnabled, bool>({this, &PuzzlePieceShelf::OnHintModeEnabled});
  Bus::DeregisterBroadcastListener<IsoDragController, Input::GestureState>({this, &PuzzlePieceShelf::OnIsoDragStateChanged});
}

void PuzzlePieceShelf::Start() {
  Puzzle::Hints::HintIndicator* marker = hintIndicator.Get();
  if (!marker) return;
  marker->gameObject()->SetActive(false);
  marker->Initialize([](Puzzle::Hints::HintIndicator*) {
    if (Bus::IsCommandRegistered<Puzzle::Hints::IShowHintPurchaseWindow>()) Bus::Command<Puzzle::Hints::IShowHintPurchaseWindow>();
  });
}

// --- Queries.

IsoPolyomino* PuzzlePieceShelf::EntryPiece(int index) const {
  // Null has two sources: an index outside the list, and an entry whose handle no longer yields a
  // piece. Callers test the result, not the index.
  if (index < 0 || index >= NumberOfEntries()) return nullptr;
  return scrollData[static_cast<std::size_t>(index)]->piece.Get();
}

// A null piece counts as removed, which lets FillEntries drop it. A recorded id decides on its
// own; the engine is asked just for a piece with CheckAnswer set, and without an engine such a
// piece stays in play.
bool PuzzlePieceShelf::PieceRemovedFromPlay(IsoPolyomino* piece) {
  if (!piece) return true;
  if (const HintsState* hints = Hud::CurrentHintsState()) {
    const auto& removed = hints->removedPieceIds;
    if (std::find(removed.begin(), removed.end(), piece->UniqueKey) != removed.end()) return true;
  }
  if (!piece->CheckAnswer) return false;
  // Mended: asked of the current puzzle engine only when there is one.
  Puzzle::PuzzleEngine* engine = Hud::CurrentPuzzleEngine();
  return engine && !engine->PieceIsRelevant(piece);
}

int PuzzlePieceShelf::GetIndexOfPiece(IsoPolyomino* piece) const {
  for (int i = 0; i < NumberOfEntries(); ++i)
    if (piece && EntryPiece(i) == piece) return i;
  // "Not found" shares the value 0 with the first entry, so a null piece, or one filtered out of
  // the list, leads a jump to the top. To tell the two apart, compare EntryPiece(0) with the
  // piece.
  return 0;
}

int PuzzlePieceShelf::GetIndexOfPiece(const std::string& pieceName) const { return GetIndexOfPiece(GetPieceFromName(pieceName)); }

// Searches the puzzle's full set, not the shelf's entries, so a name resolves even while a subset
// leaves the piece out. The first match wins when two pieces share a name.
IsoPolyomino* PuzzlePieceShelf::GetPieceFromName(const std::string& pieceName) const {
  for (const auto& ref : puzzlePieces)
    if (IsoPolyomino* piece = ref.Get(); piece && piece->Name() == pieceName) return piece;
  return nullptr;
}

// These are just the cells the list has active now, so a piece scrolled out of view may have none
// here. Views of another type are passed over.
std::vector<PuzzlePieceShelfCellView*> PuzzlePieceShelf::ShownCells() const {
  std::vector<PuzzlePieceShelfCellView*> cells;
  if (Host::ListScroller* list = scroller.Get())
    for (Host::ListScrollerCellView* view : list->ActiveCellViews())
      if (auto* cell = dynamic_cast<PuzzlePieceShelfCellView*>(view)) cells.push_back(cell);
  return cells;
}

PuzzlePieceShelfCellView* PuzzlePieceShelf::GetCellViewByName(const std::string& pieceName) {
  Host::ListScroller* list = scroller.Get();
  if (!list) return nullptr;
  const int index = GetIndexOfPiece(pieceName);
  // The jump has to come before the search, since a piece outside the shown range may have no
  // active cell to find. An unknown name has index 0, so it can scroll the list to its first entry
  // before null is returned.
  if (index < list->StartDataIndex() || index > list->EndDataIndex()) JumpTo(index);
  for (PuzzlePieceShelfCellView* cell : ShownCells())
    if (cell->Piece() && cell->Piece()->Name() == pieceName) return cell;
  return nullptr;
}

// --- The list.

int PuzzlePieceShelf::GetNumberOfCells(Host::ListScroller&) { return NumberOfEntries(); }

float PuzzlePieceShelf::GetCellViewSize(Host::ListScroller&, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= NumberOfEntries()) return static_cast<float>(cellHeight);
  return scrollData[static_cast<std::size_t>(dataIndex)]->cellHeight();
}

Host::ListScrollerCellView* PuzzlePieceShelf::GetCellView(Host::ListScroller& list, int dataIndex) {
  auto* cell = dynamic_cast<PuzzlePieceShelfCellView*>(list.GetCellView(cellView.Get()));
  if (!cell) return nullptr;
  cell->SetContent(EntryPiece(dataIndex), ShelfTextColor());
  // EnableShelfInteraction reaches the buttons that exist when it runs, so a cell supplied later
  // picks up the stored flag here. The flag starts false: cells stay untappable until interaction
  // is enabled.
  if (auto* button = cell->gameObject()->GetComponentInChildren<Host::UIButton>()) button->interactable = _interactionEnabled;
  return cell;
}

// Entry positions are the list's data indices, so filtering shifts them: from A, B, C with B
// removed, C gets index 1. The caller has to reload the scroller afterwards, because its cells
// still come from the old entries.
void PuzzlePieceShelf::FillEntries(const std::vector<IsoPolyomino*>& pieces) {
  scrollData.clear();
  for (IsoPolyomino* piece : pieces)
    if (!PieceRemovedFromPlay(piece)) scrollData.push_back(std::make_shared<PuzzlePieceShelfData>(piece, static_cast<float>(cellHeight)));
}

void PuzzlePieceShelf::InitializeScroller() {
  using Logic::Iso::Puzzle::IPuzzlePieces;
  std::vector<IsoPolyomino*> pieces;
  if (Bus::IsRequestRegistered<IPuzzlePieces, std::vector<IsoPolyomino*>>()) pieces = Bus::Request<IPuzzlePieces, std::vector<IsoPolyomino*>>();
  const Puzzle::PuzzleStoryElement* puzzle = Hud::CurrentPuzzle();
  if (puzzle && puzzle->shelfConfig.useShelfSortOrder) {
    // Mended: a stable sort, so pieces of equal sort order keep the asset's order on every build.
    const auto order = [](IsoPolyomino* p) {
      // A piece without source data gets -1 and so sorts ahead of authored orders from 0 up:
      // orders 2, none, 0 end up as none, 0, 2.
      const auto* source = SourceOf(p);
      return source ? source->shelfSortOrder : -1;
    };
    std::stable_sort(pieces.begin(), pieces.end(), [&](IsoPolyomino* a, IsoPolyomino* b) { return order(a) < order(b); });
  }
  // puzzlePieces keeps the full set, removed pieces included, while FillEntries keeps those in
  // play. Name lookups, ShowShelf's empty subset and the removal scan depend on the full set.
  puzzlePieces.assign(pieces.begin(), pieces.end());
  FillEntries(pieces);
  Host::ListScroller* list = scroller.Get();
  if (list) {
    // The entries must be filled by now, as the list reads its count, sizes and cells back from
    // this object. A puzzle without pieces detaches the shelf as data source; ShowShelf attaches
    // it again.
    list->SetDataSource(pieces.empty() ? nullptr : this);
    list->ReloadData(0);
  }
  UpdateHintUI();
}

void PuzzlePieceShelf::Refresh() { InitializeScroller(); }

void PuzzlePieceShelf::UpdateHintUI() {
  Puzzle::Hints::HintIndicator* marker = hintIndicator.Get();
  if (!marker) return;
  const PrequelGameConfig* config = Hud::ActiveGameConfig();
  const bool enabled = config && config->hintConfigs.removeExtraneous.enabled;
  // The marker needs hint mode on, the removal hint enabled in the active configuration and at
  // least one extraneous piece reported by the engine. A missing configuration counts as disabled.
  marker->gameObject()->SetActive(_hintModeEnabled && enabled && !ExtraneousPieces().empty());
  const HintsState* hints = Hud::CurrentHintsState();
  marker->AllHintsPurchases(hints && !hints->removedPieceIds.empty());
}

// --- Showing and hiding.

Host::AnimatedElement* PuzzlePieceShelf::Panel() const { return GetComponentInParent<Host::AnimatedElement>(); }

void PuzzlePieceShelf::SetLabel(const char* text) {
  if (Host::GameObject* button = showHideButton.Get())
    if (auto* label = button->GetComponentInChildren<Host::Text>(true)) label->text = text;
}

void PuzzlePieceShelf::SlideButton(float toX) {
  if (!moveButtonOnShowOrHide) return;
  Host::GameObject* button = showHideButton.Get();
  auto* rect = button ? button->GetComponent<Host::RectTransform>() : nullptr;
  if (!rect) return;
  // The tween may outlive the button, so its lambdas hold a handle and look the object up at each
  // step. They animate x alone and read y afresh, which keeps a vertical move made meanwhile.
  Host::Handle<Host::RectTransform> ref(rect);
  Host::Tweens::To<float>(
      [ref] { return ref.Get() ? ref.Get()->anchoredPosition().x : 0.f; },
      [ref](const float& x) {
        if (Host::RectTransform* r = ref.Get()) r->SetAnchoredPosition({x, r->anchoredPosition().y});
      },
      toX, duration)
      .SetLink(ref);
}

void PuzzlePieceShelf::SetArrowsActive(bool active) {
  if (Host::AnimatedButton* up = upArrowButton.Get()) up->gameObject()->SetActive(active);
  if (Host::AnimatedButton* down = downArrowButton.Get()) down->gameObject()->SetActive(active);
}

void PuzzlePieceShelf::ShowShelf(std::vector<IsoPolyomino*> pieceSubset, bool canHideShelf) {
  // An empty subset means the whole puzzle. That also holds when ShowShelfByPieceNames finds none
  // of its names: the full shelf opens, not an empty one.
  if (pieceSubset.empty())
    for (const auto& ref : puzzlePieces)
      if (IsoPolyomino* piece = ref.Get()) pieceSubset.push_back(piece);
  FillEntries(pieceSubset);
  Host::ListScroller* list = scroller.Get();
  if (list) {
    list->SetDataSource(this);
    list->ReloadData(0);
  }
  // Looping needs more entries than are shown. The range is inclusive, hence the + 1: indices 0 to
  // 4 are 5 cells, so with loop set 8 entries loop and 5 don't. This has to follow ReloadData, or
  // the range would belong to the old entries.
  const int shown = list ? list->EndDataIndex() - list->StartDataIndex() + 1 : 0;
  looping_ = loop && NumberOfEntries() > shown;
  SetLabel(HideText);
  if (Host::GameObject* button = showHideButton.Get()) button->SetActive(canHideShelf);
  // Before the engine's Init has been handled the shelf moves without a sound, so early set-up
  // calls stay silent.
  if (_initialized) PlayOnce("Wood Slide Forward");
  // Counted before removed pieces leave the subset.
  SetArrowsActive(pieceSubset.size() > 1);
  SlideButton(toPosXOnShow);
  if (Host::AnimatedElement* panel = Panel()) panel->Show();
  Bus::Broadcast<Dialogue::IBoardOpenForPlay, bool>(true);
}

void PuzzlePieceShelf::ShowShelfByPieceNames(std::vector<std::string> pieceSubsetNames, bool canHideShelf) {
  std::vector<IsoPolyomino*> pieces;
  for (const auto& name : pieceSubsetNames)
    if (IsoPolyomino* piece = GetPieceFromName(name)) pieces.push_back(piece);
  ShowShelf(std::move(pieces), canHideShelf);
}

void PuzzlePieceShelf::HideShelf(bool canShowShelf) {
  if (Host::AnimatedElement* panel = Panel()) panel->Hide();
  SetLabel(ShowText);
  if (Host::GameObject* button = showHideButton.Get()) button->SetActive(canShowShelf);
  SlideButton(toPosXOnHide);
  if (_initialized) PlayOnce("Wood Slide Back");
  // Put away with its Show button the shelf is only out of the way: the player still works the board.
  Bus::Broadcast<Dialogue::IBoardOpenForPlay, bool>(canShowShelf);
}

// The toggle reopens with the full set, so a subset from an earlier ShowShelf call is gone once
// the player hides and shows the shelf. A shelf without a panel counts as hidden.
void PuzzlePieceShelf::ShowHide() {
  Host::AnimatedElement* panel = Panel();
  if (panel && panel->IsVisible())
    HideShelf(true);
  else
    ShowShelf({}, true);
}

// A temporary hide: unlike HideShelf it plays no sound, leaves the label alone and broadcasts
// nothing about the board. Both flags must be read before Hide and SetActive change the very
// states they record.
void PuzzlePieceShelf::InnerHide() {
  Host::AnimatedElement* panel = Panel();
  Host::GameObject* button = showHideButton.Get();
  _showShelfOnRestore = panel && panel->IsVisible();
  _canShowHideShelfOnRestore = button && button->activeSelf();
  if (_showShelfOnRestore) {
    panel->Hide();
    SlideButton(toPosXOnHide);
  }
  if (button) button->SetActive(false);
}

// Puts back what InnerHide recorded. A shelf that was already away gets its button state and
// "Show" label back and stays away. The list is not reloaded, so a subset shown before the hide
// survives it.
void PuzzlePieceShelf::InnerRestore() {
  SetLabel(_showShelfOnRestore ? HideText : ShowText);
  if (Host::GameObject* button = showHideButton.Get()) button->SetActive(_canShowHideShelfOnRestore);
  if (!_showShelfOnRestore) return;
  if (Host::AnimatedElement* panel = Panel()) panel->Show();
  SlideButton(toPosXOnShow);
}

void PuzzlePieceShelf::StoreStateAndHide(IHideableElement* trigger) {
  // The first trigger owns the hide. A second InnerHide would record the already hidden state, and
  // the later restore would then leave the shelf away.
  if (_elementHiddenBy) return;
  _elementHiddenBy = trigger;
  InnerHide();
}

void PuzzlePieceShelf::RestoreStateAndShow(IHideableElement* trigger) {
  // The trigger that hid the shelf is the one that can bring it back; a restore from another is
  // ignored.
  if (!_elementHiddenBy || _elementHiddenBy != trigger) return;
  InnerRestore();
  _elementHiddenBy = nullptr;
}

// --- Taps, interaction, drags.

void PuzzlePieceShelf::CellSelected(PuzzlePieceShelfCellView* cell) {
  IsoPolyomino* piece = cell ? cell->Piece() : nullptr;
  if (!piece) return;
  using PlayerAction = Velmora::PlayerAction;
  if (!piece->IsPlaced()) {
    Bus::Command<IPerformPlayerAction, PlayerAction, IsoPolyomino*>(PlayerAction::PlaceAndSoftSelect, piece);
    return;
  }
  // A placed piece goes through the Request form because the answer matters: false, or no one to
  // answer, is broadcast as an illegal placement.
  const bool selected = Bus::IsRequestRegistered<IPerformPlayerAction, PlayerAction, IsoPolyomino*, bool>() &&
                        Bus::Request<IPerformPlayerAction, PlayerAction, IsoPolyomino*, bool>(PlayerAction::SoftSelect, piece);
  if (!selected) Bus::Broadcast<Logic::Iso::Puzzle::IIndicateIllegalPlacement>();
}

void PuzzlePieceShelf::EnableShelfInteraction(bool enable) {
  // Reaches the buttons found under the shelf, not just those of cells. The broadcast comes last
  // so that a listener asking InteractionEnabled gets the new value.
  for (Host::UIButton* button : gameObject()->GetComponentsInChildren<Host::UIButton>()) button->interactable = enable;
  _interactionEnabled = enable;
  Bus::Broadcast<IShelfInteractionEnabled, bool>(enable);
}

// While a piece is dragged the list must not scroll along with it. FAILED has to unlock the list
// as well as ENDED, or an aborted drag would leave it stuck; other states change nothing.
void PuzzlePieceShelf::OnIsoDragStateChanged(Input::GestureState state) {
  Host::ListScroller* list = scroller.Get();
  if (!list) return;
  if (state == Input::GestureState::BEGAN) {
    list->StopMovement();
    list->draggable = false;
  } else if (state == Input::GestureState::ENDED || state == Input::GestureState::FAILED) {
    list->draggable = true;
  }
}

// --- Jumps and pulses.

void PuzzlePieceShelf::JumpTo(int dataIndex) {
  if (Host::ListScroller* list = scroller.Get()) list->JumpToDataIndex(dataIndex, JumpToItemCellOffset, 0, true);
}

void PuzzlePieceShelf::CenterPiece(std::string pieceName) { JumpTo(GetIndexOfPiece(pieceName)); }

void PuzzlePieceShelf::ScrollUpOne() {
  Host::ListScroller* list = scroller.Get();
  if (!list || NumberOfEntries() == 0) return;
  // On a looping list the target wraps: with 6 entries a first shown index of 5 leads to 0, and 2
  // leads to 3.
  const int first = list->StartDataIndex();
  const int last = NumberOfEntries() - 1;
  if (looping_)
    JumpTo(first == last ? 0 : first + 1);
  else
    JumpTo(first == 0 ? 0 : first + 1);
}

void PuzzlePieceShelf::ScrollDownOne() {
  Host::ListScroller* list = scroller.Get();
  if (!list || NumberOfEntries() == 0) return;
  // Counts from the last shown entry, not the first. On a looping list of 6, a last shown index of
  // 0 leads to 5, and 4 leads to 3.
  const int shownLast = list->EndDataIndex();
  const int last = NumberOfEntries() - 1;
  if (looping_)
    JumpTo(shownLast == 0 ? last : shownLast - 1);
  else
    JumpTo(shownLast == last ? shownLast : shownLast - 1);
}

void PuzzlePieceShelf::CenterAndHighlightPiece(std::string pieceName, float scaleFactor, int numLoops) {
  // The jump takes its own copy of the name, so it has to stay ahead of the line that moves the
  // string away. Jumping first also brings the piece into view for the coroutine to find its cell.
  CenterPiece(pieceName);
  StartCoroutine(HighlightPiece(std::move(pieceName), scaleFactor, numLoops));
}

void PuzzlePieceShelf::CenterAndHighlightPieceIndefinitely(std::string pieceName, float scaleFactor) {
  CenterAndHighlightPiece(std::move(pieceName), scaleFactor, -1);
}

Host::Routine PuzzlePieceShelf::HighlightPiece(std::string pieceName, float scaleFactor, int numLoops) {
  // The wait gives the list the rest of the frame to settle after the jump. The name is a by-value
  // parameter because the routine resumes after its caller has returned, when a reference could
  // dangle.
  co_yield Host::Wait::EndOfFrame();
  for (PuzzlePieceShelfCellView* cell : ShownCells())
    if (cell->Piece() && cell->Piece()->Name() == pieceName) cell->Highlight(scaleFactor, numLoops);
}

void PuzzlePieceShelf::UnhighlightPiece(std::string pieceName) {
  // A piece without an active cell needs nothing here, since SetContent stops the pulse when a
  // cell is filled again.
  for (PuzzlePieceShelfCellView* cell : ShownCells())
    if (cell->Piece() && cell->Piece()->Name() == pieceName) cell->Unhighlight();
}

void PuzzlePieceShelf::HighlightShelf(float scaleFactor, float loopDuration, int numLoops) {
  if (Host::Image* image = backGround.Get()) HighlightScaleEffect::HighlightUIImage(*image, scaleFactor, loopDuration, numLoops);
}

void PuzzlePieceShelf::HighlightShelfIndefinitely(float scaleFactor, float loopDuration) { HighlightShelf(scaleFactor, loopDuration, -1); }

void PuzzlePieceShelf::UnhighlightShelf() {
  if (Host::Image* image = backGround.Get()) HighlightScaleEffect::UnhighlightUIImage(*image);
}

// --- Removing extra pieces.

void PuzzlePieceShelf::RemoveExtraneousPuzzlePieces() {
  HintsState* hints = Hud::CurrentHintsState();
  if (!hints) return;
  std::vector<IsoPolyomino*> extraneous = ExtraneousPieces();
  bool anyMarked = false;
  // One marked piece anywhere in the puzzle's full set limits the removal to marked pieces. Say A,
  // B and C are extraneous: with B marked just B goes, with nothing marked all three go. A marked
  // piece that isn't extraneous turns the filter on as well.
  for (const auto& ref : puzzlePieces)
    if (const auto* source = SourceOf(ref.Get()); source && source->includeInRemoveExtras) anyMarked = true;
  for (IsoPolyomino* piece : extraneous) {
    if (anyMarked) {
      const auto* source = SourceOf(piece);
      if (!source || !source->includeInRemoveExtras) continue;
    }
    // Mended: a key already recorded is not recorded twice.
    auto& removed = hints->removedPieceIds;
    if (std::find(removed.begin(), removed.end(), piece->UniqueKey) == removed.end()) removed.push_back(piece->UniqueKey);
    // The key is recorded before the action runs, so code reacting to Remove already finds it
    // among the removed ids. The shelf's entries aren't touched here; the piece drops out at the
    // next FillEntries.
    if (piece->IsPlaced())
      Bus::Command<IPerformPlayerAction, Velmora::PlayerAction, IsoPolyomino*>(Velmora::PlayerAction::Remove, piece);
  }
}

// --- Broadcasts.

void PuzzlePieceShelf::OnPuzzleEngineState(GameState state) {
  switch (state) {
    case GameState::Init:
      InitializeScroller();
      _initialized = true;
      break;
    case GameState::Pause:
      // The shelf acts as its own trigger here. If another element already holds it hidden, the
      // pause takes no ownership, and the matching Resume leaves the shelf to that element.
      if (!_elementHiddenBy) {
        _elementHiddenBy = this;
        InnerHide();
      }
      break;
    case GameState::Resume:
      if (_elementHiddenBy == this) {
        InnerRestore();
        _elementHiddenBy = nullptr;
      }
      break;
    default: break;
  }
}

void PuzzlePieceShelf::OnGridChanged(IsoPolyomino* piece, IISoGridAction) {
  if (!_initialized || !piece) return;
  // Mended: every shown cell of the piece is refreshed (a looping list may show it twice), not only
  // the first.
  for (PuzzlePieceShelfCellView* cell : ShownCells())
    if (cell->Piece() && cell->Piece()->Name() == piece->Name()) cell->UpdateCellOpacity();
}

// Rebuilds the whole list, sort and hint marker included, which also ends a subset shown before.
// The panel stays as it is, shown or hidden.
void PuzzlePieceShelf::OnSoftTransition() { InitializeScroller(); }

void PuzzlePieceShelf::OnHintModeEnabled(bool enabled) {
  _hintModeEnabled = enabled;
  UpdateHintUI();
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::PuzzlePieceShelf)
