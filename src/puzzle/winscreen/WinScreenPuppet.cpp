// A win-screen character and its per-slot positions.
#include "puzzle/winscreen/WinScreenPuppet.h"

#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Puzzle {

// A missing key leaves that member of p as it was. A wrong shape or an unknown slot throws, so a
// bad entry is not read as some other slot.
void from_json(const nlohmann::json& j, WinScreenPuppetPosition& p) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a puppet position is an object of slotID and position", &j);
  if (const auto slot = j.find("slotID"); slot != j.end()) {
    if (slot->is_string()) {
      if (!Dialogue::EnumFromText(slot->get<std::string>(), p.slotID))
        throw nlohmann::json::type_error::create(302, "unknown dialogue slot '" + slot->get<std::string>() + "'", &j);
    } else {
      // The range is checked before the cast, because static_cast would accept any number: 5
      // passes, 6 and -1 throw. get<int> drops a fraction, so 2.9 is read as 2.
      const int value = slot->get<int>();
      if (value < 0 || value > 5) throw nlohmann::json::type_error::create(302, "a dialogue slot is 0 to 5", &j);
      p.slotID = static_cast<Dialogue::DialogueSlot>(value);
    }
  }
  if (const auto position = j.find("position"); position != j.end()) p.position = position->get<Host::Vector3>();
}

void WinScreenPuppet::Describe(Host::ComponentSchema<WinScreenPuppet>& s) {
  s.Field("actorName", &WinScreenPuppet::actorName)
      .Field("defaultPuppetPositions", &WinScreenPuppet::defaultPuppetPositions)
      .Field("fourByThreePuppetPositions", &WinScreenPuppet::fourByThreePuppetPositions);
}

// Searches only the list for the given screen shape; a slot missing from the 4:3 list does not
// fall back to the default one. The pointer leads into that list and holds only while the list is
// unchanged.
const WinScreenPuppetPosition* WinScreenPuppet::PositionFor(Dialogue::DialogueSlot slot, bool fourByThree) const {
  for (const auto& entry : fourByThree ? fourByThreePuppetPositions : defaultPuppetPositions)
    if (entry.slotID == slot) return &entry;
  return nullptr;
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::WinScreenPuppet)
