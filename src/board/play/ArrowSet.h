// The four movement arrows of one layout (floor, or wall): world sprites, so they sort among the
// pieces. In scene JSON an object of four references: {"north": path, "south": path, "east": path, "west": path}.
#pragma once

#include <nlohmann/json.hpp>

#include "host/sprites/Sprite.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/FieldCodec.h"
#include "host/scenes/LoadContext.h"

namespace Velmora::Logic::Iso {

struct ArrowSet {
  Host::Handle<Host::Sprite> north;
  Host::Handle<Host::Sprite> south;
  Host::Handle<Host::Sprite> east;
  Host::Handle<Host::Sprite> west;
};

}  // namespace Velmora::Logic::Iso

namespace Host {

template <>
struct FieldCodec<Velmora::Logic::Iso::ArrowSet> {
  using Set = Velmora::Logic::Iso::ArrowSet;
  using Arrow = FieldCodec<Handle<Sprite>>;
  static void Read(Set& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<Set>& slot) {
    if (!j.is_object()) {
      ctx.Error("an arrow set is an object of north, south, east and west references");
      return;
    }
    if (j.contains("north")) Arrow::Read(out.north, j["north"], ctx, SlotMember(slot, &Set::north));
    if (j.contains("south")) Arrow::Read(out.south, j["south"], ctx, SlotMember(slot, &Set::south));
    if (j.contains("east")) Arrow::Read(out.east, j["east"], ctx, SlotMember(slot, &Set::east));
    if (j.contains("west")) Arrow::Read(out.west, j["west"], ctx, SlotMember(slot, &Set::west));
  }
  static void Copy(Set& to, const Set& from, const CloneMap& map) {
    Arrow::Copy(to.north, from.north, map);
    Arrow::Copy(to.south, from.south, map);
    Arrow::Copy(to.east, from.east, map);
    Arrow::Copy(to.west, from.west, map);
  }
};

}  // namespace Host
