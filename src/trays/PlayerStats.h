// A player's stats file, at the player's name + "/playerstats", with tags; it writes no tags of its own.
#pragma once

#include <string>

#include "services/TaggedFileModel.h"

namespace Velmora::QuibShared {

class PlayerStats : public TaggedFileModel {
 public:
  static constexpr const char* playerFile = "/playerstats";
  explicit PlayerStats(const std::string& playerName) : TaggedFileModel(playerName + playerFile, true) {}
};

}  // namespace Velmora::QuibShared
