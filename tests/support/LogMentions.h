// Whether a captured log line holds a piece of text, for lines whose rest (a path, a time stamp, a
// stored value) a test does not fix.
#pragma once

#include <string>
#include <string_view>

#include "host/core/Log.h"

namespace Testing {

inline bool LogMentions(std::string_view part) {
  for (const auto& line : Host::Log::Captured())
    if (line.text.find(part) != std::string::npos) return true;
  return false;
}

// How many captured lines hold it.
inline std::size_t CountLogMentions(std::string_view part) {
  std::size_t count = 0;
  for (const auto& line : Host::Log::Captured())
    if (line.text.find(part) != std::string::npos) ++count;
  return count;
}

}  // namespace Testing
