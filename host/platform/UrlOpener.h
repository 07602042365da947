// How a web address reaches the system's browser.
#pragma once

#include <string>
#include <vector>

namespace Host {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool Open(const std::string& url) = 0;
};

// Starts the desktop's opener program (xdg-open) with the address as its one argument: no shell is
// involved, so nothing in the address is ever interpreted.
class SystemUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
  // The program and arguments Open starts, for inspection.
  static std::vector<std::string> CommandFor(const std::string& url);
};

// Remembers the addresses instead of opening them.
class RecordingUrlOpener final : public UrlOpener {
 public:
  std::vector<std::string> opened;
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

}  // namespace Host
