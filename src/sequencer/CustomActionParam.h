// One typed argument of a custom action. Reused between firings: only the field named by dataType
// holds the present argument, the others keep what an earlier firing left.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "sequencer/CustomActionDataType.h"

namespace Velmora::Custom::DialogueSystem {

struct CustomActionParam {
  CustomActionDataType dataType = CustomActionDataType::Bool;
  bool boolValue = false;
  float floatValue = 0;
  int intValue = 0;
  std::string stringValue;
};

// The i-th argument of a firing, or the type's zero value when the firing has fewer (the data may
// pass fewer than the action takes; the registry has logged that already).
using CustomActionParams = std::vector<CustomActionParam*>;
inline float FloatAt(const CustomActionParams& params, std::size_t i) { return i < params.size() && params[i] ? params[i]->floatValue : 0.0f; }
inline int IntAt(const CustomActionParams& params, std::size_t i) { return i < params.size() && params[i] ? params[i]->intValue : 0; }
inline bool BoolAt(const CustomActionParams& params, std::size_t i) { return i < params.size() && params[i] && params[i]->boolValue; }
inline std::string StringAt(const CustomActionParams& params, std::size_t i) {
  return i < params.size() && params[i] ? params[i]->stringValue : std::string();
}

}  // namespace Velmora::Custom::DialogueSystem
