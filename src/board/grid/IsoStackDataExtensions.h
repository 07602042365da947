// Lookups in a piece's stacking rules; thisPoly would stand on targetPoly. The key is tested first.
#pragma once

#include <vector>

#include "board/grid/IsoStackData.h"

namespace Velmora::Logic::Iso {

// Answers which stacking rule applies when one piece would stand on another; the lookups are
// static, keep no state and work on the list the caller passes.
class IsoPolyomino;

class IsoStackDataExtensions {
 public:
  // Null when either piece is null or no rule fits; otherwise a pointer into stackData, valid only
  // while that list lives unchanged.
  static const IsoStackData* GetStackDataForTarget(const std::vector<IsoStackData>& stackData, const IsoPolyomino* thisPoly,
                                                   const IsoPolyomino* targetPoly);
  static bool IsTargetStackable(const std::vector<IsoStackData>& stackData, const IsoPolyomino* thisPoly,
                                const IsoPolyomino* targetPoly) {
    return GetStackDataForTarget(stackData, thisPoly, targetPoly) != nullptr;
  }
  // A zero offset may come from a matching rule too; IsTargetStackable tells the cases apart.
  static Host::Vector3 GetIsoPositionOffsetForTarget(const std::vector<IsoStackData>& stackData, const IsoPolyomino* thisPoly,
                                                     const IsoPolyomino* targetPoly);
  static bool GetTakeOnBaseDirectionForTarget(const std::vector<IsoStackData>& stackData, const IsoPolyomino* thisPoly,
                                              const IsoPolyomino* targetPoly);
  static std::vector<IsoStackData> GetStackDataForKey(const std::vector<IsoStackData>& stackData, const IsoPolyomino* thisPoly);
};

}  // namespace Velmora::Logic::Iso
