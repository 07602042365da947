// Operations run one after another: each starts when the previous one has called back. Hold it in a
// shared pointer: the members call back through a weak reference.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "framework/IOperation.h"

namespace Velmora {

class AsynchronousOperationQueue : public std::enable_shared_from_this<AsynchronousOperationQueue> {
 public:
  // Keeps one entry per operation; the first one queued runs at once.
  void QueueOperation(std::shared_ptr<IOperation> operation);
  std::size_t Count() const;

  // Re-entrant: an operation that completes inside its own start calls back while we hold it.
  mutable std::recursive_mutex _lock;

 private:
  void RunOperation(const std::shared_ptr<IOperation>& operation);
  void OperationFinished();

  // The first one is the one running.
  std::vector<std::shared_ptr<IOperation>> operations;
};

}  // namespace Velmora
