// Counters of the dialogue played since statistics tracking last began.
#pragma once

#include <cstdint>

namespace Velmora::Dialogue {

class DialogueStats {
 public:
  std::int32_t numNodes = 0;         // lines shown whose entry has dialogue text
  std::int32_t numNodesSkipped = 0;  // lines moved on from while still being typed
};

}  // namespace Velmora::Dialogue
