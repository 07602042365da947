// A guard number of puzzle 5-2: a board cell that tells how many guards hide in the 3x3 block
// centred on it. Writing NumGuardsNearby sends IDisplayGuardNumber(this), every write; the
// guard-number canvas shows the count. A completed tap sends ISelectGuardNumber(this). Listed in
// InstancesTracker<GuardNumber> from wake to destruction; hears IEnable/IDisableGuardNumberTap.
#pragma once

#include "puzzle/levels/GuardBoardCell.h"

namespace Velmora::Puzzle {

class GuardNumber : public GuardBoardCell {
 public:
  static void Describe(Host::ComponentSchema<GuardNumber>& s);

  int NumGuardsNearby() const { return numGuardsNearby_; }
  void SetNumGuardsNearby(int count);

  void Awake() override;
  void OnDestroy() override;

 protected:
  void OnTapped() override;

 private:
  int numGuardsNearby_ = 0;
  bool listening_ = false;
};

}  // namespace Velmora::Puzzle
