// One way into the game from the main menu: the configuration it makes active and where it starts.
#pragma once

#include <string>

namespace Velmora::UI {

struct MainMenuItem {
  // Resource path of a PrequelGameConfig; empty: the main configuration itself.
  std::string config;
  // nameId of the story element where a fresh start begins.
  std::string startingStoryElement;
};

}  // namespace Velmora::UI
