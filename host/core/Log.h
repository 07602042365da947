// The one logger: info, warning and error lines to stderr, with an in-memory capture tests read back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Format.h"

namespace Host {

enum class LogLevel { Info, Warning, Error };
const char* ToText(LogLevel level);

struct LogLine {
  LogLevel level;
  std::int64_t frame;  // the frame during which the line was written
  std::string text;
};

class Log {
 public:
  static void Write(LogLevel level, std::string text);
  static void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
  static void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
  static void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }

  template <class... Args>
  static void InfoFormat(std::string_view format, const Args&... args) {
    Info(Format(format, args...));
  }
  template <class... Args>
  static void WarningFormat(std::string_view format, const Args&... args) {
    Warning(Format(format, args...));
  }
  template <class... Args>
  static void ErrorFormat(std::string_view format, const Args&... args) {
    Error(Format(format, args...));
  }

  // Capture keeps every line in memory (tests read it back); echo decides whether lines also go to stderr.
  static void SetCapture(bool capture);
  static void SetEcho(bool echo);
  static void SetMinimumEchoLevel(LogLevel level);
  static const std::vector<LogLine>& Captured();
  static void ClearCaptured();
  static bool Contains(std::string_view text);
  static std::size_t Count(std::string_view text);
  static std::size_t CountAtLeast(LogLevel level);

  // One watcher of every line as it is written, captured or not (empty: none). A line the watcher
  // writes itself reaches the stream and the capture but not the watcher again.
  static void SetListener(std::function<void(const LogLine&)> listener);

  // The frame number travels with each line; the frame loop installs its counter here.
  static void SetFrameSource(std::function<std::int64_t()> source);
};

}  // namespace Host
