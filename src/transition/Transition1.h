// The spinning object of the "Transition 1" loading scene: turns about its own vertical axis at
// 25 degrees per second of game time for as long as it exists.
#pragma once

#include "host/objects/Component.h"

namespace Velmora::Transition {

class Transition1 : public Host::Component {
 public:
  void Start() override;
};

}  // namespace Velmora::Transition
