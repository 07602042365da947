// The piece tray: the pieces that are not on the board, one cell each (template by piece size, wall
// dominoes their own). Tapping a cell puts the piece on the first floor (or wall) grid at (0, 0)
// facing UP and hides the tray; a piece removed from the board comes back, facing UP. The items
// button's object is active exactly while the tray has entries.
//
// Unlike the design, a removal adds an entry only for a piece that came from the tray and is not
// listed already, so no piece is ever listed twice.
#pragma once

#include <memory>
#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/ui/IListScrollerDataSource.h"
#include "trays/IPuzzlePieceSelectionScroller.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedButton;
class AnimatedElement;
class ListScroller;
}  // namespace Host
namespace Velmora::Logic::Iso {
enum class IISoGridAction;
}

namespace Velmora::QuibShared {

class PuzzlePieceCellView;
class PuzzlePieceScrollData;

class PuzzlePieceSelectionScroller : public Host::Component,
                                     public IPuzzlePieceSelectionScroller,
                                     public Host::IListScrollerDataSource {
 public:
  static constexpr float CellHeight = 200;

  static void Describe(Host::ComponentSchema<PuzzlePieceSelectionScroller>& s);

  int GetNumberOfCells(Host::ListScroller& scroller) override;
  float GetCellViewSize(Host::ListScroller& scroller, int dataIndex) override;
  Host::ListScrollerCellView* GetCellView(Host::ListScroller& scroller, int dataIndex) override;
  void AddItemToList(Host::GameObject* piece) override;
  void ReturnItemToList(Logic::Iso::IsoPolyomino* piece) override;

  void CellSelected(PuzzlePieceCellView& cell);
  void ShowHide();
  void Hide();
  void AddScrollDataRange(const std::vector<Host::GameObject*>& pieces);
  void RemoveScrollDataRange(const std::vector<Host::GameObject*>& pieces);
  bool IsListed(const Host::GameObject* piece) const;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  Host::Handle<Host::ListScroller> scroller;
  Host::Handle<PuzzlePieceCellView> monominoCellView, dominoCellView, trominoCellView, tetrominoCellView, dominoWallCellView;
  Host::Handle<Host::AnimatedButton> itemsButton;
  std::vector<std::shared_ptr<PuzzlePieceScrollData>> scrollData;

 private:
  IPuzzlePieceSelectionScroller* Self() { return this; }
  void OnBoardChanged(Logic::Iso::IsoPolyomino* piece, Logic::Iso::IISoGridAction action);
  void Add(Host::GameObject* piece);
  void Remove(std::size_t index);
  void Reload();
  Host::AnimatedElement* Menu() const;

  // Every piece that has been in the tray: only these come back when removed from the board.
  std::vector<Host::Handle<Host::GameObject>> fromTray_;
};

}  // namespace Velmora::QuibShared
