/*
 * Adds up frame times in a routine on the async host, while waiting routines watch the same shared
 * times.
 */
#include "framework/WaitTimer.h"

#include "framework/YieldExtensions.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"

namespace Velmora {

WaitTimer::WaitTimer(float duration) : times_(std::make_shared<Times>()) { times_->_duration = duration; }

WaitTimer::~WaitTimer() {
  // The host may be destroyed before the timer, so the handle is checked.
  if (auto* host = host_.Get()) host->StopCoroutine(accumulation_);
}

void WaitTimer::Start() {
  // A running accumulation reads the same times, so this alone restarts it.
  times_->_elapsedTime = 0;
  if (accumulation_.IsRunning() && host_) return;
  auto* host = SceneSingleton<AsyncManager>::Instance();
  if (!host) {
    Host::Log::Warning("A WaitTimer cannot start: the async host is gone.");
    return;
  }
  host_ = Host::Handle<AsyncManager>(host);
  accumulation_ = host->StartCoroutine(AccumTime(times_));
}

Host::Routine WaitTimer::AccumTime(std::shared_ptr<Times> times) {
  // With a duration of 0.05 and frames of 0.02, the sum passes 0.05 on the third frame, at 0.06.
  while (times->_duration > times->_elapsedTime) {
    times->_elapsedTime += Host::Time::deltaTime();
    co_yield YieldExtensions::WaitForEndOfFrame();
  }
}

Host::Routine WaitTimer::WaitForEnd() const { return WaitFor(times_); }

Host::Routine WaitTimer::WaitFor(std::shared_ptr<const Times> times) {
  while (times->_duration > times->_elapsedTime) co_yield YieldExtensions::WaitForEndOfFrame();
}

}  // namespace Velmora
