/*
 * Ends an operation by completion or by stopping: the base step runs first, while callback and
 * routine are still set, and then the object goes back to the factory, which blanks them.
 */
#include "framework/RecyclableOperation.h"

#include "framework/OperationFactory.h"

namespace Velmora {

void RecyclableOperation::Finish() {
  Operation::Finish();
  ReturnToFactory();
}

void RecyclableOperation::StopOperation() {
  Operation::StopOperation();
  ReturnToFactory();
}

void RecyclableOperation::Recycle() {
  StopOnHost();
  CoroutineEnumerator.reset();
  callback_ = {};
  Coroutine.reset();
  target_.Reset();
  paused = false;
  ++generation_;
}

void RecyclableOperation::ReturnToFactory() {
  // Without a shared owner there is nothing to hand to the factory, so the operation is only
  // blanked in place.
  if (auto self = weak_from_this().lock())
    OperationFactory::ReturnOperation(std::static_pointer_cast<RecyclableOperation>(self));
  else
    Recycle();
}

}  // namespace Velmora
