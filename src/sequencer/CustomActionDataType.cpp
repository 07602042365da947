/*
 * Converts custom action parameter types to text and back through one name table, indexed by the
 * enum's value.
 */
#include "sequencer/CustomActionDataType.h"

#include <array>

namespace Velmora::Custom::DialogueSystem {

namespace {
// Must keep the enum's order.
constexpr std::array<const char*, 4> TypeNames = {"Bool", "Float", "Int", "String"};
}

// Values outside the table read as "Bool".
const char* ToText(CustomActionDataType type) {
  const auto i = static_cast<std::size_t>(type);
  return i < TypeNames.size() ? TypeNames[i] : "Bool";
}

// The match is exact, including case; on failure out is left untouched.
bool EnumFromText(std::string_view text, CustomActionDataType& out) {
  for (std::size_t i = 0; i < TypeNames.size(); ++i)
    if (text == TypeNames[i]) {
      out = static_cast<CustomActionDataType>(i);
      return true;
    }
  return false;
}

}  // namespace Velmora::Custom::DialogueSystem
