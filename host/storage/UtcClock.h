// Wall-clock time in UTC as 100-nanosecond ticks since 0001-01-01 00:00:00 (proleptic Gregorian).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Host {

class UtcClock {
 public:
  // Ticks between 0001-01-01 and the Unix epoch 1970-01-01.
  static constexpr std::int64_t UnixEpochTicks = 621355968000000000LL;
  static constexpr std::int64_t TicksPerSecond = 10000000LL;

  static std::int64_t NowTicks();
  // Tests pin the clock; std::nullopt returns to the real one. Reset with the other statics.
  static void SetFixedNow(std::optional<std::int64_t> ticks);

  // "20261226T081733Z": a compact UTC stamp safe inside file names.
  static std::string FileStamp(std::int64_t ticks);
};

}  // namespace Host
