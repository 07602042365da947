/*
 * Keeps the console's lines in scrollData and serves them to a list widget as its data source.
 * Additions append to scrollData, then reload the widget and jump to the end; the widget asks back
 * for the count, heights and filled cells. Start has to connect the two before anything can
 * appear. Hiding and showing toggle the widget's game object and leave the lines in place.
 */
#include "ui/console/ConsoleScroller.h"

#include "host/objects/GameObject.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/ListScroller.h"
#include "ui/console/ConsoleCellView.h"

namespace Velmora::UI::Console {

void ConsoleScroller::Describe(Host::ComponentSchema<ConsoleScroller>& s) {
  s.Field("myScroller", &ConsoleScroller::myScroller).Field("consoleCellTemplate", &ConsoleScroller::consoleCellTemplate);
}

void ConsoleScroller::Start() {
  if (Host::ListScroller* list = myScroller.Get()) list->SetDataSource(this);
  // Lines added before Start are dropped here.
  scrollData.clear();
}

int ConsoleScroller::GetNumberOfCells(Host::ListScroller&) { return static_cast<int>(scrollData.size()); }

float ConsoleScroller::GetCellViewSize(Host::ListScroller&, int dataIndex) {
  // An index outside the lines gets height 0 instead of reading past the vector.
  if (dataIndex < 0 || dataIndex >= static_cast<int>(scrollData.size())) return 0;
  return scrollData[static_cast<std::size_t>(dataIndex)]->cellHeight();
}

Host::ListScrollerCellView* ConsoleScroller::GetCellView(Host::ListScroller& list, int dataIndex) {
  // The cast gives null when the list returns no cell or one of another type, and that null is
  // handed back to the list.
  auto* cell = dynamic_cast<ConsoleCellView*>(list.GetCellView(consoleCellTemplate.Get()));
  if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(scrollData.size())) return cell;
  const IConsoleData& line = *scrollData[static_cast<std::size_t>(dataIndex)];
  cell->SetContent(line.content());
  // Also called for a line without a style, because a reused cell would otherwise keep the look of
  // its previous line.
  cell->SetFontData(line.fontData());
  return cell;
}

void ConsoleScroller::ReloadAndJumpToLast() {
  Host::ListScroller* list = myScroller.Get();
  if (!list) return;
  list->ReloadData(0);
  // With three lines the jump goes to index 2; an empty list is skipped since its last index would
  // be -1.
  if (!scrollData.empty()) list->JumpToDataIndex(static_cast<int>(scrollData.size()) - 1, 0, 0, true);
}

void ConsoleScroller::AddLine(std::shared_ptr<IConsoleData> data) {
  if (!data) return;
  scrollData.push_back(std::move(data));
  ReloadAndJumpToLast();
}

void ConsoleScroller::AddLines(std::vector<std::shared_ptr<IConsoleData>> dataList, bool animate) {
  if (animate) {
    StartCoroutine(AddLinesAnimated(std::move(dataList)));
    return;
  }
  // Null entries are skipped, and the single reload after the loop covers the whole batch.
  for (auto& data : dataList)
    if (data) scrollData.push_back(std::move(data));
  ReloadAndJumpToLast();
}

// Takes the vector by value so the coroutine owns the lines while it is suspended between them.
// Three lines appear at about 0, 0.2 and 0.4 seconds; a null entry adds nothing but still uses up
// its wait.
Host::Routine ConsoleScroller::AddLinesAnimated(std::vector<std::shared_ptr<IConsoleData>> dataList) {
  for (auto& data : dataList) {
    AddLine(std::move(data));
    co_yield Host::Wait::Seconds(AnimatedLineInterval);
  }
}

void ConsoleScroller::ClearConsole() {
  scrollData.clear();
  if (Host::ListScroller* list = myScroller.Get()) list->ReloadData(0);
}

void ConsoleScroller::HideConsole() {
  if (Host::ListScroller* list = myScroller.Get()) list->gameObject()->SetActive(false);
}

bool ConsoleScroller::IsOpen() const {
  Host::ListScroller* list = myScroller.Get();
  // An inactive parent also counts as closed, even if the list's own object is active.
  return list && list->gameObject()->activeInHierarchy();
}

void ConsoleScroller::ShowConsole() {
  if (IsOpen()) return;
  Host::ListScroller* list = myScroller.Get();
  if (!list) return;
  list->gameObject()->SetActive(true);
  list->ReloadData(0);
}

}  // namespace Velmora::UI::Console

HOST_REGISTER_COMPONENT(Velmora::UI::Console::ConsoleScroller)
HOST_REGISTER_COMPONENT(Velmora::UI::Console::ConsoleCellView)
