// HighlightMovementArrows(): flashes the lifted piece's movement arrows; any parameters are
// ignored. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"
#include "host/math/Color.h"

class SequencerCommandHighlightMovementArrows : public Host::SequencerCommand {
 public:
  // White with alpha 0: the arrows flash towards clear.
  static constexpr Host::Color HighlightColor{1, 1, 1, 0};

  void Start() override;
};
