/*
 * Registers the mesh renderer and describes it with the fields shared by renderers.
 */
#include "host/render/MeshRenderer.h"

#include "host/scenes/ComponentRegistry.h"

namespace Host {

void MeshRenderer::Describe(ComponentSchema<MeshRenderer>& s) { DescribeRenderer(s); }

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::MeshRenderer)
