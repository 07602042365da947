// Developer component for test scenes: exercises the 32-bit bit-mask storage for 1 to 10 entries and
// logs what it reads back.
#pragma once

#include "host/objects/Component.h"

namespace Velmora::Test {

class IntBitMaskTest : public Host::Component {
 public:
  void Start() override;
};

}  // namespace Velmora::Test
