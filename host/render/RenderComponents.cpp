// Scene registration of the render components.
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Outline.h"
#include "host/render/OutlineEffect.h"
#include "host/render/ParticleSystem.h"
#include "host/render/VideoPlayer.h"
#include "host/scenes/ComponentRegistry.h"

// Passing the derived type's schema lets the fields inherited from Renderer be described as
// members of MeshRenderer.
void Host::MeshRenderer::Describe(Host::ComponentSchema<MeshRenderer>& s) { DescribeRenderer(s); }

// These lines stand outside the namespace, so each type is written with its full name.
HOST_REGISTER_COMPONENT(Host::MeshFilter)
HOST_REGISTER_COMPONENT(Host::MeshRenderer)
HOST_REGISTER_COMPONENT(Host::ParticleSystem)
HOST_REGISTER_COMPONENT(Host::OutlineEffect)
HOST_REGISTER_COMPONENT(Host::Outline)
HOST_REGISTER_COMPONENT(Host::VideoPlayer)
