/*
 * Finishes an operation once; later calls to Complete or Fail change nothing.
 */
#include "host/routines/AsyncOperation.h"

namespace Host {

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  completed.Invoke();
}

void AsyncOperation::Fail(std::string error) {
  if (done_) return;
  // Set before Complete so that listeners see the failure.
  failed_ = true;
  error_ = std::move(error);
  Complete();
}

}  // namespace Host
