// A sign at the head of a column or row of the 4-2 board: its post (a sprite on the board) and its
// label (a text on the sign set's canvas, faded with the set's canvas group). In scene JSON:
// {"post": "Signs/Week 1/Post", "label": "Sign Canvas/Weeks/Week 1"}.
#pragma once

#include <nlohmann/json.hpp>

#include "host/objects/Handle.h"
#include "host/scenes/FieldCodec.h"
#include "host/scenes/LoadContext.h"
#include "host/sprites/Sprite.h"
#include "host/ui/Text.h"

namespace Velmora::Puzzle {

struct Sign {
  Host::Handle<Host::Sprite> post;
  Host::Handle<Host::Text> label;
};

}  // namespace Velmora::Puzzle

namespace Host {

template <>
struct FieldCodec<Velmora::Puzzle::Sign> {
  using Sign = Velmora::Puzzle::Sign;
  static void Read(Sign& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<Sign>& slot) {
    if (!j.is_object()) {
      ctx.Error("a sign is an object of post and label");
      return;
    }
    if (j.contains("post")) FieldCodec<Handle<Sprite>>::Read(out.post, j["post"], ctx, SlotMember(slot, &Sign::post));
    if (j.contains("label")) FieldCodec<Handle<Text>>::Read(out.label, j["label"], ctx, SlotMember(slot, &Sign::label));
  }
  static void Copy(Sign& to, const Sign& from, const CloneMap& map) {
    FieldCodec<Handle<Sprite>>::Copy(to.post, from.post, map);
    FieldCodec<Handle<Text>>::Copy(to.label, from.label, map);
  }
};

}  // namespace Host
