// Every call into the audio layer, in order, so headless tests can see what would have sounded.
//
// Lines read "<who>: <what>", for example "Controller 'Music 0': FadeToVolume 0 over 1" or
// "SoundGroups: Play 'Bell' variation 'bell-1' at 1". The frame number travels with each entry.
// Only the most recent lines are kept (the older half goes once 10000 are reached).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Format.h"

namespace Host {

struct AudioLogEntry {
  std::int64_t frame;
  std::string text;
};

class AudioLog {
 public:
  static void Record(std::string text);
  template <class... Args>
  static void RecordFormat(std::string_view format, const Args&... args) {
    Record(Format(format, args...));
  }

  static const std::vector<AudioLogEntry>& Entries();
  static bool Contains(std::string_view text);
  static std::size_t Count(std::string_view text);
  // Entries whose text contains the fragment, in order (handy for "what did this controller do").
  static std::vector<std::string> Matching(std::string_view fragment);
  static void Clear();
};

}  // namespace Host
