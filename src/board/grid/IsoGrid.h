// A rectangle of cells laid over authored scene tiles, each cell with a bottom-first stack of pieces,
// and at most one lifted selection with its placement test. Base of FloorGrid and WallGrid.
//
// Coordinates: grid points (x right, y north), 0 <= x < width, 0 <= y < height. Every query that
// takes a point or a piece checks the grid's bounds, so nothing ever indexes outside it; pieces are
// moved and turned only to places where all their cells lie on the grid.
//
// Queries and stack views are in IsoGrid.cpp and IsoGridStacks.cpp; the moves in IsoGridMoves.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/grid/ActiveSelectionState.h"
#include "board/grid/IISoGridAction.h"
#include "board/grid/IsoGridCell.h"
#include "board/grid/IsoPolyomino.h"
#include "board/shapes/Polyomino.h"
#include "framework/Direction.h"
#include "host/grid/LinearGridMap.h"
#include "host/grid/RectGrid.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/GameObject.h"
#include "host/routines/Routine.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Logic::Iso {

class IsoPolyomino;
class IsoTile;

using PolyList = std::vector<IsoPolyomino*>;

class IsoGrid : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<IsoGrid>& s);
  template <class T>
  static void DescribeGrid(Host::ComponentSchema<T>& s) {
    s.Field("gridOffset", static_cast<Host::Vector3 T::*>(&IsoGrid::gridOffset));
    s.Field("tiles", static_cast<Host::Handle<Host::GameObject> T::*>(&IsoGrid::tiles));
    s.Field("gridRoot", static_cast<Host::Handle<Host::GameObject> T::*>(&IsoGrid::gridRoot));
    s.Field("gridDimensions", static_cast<Host::Vector2Int T::*>(&IsoGrid::gridDimensions));
    s.Field("BuildOnAwake", static_cast<bool T::*>(&IsoGrid::BuildOnAwake));
  }

  // Life cycle.
  void Awake() override;
  void Start() override;

  // Building (IsoGrid.cpp).
  // Builds the cells and gives them their tiles; false (logged, nothing built) when the board has
  // fewer tiles than cells.
  virtual bool BuildGrid();
  bool IsBuilt() const { return built_; }
  const std::vector<IsoTile*> GridTiles() const;
  Host::Vector3 DefaultGridOffset() const { return gridOffset; }
  CellCoord GetPointOnGrid(const IsoTile* tile) const;
  static CellCoord GetGridPointTranslation(Direction direction);
  bool IsPolyominoEntirelyOnGrid(const Polyomino* polyomino) const;
  bool IsPolyominoEntirelyOnGrid(const IsoPolyomino* poly) const;
  void UpdateIsoCellPositions(IsoPolyomino* isoPoly);
  void UpdateIsoCellPositions(const PolyList& isoPolys);
  const std::string& Name() const { return gameObject()->name; }

  // Cell and stack queries (IsoGridStacks.cpp). Points outside the grid read as no cell / empty.
  IsoGridCell* GetGridCell(CellCoord gridCoord);
  const IsoGridCell* GetGridCell(CellCoord gridCoord) const;
  // The stack of the cell at pt; an empty stack for a point outside the grid.
  const IsoStack<IsoPolyomino>& GetCellStackAt(CellCoord pt) const;
  IsoPolyomino* GetBottomPolyAt(CellCoord pt) const { return GetCellStackAt(pt).Root(); }
  IsoPolyomino* GetTopPolyAt(CellCoord pt) const { return GetCellStackAt(pt).Peek(); }
  bool AllCellsValidForPolyomino(const IsoPolyomino* poly) const;
  bool AllCellsEmptyForPolyomino(const IsoPolyomino* poly) const;
  static bool StacksMatch(const IsoStack<IsoPolyomino>& first, const IsoStack<IsoPolyomino>& second);
  bool StacksMatchForPolyCells(const IsoPolyomino* poly) const;
  static int DetermineStackInsertionIndex(const IsoStack<IsoPolyomino>& dstStack, const IsoStack<IsoPolyomino>& srcStack);
  bool IsStackTopUniqueForPolyCells(const IsoPolyomino* poly) const;
  int GetStackHeight(const IsoPolyomino* poly) const;
  int GetStackPosition(const IsoPolyomino* poly) const;
  PolyList GetUnstackableList(const IsoPolyomino* poly) const;
  bool IsCurrentStackLegal() const { return activeSelectionState.currentPlacementTest.IsStackable(); }
  bool IsGridReadyToUnstack() const { return activeSelectionState.currentPlacementTest.IsLegal(); }
  bool CanPlaceItemOnGrid(const IsoPolyomino* imo) const;
  bool GridIsEmptyForItem(const IsoPolyomino* imo) const;
  bool IsPointOnGrid(float x, float y) const;
  std::vector<CellCoord> GetValidNeighbors(CellCoord point) const;
  bool CanItemMoveInDirection(const IsoPolyomino* item, Direction direction) const;
  // Whether the neighbour of the truncated point lies on the grid.
  bool CanMoveNorth(float x, float y) const { return IsPointOnGrid(x, y + 1); }
  bool CanMoveSouth(float x, float y) const { return IsPointOnGrid(x, y - 1); }
  bool CanMoveEast(float x, float y) const { return IsPointOnGrid(x + 1, y); }
  bool CanMoveWest(float x, float y) const { return IsPointOnGrid(x - 1, y); }
  static CellCoord GetTargetGridPoint() { return {1, 1}; }
  // The grid point of a cell picked uniformly with the game's random source; (0, 0) on an empty grid.
  CellCoord SelectRandomGridPoint() const;

  // The lifted selection as if set down where the test says (a new list each call).
  PolyList GetEffectiveStackForActiveSelection() const;
  bool IsAffectedByActivePlacement(const IsoPolyomino* isoPoly) const;
  bool IsEffectivelyInStack(const IsoPolyomino* piece) const;
  bool IsEffectivelyStackedOnAnother(const IsoPolyomino* piece) const;
  int GetEffectiveStackSizeFor(const IsoPolyomino* piece) const;
  IsoPolyomino* GetEffectiveStackBottom(const IsoPolyomino* piece) const;
  int GetEffectiveStackPosition(const IsoPolyomino* piece) const;
  IsoPolyomino* GetEffectiveStackTargetFor(const IsoPolyomino* isoPoly) const;
  IsoPolyomino* GetEffectiveStackTargeterFor(const IsoPolyomino* isoPoly) const;
  bool IsStableStackTop(const IsoPolyomino* piece) const;
  bool IsStableStackBottom(const IsoPolyomino* piece) const;
  IsoPolyomino* GetStableStackBottom(const IsoPolyomino* piece) const;
  int GetStableStackPosition(const IsoPolyomino* isoPoly) const;
  int GetSavableStackPosition(const IsoPolyomino* isoPoly) const;
  static void UpdatePolyGraphicsInStack(const PolyList& list);
  void UpdateAllPolyGraphics();
  void UpdatePolyGraphicsBasedOnPlacementTest();
  void UpdateActivePolyStackGraphics();
  void UpdateGraphicsForStablePoly(IsoPolyomino* stablePoly);

  // The placement test of the selection's base where it now stands.
  void PerformGridPlacementTest(IsoPolyomino* bottomActivePoly);

  // Moves (IsoGridMoves.cpp).
  void PlaceItem(IsoPolyomino* item) { PlaceItem(item, CellCoord{0, 0}, Direction::UP); }
  // A shape reaching beyond the grid is shifted back onto it; one that cannot fit is refused (logged).
  virtual void PlaceItem(IsoPolyomino* item, CellCoord gridPoint, Direction direction);
  virtual void PlaceItemFromSaveFile(IsoPolyomino* item, CellCoord gridPoint, Direction direction);
  virtual void PlaceItem(IsoPolyomino* item, IsoTile* tile);
  bool Move(IsoPolyomino* isoPoly, CellCoord translationVector);
  bool Move(IsoPolyomino* imo, const IsoTile* currentTile, const IsoTile* targetTile);
  bool TryMoveItemInDirection(IsoPolyomino* poly, Direction direction) {
    return Move(poly, GetGridPointTranslation(direction));
  }
  // Turns the lifted selection; false (nothing changes) when the turned base cannot fit the grid.
  virtual bool Rotate(IsoPolyomino* isoPoly, RotationDirection direction);
  void ShallowRotate(IsoPolyomino* item, RotationDirection direction);
  virtual bool TrySetItemUnstable(IsoPolyomino* basePoly);
  virtual bool TrySetItemStable(IsoPolyomino* poly);
  bool TrySetStackStable(IsoPolyomino* basePoly);
  bool TryUnstackPolyFromStack(IsoPolyomino* unstackPoly, IsoPolyomino* basePoly);
  Host::Routine UnstackPoly(IsoPolyomino* poly);
  // False (logged, nothing changes) when the piece is neither on top of all its stacks nor the lifted base.
  virtual bool RemoveItem(IsoPolyomino* poly, bool removeFromBoard);
  virtual void ClearItemsFromGrid();
  void SwapGridCells(IsoGrid& targetGrid);

  // Stack building blocks.
  void SetPolyStable(IsoPolyomino* poly);
  void PushOnCellStackAt(CellCoord pt, IsoPolyomino* poly);
  void RemoveFromCellStackAt(CellCoord pt, IsoPolyomino* poly);
  void ClearCellStackAt(CellCoord pt);
  void InsertIntoCellStackAt(CellCoord pt, int stackPosition, IsoPolyomino* poly);
  IsoPolyomino* PlaceStackOnCellStacks(const PolyList& srcPolyStack);
  IsoPolyomino* PlaceStackUnderCellStacks(const PolyList& srcPolyStack);
  PolyList GetStablePolyStackAt(const IsoPolyomino* basePoly) const;
  bool IsOnlyPolyInStableStack(const IsoPolyomino* poly) const;
  void RemoveSingleItem(IsoPolyomino* isoPoly, bool removeFromBoard);
  CellCoord CalcTranslationBackOnGrid(const Polyomino& poly) const;
  // Roots farther than this from the grid's origin are refused, so a shape's cells and the shift
  // back onto the grid stay far from int overflow.
  static constexpr int MaxCellReach = 1 << 16;
  static bool IsWithinCellReach(CellCoord cell) {
    return cell.x >= -MaxCellReach && cell.x <= MaxCellReach && cell.y >= -MaxCellReach && cell.y <= MaxCellReach;
  }
  // Whether a shape of this bounding size fits the grid at all.
  bool FitsGrid(const Polyomino& poly) const;
  static void TranslatePolysWithoutBoundsCheck(const PolyList& polyStack, CellCoord translation);
  static void TransformPolysWithoutBoundsCheck(const PolyList& polyStack, RotationDirection direction, CellCoord translation);
  static void TransformPolysWithoutBoundsCheck(const PolyList& polyStack, CellCoord translation, RotationDirection direction);
  // Stack turning (IsoGridRotation.cpp).
  static void RotatePolysWithoutBoundsCheck(const PolyList& polyStack, RotationDirection direction);
  static bool AllPolysAreSameType(const PolyList& polyList);
  static void SimpleRotateWithoutBoundsCheck(const PolyList& polyList, RotationDirection direction);
  static void ComplexRotateWithoutBoundsCheck(const PolyList& polyStack, RotationDirection direction);

  // Authored.
  Host::Vector3 gridOffset{};
  Host::Handle<Host::GameObject> tiles;
  Host::Handle<Host::GameObject> gridRoot;
  Host::Vector2Int gridDimensions{};
  bool BuildOnAwake = false;
  static bool& BuildOnStart();

  // Built.
  Host::RectGrid<IsoGridCell> grid;
  Host::LinearGridMap map;
  ActiveSelectionState activeSelectionState;
  bool IsSelected = false;

 protected:
  virtual void CreateGrid();
  virtual void CreateMap();
  virtual void InitCell(CellCoord, IsoGridCell&) {}
  // The base operations, for kinds of grid that add to them.
  void BasePlaceItem(IsoPolyomino* item, CellCoord gridPoint, Direction direction);
  void BasePlaceItem(IsoPolyomino* item, IsoTile* tile);
  // Fresh cells in the table orientation turned to the facing, root at the point and shifted back
  // onto the grid; false (logged, piece untouched) when the shape cannot fit in that facing.
  bool PrepareItem(IsoPolyomino* item, CellCoord gridPoint, Direction direction);

 private:
  PolyList Selection() const { return activeSelectionState.selectedStack.Items(); }
  const IsoStack<IsoPolyomino>* RootStackOf(const IsoPolyomino* piece) const;
  bool InEffectiveStack(const IsoPolyomino* piece, PolyList& effective) const;

  std::vector<Host::Handle<IsoTile>> gridTiles_;
  bool built_ = false;
  bool builtOnAwake_ = false;
};

}  // namespace Velmora::Logic::Iso
