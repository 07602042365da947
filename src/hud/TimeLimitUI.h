// The time-limit label of the HUD bar: whole minutes and two-digit seconds, "Time: 2:05" for 125.
#pragma once

#include <string>

#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::UI {

class TimeLimitUI : public Host::Component {
 public:
  static std::string Format(int totalTimeInSeconds);
  // Writes into the label on this object.
  void UpdateTimeLimit(int totalTimeInSeconds);

  static void Describe(Host::ComponentSchema<TimeLimitUI>&) {}
};

}  // namespace Velmora::UI
