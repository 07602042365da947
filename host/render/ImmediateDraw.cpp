/*
 * Keeps one shared list of quads that DrawQuad appends to, Quads exposes without copying and Clear
 * empties.
 */
#include "host/render/ImmediateDraw.h"

#include "host/core/Statics.h"

namespace Host {

namespace {
std::vector<ImmediateQuad>& List() {
  static std::vector<ImmediateQuad> quads;
  // Empties the list when statics are reset.
  static StaticReset reset([] { quads.clear(); });
  return quads;
}
}  // namespace

void ImmediateDraw::DrawQuad(ImmediateQuad quad) { List().push_back(std::move(quad)); }
const std::vector<ImmediateQuad>& ImmediateDraw::Quads() { return List(); }
void ImmediateDraw::Clear() { List().clear(); }

}  // namespace Host
