// Work the host finishes on a later frame (scene loads, resource loads). Routines can wait for one.
#pragma once

#include <string>

#include "host/core/Event.h"

namespace Host {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  // True when the work could not be done (an unknown scene, a missing resource); isDone is true too.
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }

  // Listeners run once, when the operation completes.
  Event<> completed;

  // Called by the host when the work is finished.
  void Complete();
  void Fail(std::string error);
  void SetProgress(float progress) { progress_ = progress; }

 private:
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0.0f;
  std::string error_;
};

}  // namespace Host
