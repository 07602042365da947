// The placed-piece list: the selectable pieces on the board by name, in the order placed; tapping an
// entry lifts that piece's stack from its bottom piece. Environment pieces never enter it.
#pragma once

#include <memory>
#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/ui/IListScrollerDataSource.h"
#include "ui/lists/ScrollableData.h"
#include "ui/lists/ScrollCellView.h"

namespace Host {
template <class T>
class ComponentSchema;
class ListScroller;
class Text;
}  // namespace Host
namespace Velmora::Logic::Iso {
class IsoPolyomino;
enum class IISoGridAction;
}  // namespace Velmora::Logic::Iso

namespace Velmora::QuibShared {

class InteractableScrollData : public UI::ScrollableData {
 public:
  InteractableScrollData(Logic::Iso::IsoPolyomino* item, float cellHeight);
  Host::Handle<Logic::Iso::IsoPolyomino> item;
};

class InteractableScrollCellView : public UI::ScrollCellView {
 public:
  static void Describe(Host::ComponentSchema<InteractableScrollCellView>& s);
  // The entry's button: lifts the piece's stack.
  void Selected();

  Host::Handle<Logic::Iso::IsoPolyomino> item;
  Host::Handle<Host::Text> itemName;
};

class InteractablePiecesScroller : public Host::Component, public Host::IListScrollerDataSource {
 public:
  static void Describe(Host::ComponentSchema<InteractablePiecesScroller>& s);

  int GetNumberOfCells(Host::ListScroller& scroller) override;
  float GetCellViewSize(Host::ListScroller& scroller, int dataIndex) override;
  Host::ListScrollerCellView* GetCellView(Host::ListScroller& scroller, int dataIndex) override;

  // Selectable pieces only; a piece already listed is not added twice, an unlisted one not removed.
  void AddItem(Logic::Iso::IsoPolyomino* piece);
  void RemoveItem(Logic::Iso::IsoPolyomino* piece);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  Host::Handle<Host::ListScroller> scroller;
  Host::Handle<InteractableScrollCellView> cellView;
  std::vector<std::shared_ptr<InteractableScrollData>> scrollData;
  int cellHeight = 60;

 private:
  void OnBoardChanged(Logic::Iso::IsoPolyomino* piece, Logic::Iso::IISoGridAction action);
  void Reload();
};

}  // namespace Velmora::QuibShared
