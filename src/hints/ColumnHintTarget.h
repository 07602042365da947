// A custom hint target over one column of a board (the tutorial's ant-mound columns).
#pragma once

#include "hints/CustomEnvironmentHintTarget.h"

namespace Velmora::Puzzle::Hints {

class ColumnHintTarget : public CustomEnvironmentHintTarget {
 public:
  // Authored: the board column the hint is about (for the level scripts; nothing here reads it).
  int columnId = 0;

  static void Describe(Host::ComponentSchema<ColumnHintTarget>& s);
};

}  // namespace Velmora::Puzzle::Hints
