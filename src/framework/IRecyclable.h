// An object a pool can put back into its blank state before taking it back.
#pragma once

namespace Velmora {

class IRecyclable {
 public:
  virtual ~IRecyclable() = default;
  virtual void Recycle() = 0;
};

}  // namespace Velmora
