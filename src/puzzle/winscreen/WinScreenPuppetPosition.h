// Where a win-screen puppet stands for one dialogue slot, local to the slide object of its side.
// In scene JSON: {"slotID": "LeftPrimary" or 0, "position": [x, y, z]}.
#pragma once

#include <nlohmann/json.hpp>

#include "dialogue/DialogueSlot.h"
#include "host/math/MathJson.h"
#include "host/math/Vector.h"

namespace Velmora::Puzzle {

struct WinScreenPuppetPosition {
  Dialogue::DialogueSlot slotID = Dialogue::DialogueSlot::LeftPrimary;
  Host::Vector3 position;
};

void from_json(const nlohmann::json& j, WinScreenPuppetPosition& p);

}  // namespace Velmora::Puzzle
