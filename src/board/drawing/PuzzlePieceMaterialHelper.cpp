/*
 * Holds one pair of property blocks for the whole program, so a value written to the selected
 * block is shared, not kept per piece. Both are built on first use and can be put back to their
 * starting values by the registered reset.
 */
#include "board/drawing/PuzzlePieceMaterialHelper.h"

#include "host/core/Statics.h"

namespace Velmora::Logic::Iso {

namespace {

struct Blocks {
  Host::MaterialPropertyBlock unselected, selected;
  Blocks() { Reset(); }
  void Reset() {
    for (auto* b : {&unselected, &selected}) {
      *b = Host::MaterialPropertyBlock();
      b->SetFloat(PuzzlePieceMaterialHelper::PulseTimeStart, 0);
      b->SetColor(PuzzlePieceMaterialHelper::HighlightColor, {1, 1, 1, 0});
    }
    // The two blocks start out differing in this flag alone.
    unselected.SetFloat(PuzzlePieceMaterialHelper::Selected, 0);
    selected.SetFloat(PuzzlePieceMaterialHelper::Selected, 1);
  }
};

Blocks& TheBlocks() {
  static Blocks blocks;
  return blocks;
}

const Host::StaticReset reset([] { TheBlocks().Reset(); });

}  // namespace

Host::MaterialPropertyBlock& PuzzlePieceMaterialHelper::UnselectedMatPropBlock() { return TheBlocks().unselected; }
Host::MaterialPropertyBlock& PuzzlePieceMaterialHelper::SelectedMatPropBlock() { return TheBlocks().selected; }

// Leaves the unselected block alone, so resting pieces keep a highlight with alpha 0.
void PuzzlePieceMaterialHelper::SetSelectedProperties(float pulseStartTime, Host::Color color) {
  SelectedMatPropBlock().SetFloat(PulseTimeStart, pulseStartTime);
  SelectedMatPropBlock().SetColor(HighlightColor, color);
}

}  // namespace Velmora::Logic::Iso
