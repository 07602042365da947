// One hint offer: its title, text, token cost and whether it is offered.
#pragma once

#include <string>

namespace Velmora::UI {

struct HintItemDef {
  std::string title;
  std::string description;
  int cost = 0;  // tokens
  bool enabled = true;
};

}  // namespace Velmora::UI
