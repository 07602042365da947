/*
 * Adds one to the time on each ProcessTime run, then yields a one-second real-time wait, made once
 * and reused.
 */
#include "framework/UnscaledClock.h"

#include "host/loop/Time.h"

namespace Velmora {

UnscaledClock::UnscaledClock() : wait(Host::Wait::RealSeconds(1)) { startTime = Host::Time::realtimeSinceStartup(); }

void UnscaledClock::Reset() {
  currentTime = 0;
  startTime = Host::Time::realtimeSinceStartup();
}

Host::Routine UnscaledClock::ProcessTime() {
  currentTime += 1;
  co_yield wait;
}

}  // namespace Velmora
