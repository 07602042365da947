// The authored records of the chapter-4 transition: which iso transforms move in which step, and by
// how much (iso units, y the height). In scene JSON each is an object of its fields, transforms by
// path ("Walls/Left"), shifts as numbers or [x, y, z]:
//   VerticalSet     {"left", "middle", "right", "anim1_leftY", ..., "anim2_rightY"}
//   HorizontalSet   {"top", "middle", "bottom", "anim1_top", "anim1_middle", "anim1_bottom"}
//   PortraitRow     {"tiles": [...], "anim1_y", "anim2_y", "anim3": [x, y, z], "particleSystem"}
//   InteriorWallSet {"walls": [...], "anim2_y", "anim3_y"}
//   MaterialOverride {"targetMaterial": "Material/Tile", "overrideMaterial": "Material/Tile Storm"}
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/iso/IsoTransform.h"
#include "host/math/MathJson.h"
#include "host/math/Vector.h"
#include "host/objects/Handle.h"
#include "host/render/ParticleSystem.h"
#include "host/scenes/FieldCodec.h"
#include "host/scenes/LoadContext.h"

namespace Velmora::Puzzle {

// Records the shifts of the scenery transition and teaches the scene loader to read and clone
// them. Each codec's Read refuses anything but a JSON object, then fills the members whose keys
// are present. Each Copy assigns the whole record first and then, where the record holds handles,
// copies those again through the clone map. A new field therefore needs its own line in Read, and
// one in Copy too if it holds a handle.
struct VerticalSet {
  Host::Handle<Host::IsoTransform> left, middle, right;
  float anim1_leftY = 0, anim1_middleY = 0, anim1_rightY = 0;
  float anim2_leftY = 0, anim2_middleY = 0, anim2_rightY = 0;
};

// Each shift is a full vector, so a part can slide along the floor as well as change height. The
// zero defaults leave a part with no authored shift in place.
struct HorizontalSet {
  Host::Handle<Host::IsoTransform> top, middle, bottom;
  Host::Vector3 anim1_top{}, anim1_middle{}, anim1_bottom{};
};

// One set of shifts serves the whole row: two heights first, then a vector. A tile that must move
// differently needs a row of its own.
struct PortraitRow {
  std::vector<Host::Handle<Host::IsoTransform>> tiles;
  float anim1_y = 0, anim2_y = 0;
  Host::Vector3 anim3{};
  Host::Handle<Host::ParticleSystem> particleSystem;
};

// Both heights apply to the whole list of walls.
struct InteriorWallSet {
  std::vector<Host::Handle<Host::IsoTransform>> walls;
  float anim2_y = 0, anim3_y = 0;
};

// Resource paths of two materials: a sprite drawn with the first is switched to the second.
struct MaterialOverride {
  std::string targetMaterial;
  std::string overrideMaterial;
};

}  // namespace Velmora::Puzzle

