// The plain step protocol every routine speaks: advance one step, then read what it waits for.
// Coroutine routines implement it; objects such as operations implement it by hand.
#pragma once

#include "host/routines/YieldInstruction.h"

namespace Host {

class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  // Runs the next step; false once the routine has ended.
  virtual bool MoveNext() = 0;
  // What the last step yielded.
  virtual YieldValue Current() const = 0;
  virtual void Reset() {}
};

}  // namespace Host
