// An operation made of member operations.
#pragma once

#include <memory>

#include "framework/IOperation.h"

namespace Velmora {

class ICompoundOperation {
 public:
  virtual ~ICompoundOperation() = default;
  virtual void AddOperation(std::shared_ptr<IOperation> operation) = 0;
};

}  // namespace Velmora
