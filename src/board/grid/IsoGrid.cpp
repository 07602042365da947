// Grid building and geometry.
#include "board/grid/IsoGrid.h"

#include <algorithm>

#include "board/grid/IsoCell.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/IsoTile.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Statics.h"
#include "host/grid/GridJson.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoGrid)

namespace Velmora::Logic::Iso {

void IsoGrid::Describe(Host::ComponentSchema<IsoGrid>& s) { DescribeGrid(s); }

// Handing out a reference lets callers switch building in Start off for all grids at once; the
// reset callback puts it back to true.
bool& IsoGrid::BuildOnStart() {
  static bool value = true;
  static Host::StaticReset reset([] { value = true; });
  return value;
}

void IsoGrid::Awake() {
  if (BuildOnAwake) {
    BuildGrid();
    // Set even if the build was refused, so Start does not try, and log, a second time.
    builtOnAwake_ = true;
  }
}

void IsoGrid::Start() {
  // A grid built before its first frame (by its board or a tool) keeps what stands on it.
  if (!builtOnAwake_ && !built_ && BuildOnStart()) BuildGrid();
  IsSelected = false;
}

void IsoGrid::CreateGrid() { grid = Host::RectGrid<IsoGridCell>(gridDimensions.x, gridDimensions.y); }

void IsoGrid::CreateMap() { map = Host::LinearGridMap::Identity(); }

bool IsoGrid::BuildGrid() {
  std::vector<IsoTile*> found = tiles ? tiles->GetComponentsInChildren<IsoTile>(true) : std::vector<IsoTile*>{};
  // The sorted order decides which tile belongs to which cell, as tile i goes to cell i below. The
  // stable sort keeps tiles that compare equal in the order they were found.
  std::stable_sort(found.begin(), found.end(), [](const IsoTile* a, const IsoTile* b) { return a->CompareTo(b) < 0; });
  const long cells = static_cast<long>(std::max(gridDimensions.x, 0)) * std::max(gridDimensions.y, 0);
  // Mended: a board with fewer tiles than cells used to index past the tile list; it is refused instead.
  if (static_cast<long>(found.size()) < cells) {
    Host::Log::ErrorFormat("Grid {0} has {1} tiles for its {2} x {3} cells and cannot be built.", Name(), found.size(),
                           gridDimensions.x, gridDimensions.y);
    // A refused build also drops the cells and tiles of an earlier one, so the grid does not go on
    // with a stale layout.
    grid = Host::RectGrid<IsoGridCell>();
    gridTiles_.clear();
    built_ = false;
    return false;
  }
  CreateGrid();
  // Virtual, and an override may do more than set the map: the floor grid also replaces the
  // authored gridOffset here.
  CreateMap();
  gridTiles_.clear();
  // Tiles beyond the cell count are kept in this list too, but get no cell and no new gridPoint.
  for (IsoTile* tile : found) gridTiles_.emplace_back(tile);
  for (int i = 0; i < grid.Count(); ++i) {
    const CellCoord point = grid.PointAt(i);
    IsoGridCell& cell = grid.Cells()[i];
    cell.tile = gridTiles_[i];
    cell.polyStack.Clear();
    // This is what GetPointOnGrid reads to get from a tile back to its cell.
    found[i]->gridPoint = {static_cast<float>(point.x), static_cast<float>(point.y)};
    // Called last for each cell, so an override finds the tile set and the stack empty.
    InitCell(point, cell);
  }
  built_ = true;
  return true;
}

const std::vector<IsoTile*> IsoGrid::GridTiles() const {
  std::vector<IsoTile*> out;
  for (const auto& t : gridTiles_) out.push_back(t.Get());
  return out;
}

CellCoord IsoGrid::GetPointOnGrid(const IsoTile* tile) const {
  if (!tile) return {};
  // Truncation toward zero, as the tile's float coordinates are whole numbers written by the build.
  return {static_cast<int>(tile->gridPoint.x), static_cast<int>(tile->gridPoint.y)};
}

// RIGHT shares the default branch, so a value outside the four directions also steps by +1 in x.
CellCoord IsoGrid::GetGridPointTranslation(Direction direction) {
  switch (direction) {
    case Direction::UP: return {0, 1};
    case Direction::DOWN: return {0, -1};
    case Direction::LEFT: return {-1, 0};
    default: return {1, 0};
  }
}

bool IsoGrid::IsPolyominoEntirelyOnGrid(const Polyomino* polyomino) const {
  if (!polyomino) return false;
  for (const auto& p : polyomino->Points())
    if (!grid.Contains(p)) return false;
  return true;
}

bool IsoGrid::IsPolyominoEntirelyOnGrid(const IsoPolyomino* poly) const {
  return poly && IsPolyominoEntirelyOnGrid(poly->GetPolyomino().get());
}

void IsoGrid::UpdateIsoCellPositions(IsoPolyomino* isoPoly) {
  if (!isoPoly || !isoPoly->GetPolyomino()) return;
  const auto cells = isoPoly->IsoCells();
  const auto& points = isoPoly->GetPolyomino()->Points();
  // Stops at the shorter of the two lists. A cell whose point is off the grid or has no tile keeps
  // its old position.
  for (std::size_t i = 0; i < cells.size() && i < points.size(); ++i) {
    const IsoGridCell* cell = GetGridCell(points[i]);
    if (!cell || !cell->tile) continue;
    cells[i]->SetIsoPosition(cell->tile->IsoPosition() + gridOffset);
  }
}

void IsoGrid::UpdateIsoCellPositions(const PolyList& isoPolys) {
  for (IsoPolyomino* p : isoPolys) UpdateIsoCellPositions(p);
}

// On each axis m is the shape's minimum, s its size and d the grid's size. With d = 5, m = -2
// gives +2, while m = 4 and s = 3 would end at 6, so the shift is 5 - 3 - 4 = -2 and the shape
// covers 2 to 4. A shape larger than the grid has no shift that fits, so FitsGrid has to hold
// first.
CellCoord IsoGrid::CalcTranslationBackOnGrid(const Polyomino& poly) const {
  const auto& b = poly.Bounds();
  auto axis = [](int m, int s, int d) {
    if (m < 0) return -m;
    if (m + s - 1 > d - 1) return d - s - m;
    return 0;
  };
  return {axis(b.min.x, b.size.x, grid.width()), axis(b.min.y, b.size.y, grid.height())};
}

CellCoord IsoGrid::SelectRandomGridPoint() const {
  if (grid.Count() == 0) return {};
  const int index = Host::Random::Range(0, grid.Count());  // max exclusive
  const IsoGridCell& cell = grid.Cells()[static_cast<std::size_t>(std::clamp(index, 0, grid.Count() - 1))];
  // The tile's own point is preferred; a cell without a tile takes its point from the index.
  return cell.tile ? GetPointOnGrid(cell.tile.Get()) : grid.PointAt(index);
}

// Looks at size only, not position: a shape that passes may still lie off the grid until it is
// shifted by CalcTranslationBackOnGrid.
bool IsoGrid::FitsGrid(const Polyomino& poly) const {
  const auto& b = poly.Bounds();
  return b.size.x <= grid.width() && b.size.y <= grid.height();
}

}  // namespace Velmora::Logic::Iso
