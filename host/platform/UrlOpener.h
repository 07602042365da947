// How a web address reaches the system's browser.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace Host {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool Open(const std::string& url) = 0;
};

// Starts the desktop's opener program (xdg-open) with the address as its one argument: no shell is
// involved, so nothing in the address is ever interpreted. Open never waits for the program: its exit
// is collected without blocking by the next Open or ReapFinished, and a failed exit is logged then.
class SystemUrlOpener final : public UrlOpener {
 public:
  // Collects the exit of a child; ::waitpid unless a test stands in.
  using WaitFunction = std::function<pid_t(pid_t pid, int* status, int options)>;

  // program: the opener and any arguments before the address.
  explicit SystemUrlOpener(std::vector<std::string> program = {DefaultProgram}, WaitFunction wait = {});

  // True when the opener program started; its outcome comes later, in the log.
  bool Open(const std::string& url) override;
  // Collects every opener that has ended, without blocking; returns how many are still running.
  std::size_t ReapFinished();
  std::size_t RunningCount() const { return running_.size(); }

  // The program and arguments Open starts with the default opener, for inspection.
  static std::vector<std::string> CommandFor(const std::string& url);
  // Hands a started child over to this opener, to be collected like its own.
  void Adopt(pid_t pid, std::string url) { running_.push_back({pid, std::move(url)}); }

 private:
  static constexpr const char* DefaultProgram = "xdg-open";
  struct Child {
    pid_t pid;
    std::string url;
  };

  std::vector<std::string> program_;
  WaitFunction wait_;
  std::vector<Child> running_;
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
