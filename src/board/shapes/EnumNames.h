// The game's enums keep their name tables in the host's form, so scene fields check them the same way.
#pragma once

#include "host/core/EnumNames.h"

namespace Velmora {

using Host::EnumNames;

}  // namespace Velmora
