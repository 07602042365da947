// The marbles of the win screen: marble i stands for awareness item i of the game configuration.
// The show routine unlocks the puzzle's new items one by one, each revealed on its marble before the
// next; the unlock changes only the save record in memory (the next save elsewhere writes it).
#pragma once

#include <string>
#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Puzzle {

class WinScreenMarble;

class WinScreenMarbleController : public Host::Component {
 public:
  std::vector<Host::Handle<WinScreenMarble>> marbles;

  static void Describe(Host::ComponentSchema<WinScreenMarbleController>& s);

  void InitializeMarbles();
  Host::Routine UnlockBonusItemsAndRevealMarbles(std::vector<std::string> awarenessItems);

 private:
  WinScreenMarble* MarbleFor(const std::string& nameID) const;
};

}  // namespace Velmora::Puzzle
