// The kind of value SetLuaVariableClip gives a dialogue Lua variable.
#pragma once

#include <string_view>

#include "host/core/EnumNames.h"

namespace Velmora::CutsceneClips {

// Names the value kinds of a Lua variable and converts them to and from text through one table. A
// new kind needs a table entry, a larger table size and a case in SetLuaVariableClip::OnEnter.
enum class LuaVarType { String = 0, Bool = 1, Float = 2 };
inline constexpr Host::EnumNames<LuaVarType, 3> LuaVarTypeNames{{{
    {LuaVarType::String, "String"}, {LuaVarType::Bool, "Bool"}, {LuaVarType::Float, "Float"}}}};
constexpr const auto& EnumNamesOf(LuaVarType) { return LuaVarTypeNames; }

inline const char* ToText(LuaVarType type) { return LuaVarTypeNames.NameOf(type); }
inline bool EnumFromText(std::string_view text, LuaVarType& out) { return LuaVarTypeNames.FromText(text, out); }

}  // namespace Velmora::CutsceneClips
