// The developer menu's level list: when the developer engine starts it lists one row per Species
// value, in declaration order, on its list scroller. Rows can be added and removed; selecting one
// does nothing yet.
#pragma once

#include <memory>
#include <vector>

#include "framework/GameState.h"
#include "host/objects/Handle.h"
#include "host/ui/IListScrollerDataSource.h"
#include "host/ui/ListScroller.h"
#include "ui/lists/IScrollableData.h"
#include "ui/lists/ListScrollerDelegate.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Logic::Iso {

class LevelLoadCellView;

class LevelLoadScroller : public UI::ListScrollerDelegate, public Host::IListScrollerDataSource {
 public:
  // Authored.
  Host::Handle<Host::ListScroller> scroller;
  Host::Handle<LevelLoadCellView> cellView;  // row template
  float cellHeight = 30;

  std::vector<std::shared_ptr<UI::IScrollableData>> scrollData;

  static void Describe(Host::ComponentSchema<LevelLoadScroller>& s);

  void Awake() override;
  void OnDestroy() override;

  int GetNumberOfCells(Host::ListScroller& list) override;
  // Every row is as tall as the first entry's cell.
  float GetCellViewSize(Host::ListScroller& list, int dataIndex) override;
  Host::ListScrollerCellView* GetCellView(Host::ListScroller& list, int dataIndex) override;

  void AddScrollData(std::shared_ptr<UI::IScrollableData> data);
  void RemoveScrollData(const std::shared_ptr<UI::IScrollableData>& data);
  void AddScrollDataRange(const std::vector<std::shared_ptr<UI::IScrollableData>>& data);
  void RemoveScrollDataRange(const std::vector<std::shared_ptr<UI::IScrollableData>>& data);

  void CellSelected(UI::ScrollCellView& cell) override;

 private:
  void OnDeveloperEngine(GameState state);
  void Reload();
  bool listening_ = false;
};

}  // namespace Velmora::Logic::Iso
