// Marks the object a puzzle names as its instruction summary; the instructions panel shows it.
#pragma once

#include "host/objects/Component.h"

namespace Velmora {

class InstructionSummary : public Host::Component {};

}  // namespace Velmora
