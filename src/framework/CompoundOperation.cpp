#include "framework/CompoundOperation.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/loop/Time.h"

namespace Velmora {

void CompoundOperation::AddOperation(std::shared_ptr<IOperation> operation) {
  if (!operation) return;
  if (std::find(operations.begin(), operations.end(), operation) == operations.end())
    operations.push_back(std::move(operation));
}

bool CompoundOperation::StartOperation() {
  TimeOpStarted = Host::Time::time();
  finishedOpCount = 0;
  const auto weak = weak_from_this();
  const Host::Action complete = weak.expired() ? Host::Action(this, &CompoundOperation::OperationComplete)
                                               : Host::Action([weak] {
                                                   if (auto self = weak.lock()) self->OperationComplete();
                                                 });
  // A copy: a member that completes at once may lead its owner to change the list.
  const auto members = operations;
  for (const auto& member : members) {
    auto* withCallback = dynamic_cast<ICallback*>(member.get());
    if (!withCallback) {
      Host::Log::Error("A CompoundOperation member has no completion callback; it is left out.");
      failedOperations.push_back(member);
      continue;
    }
    withCallback->SetCallback(complete);
    if (!member->StartOperation()) failedOperations.push_back(member);
  }
  const std::size_t before = operations.size();
  for (const auto& failed : failedOperations)
    operations.erase(std::remove(operations.begin(), operations.end(), failed), operations.end());
  if (operations.empty()) {
    finishedOpCount = -1;
  } else if (operations.size() != before) {
    // Members that completed during their start while another failed were counted against the longer
    // list; check again, or the callback would never run.
    RunCallbackWhenAllDone();
  }
  return IsOperationRunning();
}

void CompoundOperation::OperationComplete() {
  if (finishedOpCount < 0) return;  // idle or recycled: a late member completion means nothing now
  ++finishedOpCount;
  RunCallbackWhenAllDone();
}

void CompoundOperation::RunCallbackWhenAllDone() {
  if (finishedOpCount != static_cast<std::int32_t>(operations.size())) return;
  const Host::Action callback = callback_;
  if (callback) callback();
}

void CompoundOperation::PauseOperation() { Host::Log::Warning("Pausing a CompoundOperation is not supported."); }

bool CompoundOperation::ResumeOperation(bool) {
  Host::Log::Warning("Pause and resume of CompoundOperations is not supported.");
  return false;
}

void CompoundOperation::StopOperation() { Host::Log::Warning("Stopping a CompoundOperation is not supported."); }

void CompoundOperation::Recycle() {
  callback_ = {};
  operations.clear();
  failedOperations.clear();
  finishedOpCount = -1;
  TimeOpStarted = 0;
}

}  // namespace Velmora
