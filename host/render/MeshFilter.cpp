/*
 * Registers the mesh filter as a component, with no described fields.
 */
#include "host/render/MeshFilter.h"

#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Host::MeshFilter)
