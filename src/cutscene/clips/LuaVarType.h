// The kind of value SetLuaVariableClip gives a dialogue Lua variable.
#pragma once

#include <string_view>

namespace Velmora::CutsceneClips {

enum class LuaVarType { String = 0, Bool = 1, Float = 2 };

const char* ToText(LuaVarType type);
bool EnumFromText(std::string_view text, LuaVarType& out);

}  // namespace Velmora::CutsceneClips
