/*
 * Runs operations one at a time in the order they were queued. The front of the list is the one
 * running: its completion callback removes it and starts the next.
 */
#include "framework/AsynchronousOperationQueue.h"

#include <algorithm>

#include "framework/ICallback.h"
#include "host/core/Log.h"

namespace Velmora {

void AsynchronousOperationQueue::QueueOperation(std::shared_ptr<IOperation> operation) {
  if (!operation) return;
  if (!dynamic_cast<ICallback*>(operation.get())) {
    Host::Log::Error("An operation without a completion callback cannot be queued.");
    return;
  }
  // The mutex is recursive because an operation may finish inside StartOperation and re-enter
  // OperationFinished on this thread.
  std::lock_guard<std::recursive_mutex> guard(_lock);
  if (std::find(operations.begin(), operations.end(), operation) != operations.end()) return;
  operations.push_back(operation);
  // Size 1 means the queue was idle. With A running, adding B makes it 2, and B waits for A's
  // callback.
  if (operations.size() == 1) RunOperation(operation);
}

std::size_t AsynchronousOperationQueue::Count() const {
  std::lock_guard<std::recursive_mutex> guard(_lock);
  return operations.size();
}

void AsynchronousOperationQueue::RunOperation(const std::shared_ptr<IOperation>& operation) {
  // A queue not owned by a shared_ptr falls back to a raw this, and must then outlive its
  // operations.
  const auto weak = weak_from_this();
  dynamic_cast<ICallback&>(*operation)
      .SetCallback(weak.expired() ? Host::Action(this, &AsynchronousOperationQueue::OperationFinished)
                                  : Host::Action([weak] {
                                      if (auto self = weak.lock()) self->OperationFinished();
                                    }));
  operation->StartOperation();  // the result is ignored: a member that cannot start stalls the queue
}

void AsynchronousOperationQueue::OperationFinished() {
  std::lock_guard<std::recursive_mutex> guard(_lock);
  if (operations.empty()) return;
  operations.erase(operations.begin());
  if (!operations.empty()) RunOperation(operations.front());
}

}  // namespace Velmora
