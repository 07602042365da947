// A character the win screen can show: its dialogue actor name and where it stands per slot, for
// wide screens and for 4:3 screens.
#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueSlot.h"
#include "host/objects/Component.h"
#include "puzzle/winscreen/WinScreenPuppetPosition.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Puzzle {

class WinScreenPuppet : public Host::Component {
 public:
  std::string actorName;
  std::vector<WinScreenPuppetPosition> defaultPuppetPositions;
  std::vector<WinScreenPuppetPosition> fourByThreePuppetPositions;

  static void Describe(Host::ComponentSchema<WinScreenPuppet>& s);

  // The first entry of the list in use for that slot; null when the list has none.
  const WinScreenPuppetPosition* PositionFor(Dialogue::DialogueSlot slot, bool fourByThree) const;
};

}  // namespace Velmora::Puzzle
