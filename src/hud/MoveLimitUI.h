// The move-limit label of the HUD bar: "Moves: 7".
#pragma once

#include <string>

#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::UI {

class MoveLimitUI : public Host::Component {
 public:
  static std::string Format(int movesLeft) { return "Moves: " + std::to_string(movesLeft); }
  // Writes into the label on this object.
  void UpdateMoveLimit(int movesLeft);

  static void Describe(Host::ComponentSchema<MoveLimitUI>&) {}
};

}  // namespace Velmora::UI
