#include "ui/console/Console.h"

#include <memory>

#include "host/loop/World.h"
#include "host/objects/Handle.h"
#include "ui/console/ConsoleData.h"
#include "ui/console/ConsoleScroller.h"

namespace Velmora::UI::Console {

namespace {
constexpr float LineHeight = 14;
constexpr float HeaderHeight = 25;
constexpr int HeaderSize = 20;

// Mended: the list found on first use was kept for the whole run and went stale after a scene change.
// It is held by handle, which reads empty once the list is destroyed, and looked up again then.
Host::Handle<ConsoleScroller>& Found() {
  static Host::Handle<ConsoleScroller> found;
  return found;
}

void Add(std::shared_ptr<IConsoleData> line) {
  if (ConsoleScroller* scroller = Console::Scroller()) scroller->AddLine(std::move(line));
}
}  // namespace

ConsoleScroller* Console::Scroller() {
  if (ConsoleScroller* scroller = Found().Get()) return scroller;
  Host::World* world = Host::World::TryCurrent();
  ConsoleScroller* scroller = world ? world->FindObjectOfType<ConsoleScroller>(true) : nullptr;
  Found() = Host::Handle<ConsoleScroller>(scroller);
  return scroller;
}

void Console::Print(const std::string& text) { Add(std::make_shared<ConsoleData>(text, LineHeight)); }

void Console::PrintHeader(const std::string& text) {
  auto style = std::make_shared<FontData>();
  style->SetSize(HeaderSize);
  style->SetStyle(Host::FontStyle::Bold);
  Add(std::make_shared<ConsoleData>(text, HeaderHeight, std::move(style)));
}

std::string Console::ListItemText(const std::string& text, int indentLevel) {
  return std::string(static_cast<std::size_t>(indentLevel > 0 ? indentLevel * indentSize : 0), ' ') + "- " + text;
}

void Console::PrintListItem(const std::string& text, int indentLevel) {
  Add(std::make_shared<ConsoleData>(ListItemText(text, indentLevel), LineHeight));
}

}  // namespace Velmora::UI::Console
