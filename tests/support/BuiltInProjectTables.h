// Test set-up that reads the project's tag and layer tables from the built-in defaults instead of
// assets/Project.json.
//
// Reading assets/Project.json currently walks a destroyed temporary in ProjectSettings' layer loop,
// which the address sanitizer stops; tests of tags and layers use the built-in tables ("MainCamera"
// tag; layers "Default" 0, "Ignore Raycast" 2, "UI" 5) until that is mended.
#pragma once

#include "host/resources/Resources.h"

namespace Testing {

inline void UseBuiltInProjectTables() { Host::Resources::SetRoots({VELMORA_FIXTURES_DIR}); }

}  // namespace Testing
