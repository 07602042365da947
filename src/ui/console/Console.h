// Writing to the on-screen console: plain lines, headers and indented list items. The console list
// is the first ConsoleScroller of the world; without one every call does nothing.
#pragma once

#include <string>

namespace Velmora::UI::Console {

class ConsoleScroller;

class Console {
 public:
  static constexpr int indentSize = 4;

  // A line 14 units tall in the default style.
  static void Print(const std::string& text);
  // A line 25 units tall, size 20, bold.
  static void PrintHeader(const std::string& text);
  // indentLevel x 4 spaces, "- ", the text; 14 units tall.
  static void PrintListItem(const std::string& text, int indentLevel);
  static std::string ListItemText(const std::string& text, int indentLevel);

  // The console list now; looked up again once the one found before is gone.
  static ConsoleScroller* Scroller();
};

}  // namespace Velmora::UI::Console
