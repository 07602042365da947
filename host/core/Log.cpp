/*
 * Hands each written line to stderr, the listener and the in-memory capture, in that order, each
 * of them optional. The setters only change the shared state that Write consults. The counting
 * methods look at captured lines alone, so a line written while capture is off is not counted.
 */
#include "host/core/Log.h"

#include <cstdio>

namespace Host {

namespace {
struct LogState {
  bool capture = true;
  bool echo = true;
  LogLevel minimumEcho = LogLevel::Info;
  std::vector<LogLine> lines;
  std::function<std::int64_t()> frameSource;
  std::function<void(const LogLine&)> listener;
  bool inListener = false;
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

const char* ToText(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string text) {
  auto& state = State();
  const std::int64_t frame = state.frameSource ? state.frameSource() : 0;
  // The minimum level filters stderr only; the listener and the capture still get lower levels.
  if (state.echo && level >= state.minimumEcho) {
    std::fprintf(stderr, "[%s] %s\n", ToText(level), text.c_str());
  }
  // The flag stops a listener that logs from calling itself without end. Such a nested line is
  // captured before the line that caused it, which is stored only after the listener returns.
  if (state.listener && !state.inListener) {
    state.inListener = true;
    const LogLine line{level, frame, text};
    // A copy: the watcher may replace itself.
    const auto listener = state.listener;
    listener(line);
    state.inListener = false;
  }
  // Last, because the move empties the text that the steps above still read.
  if (state.capture) state.lines.push_back(LogLine{level, frame, std::move(text)});
}

void Log::SetListener(std::function<void(const LogLine&)> listener) { State().listener = std::move(listener); }

void Log::SetCapture(bool capture) { State().capture = capture; }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetMinimumEchoLevel(LogLevel level) { State().minimumEcho = level; }
const std::vector<LogLine>& Log::Captured() { return State().lines; }
void Log::ClearCaptured() { State().lines.clear(); }

bool Log::Contains(std::string_view text) { return Count(text) > 0; }

std::size_t Log::Count(std::string_view text) {
  std::size_t n = 0;
  // Compares whole lines, so Contains("load") is false when the only line is "load failed".
  for (const auto& line : State().lines)
    if (line.text == text) ++n;
  return n;
}

std::size_t Log::CountAtLeast(LogLevel level) {
  std::size_t n = 0;
  for (const auto& line : State().lines)
    if (line.level >= level) ++n;
  return n;
}

void Log::SetFrameSource(std::function<std::int64_t()> source) { State().frameSource = std::move(source); }

}  // namespace Host
