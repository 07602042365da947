// The look-up the commands use to find a scene object named in the dialogue data: the first active
// object of that name in the loaded scenes, at any depth (roots first, then depth first in child
// order), or a "Root/Child" path. Inactive objects and objects below inactive parents are not found.
#pragma once

#include <string_view>

namespace Host {
class GameObject;
}

namespace Velmora::Commands {

// Null without a world or without such an object.
Host::GameObject* FindActiveObjectByName(std::string_view name);

}  // namespace Velmora::Commands
