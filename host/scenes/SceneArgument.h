// The one argument an authored event listener may pass to its method: nothing, a flag, a number or
// a text. Scene form: the listener's "argument" (true/false, a number, a text); none for a method
// that takes nothing.
#pragma once

#include <string>
#include <variant>

namespace Host {

using SceneArgument = std::variant<std::monostate, bool, float, std::string>;

// The argument kinds, in the variant's order; what a method takes.
enum class SceneArgumentKind { None = 0, Bool = 1, Float = 2, String = 3 };

inline SceneArgumentKind KindOf(const SceneArgument& argument) { return static_cast<SceneArgumentKind>(argument.index()); }
const char* ToText(SceneArgumentKind kind);

}  // namespace Host
