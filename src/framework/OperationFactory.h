// The pool of reusable operations for short-lived work (state-machine transitions, async-host
// requests). It starts with 5 and grows by one whenever all are lent; 5 is no cap.
#pragma once

#include <memory>

#include "framework/IOperation.h"
#include "framework/RecyclableOperation.h"

namespace Velmora {

class OperationFactory {
 public:
  // A blank pooled operation, with the given routine, callback and host set; none of them starts it.
  static std::shared_ptr<IOperation> GetOperation();
  static std::shared_ptr<IOperation> GetOperation(std::shared_ptr<Host::IEnumerator> routine);
  static std::shared_ptr<IOperation> GetOperation(std::shared_ptr<Host::IEnumerator> routine, Host::Action callback);
  static std::shared_ptr<IOperation> GetOperation(std::shared_ptr<Host::IEnumerator> routine, Host::Action callback,
                                                  Host::Handle<Host::Component> target);
  // Recycles it (stopping its routine) and makes it available again.
  static void ReturnOperation(std::shared_ptr<RecyclableOperation> operation);
  // Gives back every lent operation, one at a time; no callback runs.
  static void ForceStopAllOperations();

  static int Available();
  static int LentCount();
};

}  // namespace Velmora