namespace Host {

namespace TransitionSetsDetail {
// M is deduced from the member pointer and picks the codec, so &R::tiles is read as a list of
// handles and &R::anim1_y as a float.
template <class R, class M>
void Read(R& out, M R::*member, const nlohmann::json& j, const char* key, LoadContext& ctx, const FieldSlot<R>& slot) {
  // A missing key keeps the member's default: {"left": "Walls/Left"} leaves middle and right unset
  // and all six heights at 0. The test must come first, because indexing a const JSON object by an
  // absent key is undefined.
  if (j.contains(key)) FieldCodec<M>::Read(out.*member, j[key], ctx, SlotMember(slot, member));
}
// Only members that refer to scene objects need this; plain numbers and strings are complete after
// the assignment.
template <class R, class M>
void Copy(R& to, const R& from, M R::*member, const CloneMap& map) {
  FieldCodec<M>::Copy(to.*member, from.*member, map);
}
// Reports a wrongly shaped entry. Without it a string or number would pass as an empty record,
// since contains() is simply false on a non-object.
inline bool IsObject(const nlohmann::json& j, LoadContext& ctx, const char* what) {
  if (j.is_object()) return true;
  ctx.Error(std::string(what) + " is an object of its fields");
  return false;
}
}  // namespace TransitionSetsDetail

template <>
struct FieldCodec<Velmora::Puzzle::VerticalSet> {
  using R = Velmora::Puzzle::VerticalSet;
  static void Read(R& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<R>& slot) {
    namespace D = TransitionSetsDetail;
    // The error is already reported, so the record just keeps the values it had.
    if (!D::IsObject(j, ctx, "a vertical set")) return;
    D::Read(out, &R::left, j, "left", ctx, slot);
    D::Read(out, &R::middle, j, "middle", ctx, slot);
    D::Read(out, &R::right, j, "right", ctx, slot);
    D::Read(out, &R::anim1_leftY, j, "anim1_leftY", ctx, slot);
    D::Read(out, &R::anim1_middleY, j, "anim1_middleY", ctx, slot);
    D::Read(out, &R::anim1_rightY, j, "anim1_rightY", ctx, slot);
    D::Read(out, &R::anim2_leftY, j, "anim2_leftY", ctx, slot);
    D::Read(out, &R::anim2_middleY, j, "anim2_middleY", ctx, slot);
    D::Read(out, &R::anim2_rightY, j, "anim2_rightY", ctx, slot);
  }
  static void Copy(R& to, const R& from, const CloneMap& map) {
    // The assignment must come before the mapped copies: it brings over the heights but also the
    // source's own handles, and run last it would put those back.
    to = from;
    // One loop serves because the three members share a type.
    for (auto m : {&R::left, &R::middle, &R::right}) TransitionSetsDetail::Copy(to, from, m, map);
  }
};

template <>
struct FieldCodec<Velmora::Puzzle::HorizontalSet> {
  using R = Velmora::Puzzle::HorizontalSet;
  static void Read(R& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<R>& slot) {
    namespace D = TransitionSetsDetail;
    if (!D::IsObject(j, ctx, "a horizontal set")) return;
    D::Read(out, &R::top, j, "top", ctx, slot);
    D::Read(out, &R::middle, j, "middle", ctx, slot);
    D::Read(out, &R::bottom, j, "bottom", ctx, slot);
    D::Read(out, &R::anim1_top, j, "anim1_top", ctx, slot);
    D::Read(out, &R::anim1_middle, j, "anim1_middle", ctx, slot);
    D::Read(out, &R::anim1_bottom, j, "anim1_bottom", ctx, slot);
  }
  static void Copy(R& to, const R& from, const CloneMap& map) {
    to = from;
    for (auto m : {&R::top, &R::middle, &R::bottom}) TransitionSetsDetail::Copy(to, from, m, map);
  }
};

template <>
struct FieldCodec<Velmora::Puzzle::PortraitRow> {
  using R = Velmora::Puzzle::PortraitRow;
  static void Read(R& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<R>& slot) {
    namespace D = TransitionSetsDetail;
    if (!D::IsObject(j, ctx, "a portrait row")) return;
    D::Read(out, &R::tiles, j, "tiles", ctx, slot);
    D::Read(out, &R::anim1_y, j, "anim1_y", ctx, slot);
    D::Read(out, &R::anim2_y, j, "anim2_y", ctx, slot);
    D::Read(out, &R::anim3, j, "anim3", ctx, slot);
    D::Read(out, &R::particleSystem, j, "particleSystem", ctx, slot);
  }
  static void Copy(R& to, const R& from, const CloneMap& map) {
    to = from;
    // The tile list and the particle system differ in type, so each is mapped by its own call.
    TransitionSetsDetail::Copy(to, from, &R::tiles, map);
    TransitionSetsDetail::Copy(to, from, &R::particleSystem, map);
  }
};

template <>
struct FieldCodec<Velmora::Puzzle::InteriorWallSet> {
  using R = Velmora::Puzzle::InteriorWallSet;
  static void Read(R& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<R>& slot) {
    namespace D = TransitionSetsDetail;
    if (!D::IsObject(j, ctx, "an interior wall set")) return;
    D::Read(out, &R::walls, j, "walls", ctx, slot);
    D::Read(out, &R::anim2_y, j, "anim2_y", ctx, slot);
    D::Read(out, &R::anim3_y, j, "anim3_y", ctx, slot);
  }
  static void Copy(R& to, const R& from, const CloneMap& map) {
    to = from;
    TransitionSetsDetail::Copy(to, from, &R::walls, map);
  }
};

template <>
struct FieldCodec<Velmora::Puzzle::MaterialOverride> {
  using R = Velmora::Puzzle::MaterialOverride;
  static void Read(R& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<R>& slot) {
    namespace D = TransitionSetsDetail;
    if (!D::IsObject(j, ctx, "a material override")) return;
    D::Read(out, &R::targetMaterial, j, "targetMaterial", ctx, slot);
    D::Read(out, &R::overrideMaterial, j, "overrideMaterial", ctx, slot);
  }
  // Holds only strings, so there is nothing to map and the clone map goes unused.
  static void Copy(R& to, const R& from, const CloneMap&) { to = from; }
};

}  // namespace Host
