// The icon beside a line that says whether the conversation goes on (More) or ends after it (Stop).
#pragma once

#include <optional>
#include <string_view>

namespace Velmora::Dialogue {

enum class ContinueIconType { None = 0, More = 1, Stop = 2 };

inline const char* ToText(ContinueIconType type) {
  switch (type) {
    case ContinueIconType::More: return "More";
    case ContinueIconType::Stop: return "Stop";
    default: return "None";
  }
}

// Exact and case-sensitive: "None", "More" or "Stop".
inline std::optional<ContinueIconType> ContinueIconFromText(std::string_view text) {
  for (ContinueIconType type : {ContinueIconType::None, ContinueIconType::More, ContinueIconType::Stop})
    if (text == ToText(type)) return type;
  return std::nullopt;
}

}  // namespace Velmora::Dialogue
