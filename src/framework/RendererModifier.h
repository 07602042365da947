// Marks a scene object whose renderers other components may adjust; it has no behaviour of its own.
#pragma once

#include "host/objects/Component.h"

namespace Velmora {

class RendererModifier : public Host::Component {};

}  // namespace Velmora
