// One saved guard-flag mark: the flag's cell and its mark.
#pragma once

#include "persistence/CellLocation.h"
#include "persistence/GuardFlagState.h"

namespace Velmora {

struct GuardFlagSaveState {
  Logic::Iso::Puzzle::CellLocation pos;
  GuardFlagState flagState = GuardFlagState::Neutral;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("pos", self.pos);
    visit("flagState", self.flagState);
  }
};

}  // namespace Velmora
