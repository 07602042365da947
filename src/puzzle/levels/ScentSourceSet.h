// One of puzzle 3-1's two sets of fixed scent sources: the object under which its
// StationaryScentSources live, and the sprites of its leaning and standing sources.
// In scene JSON: {"root": path, "leanSources": [paths], "standSources": [paths]}.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/FieldCodec.h"
#include "host/scenes/LoadContext.h"
#include "host/sprites/Sprite.h"

namespace Velmora::Puzzle {

struct ScentSourceSet {
  Host::Handle<Host::GameObject> root;
  std::vector<Host::Handle<Host::Sprite>> leanSources;
  std::vector<Host::Handle<Host::Sprite>> standSources;
};

}  // namespace Velmora::Puzzle

namespace Host {

template <>
struct FieldCodec<Velmora::Puzzle::ScentSourceSet> {
  using Set = Velmora::Puzzle::ScentSourceSet;
  using Sprites = std::vector<Handle<Sprite>>;
  static void Read(Set& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<Set>& slot) {
    if (!j.is_object()) {
      ctx.Error("a scent source set is an object of root, leanSources and standSources");
      return;
    }
    if (j.contains("root")) FieldCodec<Handle<GameObject>>::Read(out.root, j["root"], ctx, SlotMember(slot, &Set::root));
    if (j.contains("leanSources")) FieldCodec<Sprites>::Read(out.leanSources, j["leanSources"], ctx, SlotMember(slot, &Set::leanSources));
    if (j.contains("standSources"))
      FieldCodec<Sprites>::Read(out.standSources, j["standSources"], ctx, SlotMember(slot, &Set::standSources));
  }
  static void Copy(Set& to, const Set& from, const CloneMap& map) {
    FieldCodec<Handle<GameObject>>::Copy(to.root, from.root, map);
    FieldCodec<Sprites>::Copy(to.leanSources, from.leanSources, map);
    FieldCodec<Sprites>::Copy(to.standSources, from.standSources, map);
  }
};

}  // namespace Host
