/*
 * Lends operations from one shared pool, filled in with whatever routine, callback and target the
 * chosen overload takes. Every function reaches the pool through one accessor that builds it on
 * demand. Nothing is started here; that is left to whoever receives the operation.
 */
#include "framework/OperationFactory.h"

#include "framework/RecyclableObjectPool.h"
#include "host/core/Statics.h"

namespace Velmora {

namespace {
RecyclableObjectPool<RecyclableOperation>& Pool() {
  static std::unique_ptr<RecyclableObjectPool<RecyclableOperation>> pool;
  static Host::StaticReset reset([] { pool.reset(); });
  // Checked on each call, not in the static's initialiser, so the first use after a reset builds a
  // new pool.
  if (!pool) pool = std::make_unique<RecyclableObjectPool<RecyclableOperation>>(5);
  return *pool;
}
}  // namespace

std::shared_ptr<IOperation> OperationFactory::GetOperation() { return Pool().GetPooledObject(); }

std::shared_ptr<IOperation> OperationFactory::GetOperation(std::shared_ptr<Host::IEnumerator> routine) {
  // The concrete type is kept until the return because IOperation has no access to the routine,
  // callback or target.
  auto operation = Pool().GetPooledObject();
  operation->CoroutineEnumerator = std::move(routine);
  return operation;
}

std::shared_ptr<IOperation> OperationFactory::GetOperation(std::shared_ptr<Host::IEnumerator> routine,
                                                           Host::Action callback) {
  auto operation = Pool().GetPooledObject();
  operation->CoroutineEnumerator = std::move(routine);
  operation->SetCallback(std::move(callback));
  return operation;
}

std::shared_ptr<IOperation> OperationFactory::GetOperation(std::shared_ptr<Host::IEnumerator> routine,
                                                           Host::Action callback,
                                                           Host::Handle<Host::Component> target) {
  auto operation = Pool().GetPooledObject();
  operation->CoroutineEnumerator = std::move(routine);
  operation->SetCallback(std::move(callback));
  // With an empty handle, Operation::StartOperation falls back to the AsyncManager singleton.
  operation->SetTarget(std::move(target));
  return operation;
}

void OperationFactory::ReturnOperation(std::shared_ptr<RecyclableOperation> operation) {
  // Null is ignored before the pool is touched or created.
  if (operation) Pool().ReturnToPool(std::move(operation));
}

void OperationFactory::ForceStopAllOperations() { Pool().ReturnAllReleasedObjects(); }

int OperationFactory::Available() { return Pool().Available(); }
int OperationFactory::LentCount() { return Pool().ReleasePoolCount(); }

}  // namespace Velmora
