// Where a background task stands, as its starter sees it.
#pragma once

namespace Velmora {

enum class TaskState { Init = 0, Running = 1, Done = 2, Cancelled = 3, Error = 4 };

inline const char* ToText(TaskState state) {
  static const char* const names[] = {"Init", "Running", "Done", "Cancelled", "Error"};
  const auto i = static_cast<int>(state);
  return i >= 0 && i < 5 ? names[i] : "?";
}

}  // namespace Velmora
