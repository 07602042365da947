// A character shown on the win screen: a dialogue actor in one of the screen's slots.
#pragma once

#include <string>

namespace Velmora::Puzzle {

struct WinScreenPuppetConfig {
  std::string actorName;
  int slotID = 0;  // the dialogue slot's number
};

}  // namespace Velmora::Puzzle
