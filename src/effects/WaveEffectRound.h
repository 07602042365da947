// The units of a wave that move together; authored as {"units": ["Path/To/Unit", ...]}.
#pragma once

#include <vector>

#include "effects/WaveEffectUnit.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora {

// Holds handles to the units of one wave round and lets scene data fill and clone them. The codec
// below checks the JSON shape, then leaves the list itself to the codec for a vector of handles.
struct WaveEffectRound {
  std::vector<Host::Handle<WaveEffectUnit>> units;
};

}  // namespace Velmora

namespace Host {

template <>
struct FieldCodec<Velmora::WaveEffectRound> {
  static void Read(Velmora::WaveEffectRound& out, const nlohmann::json& j, LoadContext& ctx,
                   const FieldSlot<Velmora::WaveEffectRound>& slot) {
    // Checked before indexing, because reading a missing key from a const JSON object is not
    // allowed; on failure the round keeps its previous units.
    if (!j.is_object() || !j.contains("units")) {
      ctx.Error("a wave round is {\"units\": [...]}");
      return;
    }
    FieldCodec<std::vector<Handle<Velmora::WaveEffectUnit>>>::Read(out.units, j["units"], ctx,
                                                                   SlotMember(slot, &Velmora::WaveEffectRound::units));
  }
  static void Copy(Velmora::WaveEffectRound& to, const Velmora::WaveEffectRound& from, const CloneMap& map) {
    // The clone map goes along so that the handle codec can use it for the copied units.
    FieldCodec<std::vector<Handle<Velmora::WaveEffectUnit>>>::Copy(to.units, from.units, map);
  }
};

}  // namespace Host
