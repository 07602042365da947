/*
 * Draws the piece-stack inspector through a drawer callback that is registered only while the
 * component is enabled. Each pass first needs the piece list, which is requested from the bus once
 * and then kept as handles; until that succeeds nothing is drawn. The sections share one running
 * y, so a section that is switched off takes up no room. Stack data is read from the grids afresh
 * on every pass, so the panel holds no copy that could go stale.
 */
#include "board/devtools/DisplayStackInfo.h"

#include <algorithm>
#include <string>

#include "board/grid/FloorGrid.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IActiveObject.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/core/Format.h"
#include "host/imgui/ImmediateGui.h"
#include "host/math/Rect.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::DisplayStackInfo)

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;
using Gui = Host::ImmediateGui;

namespace {

constexpr float Line = 20;
constexpr float Pad = 4;

// Lets a missing target, targeter or stack entry print as text, so callers can pass a lookup
// result without checking it.
std::string NameOr(const IsoPolyomino* piece) { return piece ? piece->Name() : std::string("<null>"); }

}  // namespace

void DisplayStackInfo::Describe(Host::ComponentSchema<DisplayStackInfo>& s) {
  s.Field("showPuzzlePieceSection", &DisplayStackInfo::showPuzzlePieceSection);
  s.Field("showEffectiveStackList", &DisplayStackInfo::showEffectiveStackList);
  s.Field("showGridState", &DisplayStackInfo::showGridState);
  s.Field("showEnvironmentPieceNames", &DisplayStackInfo::showEnvironmentPieceNames);
  s.Field("puzzlePieceNameWidth", &DisplayStackInfo::puzzlePieceNameWidth);
  s.Field("gridCellLabelWidth", &DisplayStackInfo::gridCellLabelWidth);
}

void DisplayStackInfo::OnEnable() { Gui::AddDrawer({this, &DisplayStackInfo::OnGUI}); }
void DisplayStackInfo::OnDisable() { Gui::RemoveDrawer({this, &DisplayStackInfo::OnGUI}); }

// Tried again on each pass until the pieces request has a handler, since the panel may draw before
// one registers. After the first success the list is fixed: pieces that appear later are not
// added, even if that first answer was empty.
bool DisplayStackInfo::FetchPieces() {
  if (!_fetched && Bus::IsRequestRegistered<Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) {
    for (IsoPolyomino* p : Bus::Request<Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) _puzzlePieces.emplace_back(p);
    _fetched = true;
  }
  return _fetched;
}

void DisplayStackInfo::OnGUI() {
  if (!FetchPieces()) return;
  // The panel is laid out by hand: a box holding a scroll view, rows going down from its top.
  float y = Pad;
  const float left = Pad;
  // The view is three name columns wide plus a pad on either side: 3 * 110 + 2 * 4 = 338 with the
  // default width.
  Gui::BeginScrollView(Host::Rect(0, 0, 3 * puzzlePieceNameWidth + 2 * Pad, 400));
  if (showPuzzlePieceSection) {
    Gui::Label(Host::Rect(left, y, puzzlePieceNameWidth, Line), "");
    Gui::Label(Host::Rect(left + puzzlePieceNameWidth, y, puzzlePieceNameWidth, Line), "Stack Target");
    Gui::Label(Host::Rect(left + 2 * puzzlePieceNameWidth, y, puzzlePieceNameWidth, Line), "Stack Targeter");
    y += Line;
    for (const auto& h : _puzzlePieces) {
      const IsoPolyomino* piece = h.Get();
      // The handles outlive the fetch, so one may no longer lead to a piece; such a piece gets no
      // row and leaves no gap.
      if (!piece) continue;
      // A piece without a target grid still gets its row, with "<null>" in both stack columns.
      const IsoGrid* grid = piece->TargetGrid();
      Gui::Label(Host::Rect(left, y, puzzlePieceNameWidth, Line), piece->Name());
      Gui::Label(Host::Rect(left + puzzlePieceNameWidth, y, puzzlePieceNameWidth, Line),
                 NameOr(grid ? grid->GetEffectiveStackTargetFor(piece) : nullptr));
      Gui::Label(Host::Rect(left + 2 * puzzlePieceNameWidth, y, puzzlePieceNameWidth, Line),
                 NameOr(grid ? grid->GetEffectiveStackTargeterFor(piece) : nullptr));
      y += Line;
    }
  }
  const auto& grids = InstancesTracker<FloorGrid>::Instances();
  // Only the first tracked floor grid is inspected; without one, both grid sections are skipped.
  FloorGrid* grid = grids.empty() ? nullptr : grids.front();
  if (grid) {
    // The registration test must come first, as it keeps the request from being made with no
    // handler. The section appears only while there is an active object.
    if (showEffectiveStackList && Bus::IsRequestRegistered<IActiveObjectManager, IActiveObject*>() &&
        Bus::Request<IActiveObjectManager, IActiveObject*>()) {
      const auto stack = grid->GetEffectiveStackForActiveSelection();
      Gui::Box(Host::Rect(left, y, puzzlePieceNameWidth, Line * static_cast<float>(stack.size()) + Pad), "");
      // Counts down so the highest index is drawn on top: three entries read 2, 1, 0. The test
      // runs before the decrement, so the unsigned index stops at zero and an empty stack draws no
      // rows.
      for (std::size_t i = stack.size(); i-- > 0;) {
        Gui::Label(Host::Rect(left + Pad, y, puzzlePieceNameWidth, Line), Host::Format("{0}: {1}", i, NameOr(stack[i])));
        y += Line;
      }
      y += Pad;
    }
    if (showGridState) {
      const int w = grid->gridDimensions.x, h = grid->gridDimensions.y;
      // Rows go from the highest to 0, which puts row 0 at the bottom of the panel as y grows
      // downwards.
      for (int row = h - 1; row >= 0; --row) {
        float rowHeight = Line;
        for (int x = 0; x < w; ++x) {
          const auto items = grid->GetCellStackAt({x, row}).Items();
          const float cellX = left + static_cast<float>(x) * (gridCellLabelWidth + Pad);
          // An empty cell still takes one line, leaving room for its "<null>" label.
          const float height = Line * static_cast<float>(std::max<std::size_t>(1, items.size()));
          Gui::Box(Host::Rect(cellX, y, gridCellLabelWidth, height), "");
          if (items.empty()) Gui::Label(Host::Rect(cellX, y, gridCellLabelWidth, Line), "<null>");
          for (std::size_t k = items.size(); k-- > 0;) {
            const IsoPolyomino* p = items[k];
            // Turns the stack index into a line from the top: with three items, k = 2 lands at y
            // and k = 0 at y + 40.
            const float labelY = y + Line * static_cast<float>(items.size() - 1 - k);
            Gui::Label(Host::Rect(cellX, labelY, gridCellLabelWidth, Line),
                       p->IsEnvironment && !showEnvironmentPieceNames ? std::string("[Env Piece]") : p->Name());
          }
          // The tallest cell sets the step to the next row, so stacks never overlap the row below.
          // Cells of one and three items give 60, and the next row starts 64 further down.
          rowHeight = std::max(rowHeight, height);
        }
        y += rowHeight + Pad;
      }
    }
  }
  Gui::EndScrollView();
}

}  // namespace Velmora::Logic::Iso
