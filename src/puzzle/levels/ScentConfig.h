// One orientation of a piece's scent marker: its offset from the piece's root cell (grid units) and
// the sprite that shows it. In scene JSON: {"position": [x, y], "sprite": path}.
#pragma once

#include <nlohmann/json.hpp>

#include "host/math/MathJson.h"
#include "host/math/Vector.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/FieldCodec.h"
#include "host/scenes/LoadContext.h"
#include "host/sprites/Sprite.h"

namespace Velmora::Puzzle {

struct ScentConfig {
  Host::Vector2 position;
  Host::Handle<Host::Sprite> sprite;
};

}  // namespace Velmora::Puzzle

namespace Host {

template <>
struct FieldCodec<Velmora::Puzzle::ScentConfig> {
  using Config = Velmora::Puzzle::ScentConfig;
  static void Read(Config& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<Config>& slot) {
    if (!j.is_object()) {
      ctx.Error("a scent config is an object of position and sprite");
      return;
    }
    if (j.contains("position")) FieldCodec<Vector2>::Read(out.position, j["position"], ctx, SlotMember(slot, &Config::position));
    if (j.contains("sprite")) FieldCodec<Handle<Sprite>>::Read(out.sprite, j["sprite"], ctx, SlotMember(slot, &Config::sprite));
  }
  static void Copy(Config& to, const Config& from, const CloneMap& map) {
    to.position = from.position;
    FieldCodec<Handle<Sprite>>::Copy(to.sprite, from.sprite, map);
  }
};

}  // namespace Host
