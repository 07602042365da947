/*
 * Lists the text fields for the component schema after the shared renderer ones, then registers
 * the component; the commit count stays out.
 */
#include "host/sprites/TextMesh.h"

#include "host/scenes/ComponentRegistry.h"

namespace Host {

void TextMesh::Describe(ComponentSchema<TextMesh>& s) {
  DescribeRenderer(s);
  s.Field("text", &TextMesh::text);
  s.Field("font", &TextMesh::font);
  s.Field("color", &TextMesh::color);
  s.Field("scale", &TextMesh::scale);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::TextMesh)
