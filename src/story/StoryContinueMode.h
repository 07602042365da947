// How the current story element is started: fresh, or (a puzzle) from the state in the save.
#pragma once

#include <cstdint>

namespace Velmora::Story {

enum class StoryContinueMode : std::int32_t { Normal = 0, FromSave = 1 };

}  // namespace Velmora::Story
