// The types a custom action's parameter can have, for the whole game.
#pragma once

#include <string_view>

namespace Velmora::Custom::DialogueSystem {

enum class CustomActionDataType { Bool = 0, Float = 1, Int = 2, String = 3 };

const char* ToText(CustomActionDataType type);
bool EnumFromText(std::string_view text, CustomActionDataType& out);

}  // namespace Velmora::Custom::DialogueSystem
