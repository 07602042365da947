// The text clipboard. Headless runs keep it in memory; the window front end installs the real one.
#pragma once

#include <functional>
#include <string>

namespace Host {

class Clipboard {
 public:
  static void SetText(const std::string& text);
  static std::string GetText();
  // The window front end routes the clipboard to the desktop; empty functions return to memory.
  static void Install(std::function<void(const std::string&)> set, std::function<std::string()> get);
};

}  // namespace Host
