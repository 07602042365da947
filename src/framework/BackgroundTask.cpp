/*
 * Runs a routine through a shared ThreadHoppingOperation, whose Target is set to the host just
 * before the start; a null host leaves it untouched.
 */
#include "framework/BackgroundTask.h"

namespace Velmora {

BackgroundTask::BackgroundTask(std::shared_ptr<Host::IEnumerator> routine)
    : operation_(std::make_shared<ThreadHoppingOperation>()) {
  operation_->Init(std::move(routine), {});
}

bool BackgroundTask::StartAsBackgroundTask(Host::Component* host) {
  if (!host) return false;
  operation_->Target = Host::Handle<Host::Component>(host);
  return operation_->StartOperation();
}

}  // namespace Velmora
