// A pooled operation: it gives itself back to OperationFactory when its routine ends (after the
// callback) or when it is stopped (without the callback). Do not use it after either: the pool may
// already have lent it out again.
#pragma once

#include "framework/IRecyclable.h"
#include "framework/Operation.h"

namespace Velmora {

class RecyclableOperation : public Operation, public IRecyclable {
 public:
  void StopOperation() override;
  // Stops the routine on its host (also from inside that routine's last step) and blanks everything.
  void Recycle() override;

 protected:
  void Finish() override;

 private:
  void ReturnToFactory();
};

}  // namespace Velmora
