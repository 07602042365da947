// One awareness fact of the extras screen and its fact scene. Asset references are resource paths.
#pragma once

#include <string>

#include "host/math/Vector.h"
#include "ui/config/ConfigEnums.h"

namespace Velmora::UI {

struct TolvennAwarenessItem {
  std::string nameID;  // stored in the save when unlocked; compared exactly
  std::string displayName;
  std::string description;
  std::string thumbnail;
  std::string room;  // template instantiated in the fact scene
  Host::Vector3 cameraPos;
  float maxCamHeight = 0;  // world units that must fit the view
  float maxCamWidth = 0;
  std::string conversationName;
  std::string achievement;
  std::string audioConfig;
  UnlockType tabToReturnTo = UnlockType::Facts;
};

}  // namespace Velmora::UI
