// Developer component for test scenes: exercises the 64-bit bit-mask storage for 1 to 11 entries and
// logs what it reads back.
#pragma once

#include "host/objects/Component.h"

namespace Velmora::Test {

class LongBitMaskTest : public Host::Component {
 public:
  void Start() override;
};

}  // namespace Velmora::Test
