// One ant icon's saved mark: its grid cell and flag.
#pragma once

#include "persistence/AntIconFlag.h"
#include "persistence/CellLocation.h"

namespace Velmora {

struct AntIconState {
  Logic::Iso::Puzzle::CellLocation pos;
  AntIconFlag flagState = AntIconFlag::Neutral;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("pos", self.pos);
    visit("flagState", self.flagState);
  }
};

}  // namespace Velmora
