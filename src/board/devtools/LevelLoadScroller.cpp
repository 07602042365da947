/*
 * Feeds a list scroller with text rows and keeps them in step with scrollData. Awake makes this
 * object the list's data source and starts listening for the developer engine; its Start state
 * fills the entries and reloads. From then on the list pulls what it needs through the count, size
 * and view callbacks. The add and remove methods change scrollData first and reload afterwards, so
 * the list reads the new entries.
 */
#include "board/devtools/LevelLoadScroller.h"

#include <algorithm>
#include <string>

#include "board/devtools/LevelLoadCellView.h"
#include "board/devtools/Species.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "ui/lists/ScrollableTextData.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::LevelLoadScroller)

// Only the bus key: the developer tools sit above the board and include it.
namespace Velmora::Developer {
class DeveloperEngine;
}

namespace Velmora::Logic::Iso {

void LevelLoadScroller::Describe(Host::ComponentSchema<LevelLoadScroller>& s) {
  s.Field("scroller", &LevelLoadScroller::scroller);
  s.Field("cellView", &LevelLoadScroller::cellView);
  s.Field("cellHeight", &LevelLoadScroller::cellHeight);
}

void LevelLoadScroller::Awake() {
  // A missing list is logged but does not stop the setup: the listener is still registered and
  // entries still gather in scrollData, with nothing to show them.
  if (auto* list = scroller.Get())
    list->SetDataSource(this);
  else
    Host::Log::ErrorFormat("LevelLoadScroller '{0}' has no list scroller; the level list stays empty.", gameObject()->name);
  GrandCentralDispatch::RegisterBroadcastListener<Developer::DeveloperEngine, GameState>(
      {this, &LevelLoadScroller::OnDeveloperEngine});
  listening_ = true;
}

void LevelLoadScroller::OnDestroy() {
  // The flag keeps this from removing a listener that Awake never registered.
  if (listening_)
    GrandCentralDispatch::DeregisterBroadcastListener<Developer::DeveloperEngine, GameState>(
        {this, &LevelLoadScroller::OnDeveloperEngine});
  listening_ = false;
}

void LevelLoadScroller::OnDeveloperEngine(GameState state) {
  if (state != GameState::Start) return;
  for (Species species : AllSpecies)
    scrollData.push_back(std::make_shared<UI::ScrollableTextData>(std::string(ToText(species)), cellHeight));
  Reload();
}

int LevelLoadScroller::GetNumberOfCells(Host::ListScroller&) { return static_cast<int>(scrollData.size()); }

float LevelLoadScroller::GetCellViewSize(Host::ListScroller&, int) {
  // The first entry speaks for all rows, so the index is ignored; the empty check guards front(),
  // which needs at least one entry.
  return scrollData.empty() ? 0 : scrollData.front()->cellHeight();
}

Host::ListScrollerCellView* LevelLoadScroller::GetCellView(Host::ListScroller& list, int dataIndex) {
  // The entries are public: changed without a reload, the list may still ask for a row now gone.
  if (dataIndex < 0 || dataIndex >= static_cast<int>(scrollData.size())) return nullptr;
  // The list supplies the view from the row template; a view of another type cannot be filled
  // here, so null is returned.
  auto* view = dynamic_cast<LevelLoadCellView*>(list.GetCellView(cellView.Get()));
  if (!view) return nullptr;
  // Entries are held by their interface, and one that is not text data gives a blank row rather
  // than none.
  const auto* text = dynamic_cast<const UI::ScrollableTextData*>(scrollData[static_cast<std::size_t>(dataIndex)].get());
  view->SetContent(text ? text->content() : std::string());
  view->Scroller = Host::Handle<LevelLoadScroller>(this);
  return view;
}

void LevelLoadScroller::AddScrollData(std::shared_ptr<UI::IScrollableData> data) {
  scrollData.push_back(std::move(data));
  Reload();
}

void LevelLoadScroller::RemoveScrollData(const std::shared_ptr<UI::IScrollableData>& data) {
  // Matches by pointer, not by text, and removes only the first match. An unknown entry changes
  // nothing, though the list still reloads.
  if (auto it = std::find(scrollData.begin(), scrollData.end(), data); it != scrollData.end()) scrollData.erase(it);
  Reload();
}

void LevelLoadScroller::AddScrollDataRange(const std::vector<std::shared_ptr<UI::IScrollableData>>& data) {
  scrollData.insert(scrollData.end(), data.begin(), data.end());
  Reload();
}

void LevelLoadScroller::RemoveScrollDataRange(const std::vector<std::shared_ptr<UI::IScrollableData>>& data) {
  // Each given entry removes at most one occurrence: taking {A} from A, A, B leaves A, B. The
  // single reload waits until all are gone.
  for (const auto& entry : data)
    if (auto it = std::find(scrollData.begin(), scrollData.end(), entry); it != scrollData.end()) scrollData.erase(it);
  Reload();
}

void LevelLoadScroller::CellSelected(UI::ScrollCellView&) {}

void LevelLoadScroller::Reload() {
  if (auto* list = scroller.Get()) list->ReloadData();
}

}  // namespace Velmora::Logic::Iso
