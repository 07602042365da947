/*
 * Builds the waits a routine can yield. The two without parameters are made once and shared by
 * every caller, while the others are allocated per call because each holds its own duration or
 * condition.
 */
#include "host/routines/YieldInstruction.h"

#include "host/routines/AsyncOperation.h"

namespace Host::Wait {

std::shared_ptr<const YieldInstruction> EndOfFrame() {
  static const auto wait = std::make_shared<const WaitForEndOfFrame>();
  return wait;
}

std::shared_ptr<const YieldInstruction> FixedStep() {
  static const auto wait = std::make_shared<const WaitForFixedUpdate>();
  return wait;
}

std::shared_ptr<const YieldInstruction> Seconds(float seconds) { return std::make_shared<const WaitForSeconds>(seconds); }

std::shared_ptr<const YieldInstruction> RealSeconds(float seconds) {
  return std::make_shared<const WaitForSecondsRealtime>(seconds);
}

// An empty function never reads as met here, whereas in While it reads as met at once.
std::shared_ptr<const YieldInstruction> Until(std::function<bool()> condition) {
  return std::make_shared<const WaitUntil>(std::move(condition));
}

std::shared_ptr<const YieldInstruction> While(std::function<bool()> condition) {
  return std::make_shared<const WaitWhile>(std::move(condition));
}

}  // namespace Host::Wait
