/*
 * Supplies the current time as ticks, from a pinned value if one is set and from the system clock
 * otherwise, and turns ticks into text for file names.
 */
#include "host/storage/UtcClock.h"

#include <chrono>
#include <cstdio>

#include "host/core/Statics.h"

namespace Host {

namespace {
std::optional<std::int64_t>& FixedNow() {
  static std::optional<std::int64_t> fixed;
  static StaticReset reset([] { fixed.reset(); });
  return fixed;
}
}  // namespace

std::int64_t UtcClock::NowTicks() {
  if (const auto& fixed = FixedNow()) return *fixed;
  const auto sinceUnix = std::chrono::system_clock::now().time_since_epoch();
  const auto hundredNs = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(sinceUnix);
  // The system clock counts from 1970, so the offset moves the count to year 1.
  return UnixEpochTicks + hundredNs.count();
}

void UtcClock::SetFixedNow(std::optional<std::int64_t> ticks) { FixedNow() = ticks; }

std::string UtcClock::FileStamp(std::int64_t ticks) {
  using namespace std::chrono;
  // Drops the fraction: 621355968015000000 is 15000000 ticks past the epoch, which gives 1 second
  // and "19700101T000001Z".
  const std::int64_t unixSeconds = (ticks - UnixEpochTicks) / TicksPerSecond;
  const sys_seconds when{seconds{unixSeconds}};
  // floor rounds down before 1970 too, so the time of day below is not negative.
  const auto day = floor<days>(when);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> hms{when - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return text;
}

}  // namespace Host
