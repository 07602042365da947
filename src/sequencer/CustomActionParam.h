// One typed argument of a custom action. Reused between firings: only the field named by dataType
// holds the present argument, the others keep what an earlier firing left.
#pragma once

#include <string>

#include "sequencer/CustomActionDataType.h"

namespace Velmora::Custom::DialogueSystem {

struct CustomActionParam {
  CustomActionDataType dataType = CustomActionDataType::Bool;
  bool boolValue = false;
  float floatValue = 0;
  int intValue = 0;
  std::string stringValue;
};

}  // namespace Velmora::Custom::DialogueSystem
