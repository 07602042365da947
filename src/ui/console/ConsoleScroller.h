// The on-screen console's list: plain lines, headers and list items, newest at the bottom, scrolled
// to the last line after every addition. Nothing in the game writes to it; developer scenes that
// hold one reach it through Console.
#pragma once

#include <memory>
#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/ui/IListScrollerDataSource.h"
#include "ui/console/IConsole.h"

namespace Host {
template <class T>
class ComponentSchema;
class ListScroller;
}  // namespace Host

namespace Velmora::UI::Console {

class ConsoleCellView;

class ConsoleScroller : public Host::Component, public Host::IListScrollerDataSource, public IConsole {
 public:
  static constexpr float AnimatedLineInterval = 0.2f;  // seconds

  // Authored.
  Host::Handle<Host::ListScroller> myScroller;
  Host::Handle<ConsoleCellView> consoleCellTemplate;

  static void Describe(Host::ComponentSchema<ConsoleScroller>& s);

  const std::vector<std::shared_ptr<IConsoleData>>& Lines() const { return scrollData; }

  int GetNumberOfCells(Host::ListScroller& list) override;
  float GetCellViewSize(Host::ListScroller& list, int dataIndex) override;
  Host::ListScrollerCellView* GetCellView(Host::ListScroller& list, int dataIndex) override;

  void AddLine(std::shared_ptr<IConsoleData> data) override;
  void AddLines(std::vector<std::shared_ptr<IConsoleData>> dataList, bool animate) override;
  void ClearConsole() override;
  void HideConsole() override;
  bool IsOpen() const override;
  void ShowConsole() override;

  void Start() override;

 private:
  Host::Routine AddLinesAnimated(std::vector<std::shared_ptr<IConsoleData>> dataList);
  void ReloadAndJumpToLast();

  std::vector<std::shared_ptr<IConsoleData>> scrollData;
};

}  // namespace Velmora::UI::Console
