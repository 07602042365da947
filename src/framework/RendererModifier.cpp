/*
 * Registers the otherwise empty component with the host's component registry.
 */
#include "framework/RendererModifier.h"

#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::RendererModifier)
