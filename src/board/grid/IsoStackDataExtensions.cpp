// Stacking-rule lookups.
#include "board/grid/IsoStackDataExtensions.h"

#include "board/grid/IsoPolyomino.h"

namespace Velmora::Logic::Iso {

// Searches a piece's stacking rules by the names of the upper piece and its target.
// GetStackDataForTarget makes the match; the offset and direction lookups build on it and fall
// back to a zero offset or false. GetStackDataForKey tests the upper piece's name alone and
// returns copies of the matching rules.
const IsoStackData* IsoStackDataExtensions::GetStackDataForTarget(const std::vector<IsoStackData>& stackData,
                                                                  const IsoPolyomino* thisPoly, const IsoPolyomino* targetPoly) {
  if (!thisPoly || !targetPoly) return nullptr;
  // The first match wins, so list order matters: with the keys "Cup" and then "CupTall" for the
  // same target, a piece named "CupTall" gets the "Cup" rule.
  for (const auto& entry : stackData)
    if (entry.CompareAgainstStackKey(thisPoly->Name()) && entry.CompareAgainstStackTarget(targetPoly->Name())) return &entry;
  return nullptr;
}

Host::Vector3 IsoStackDataExtensions::GetIsoPositionOffsetForTarget(const std::vector<IsoStackData>& stackData,
                                                                    const IsoPolyomino* thisPoly, const IsoPolyomino* targetPoly) {
  const auto* entry = GetStackDataForTarget(stackData, thisPoly, targetPoly);
  return entry ? entry->isoPositionOffset : Host::Vector3{};
}

bool IsoStackDataExtensions::GetTakeOnBaseDirectionForTarget(const std::vector<IsoStackData>& stackData,
                                                             const IsoPolyomino* thisPoly, const IsoPolyomino* targetPoly) {
  const auto* entry = GetStackDataForTarget(stackData, thisPoly, targetPoly);
  return entry && entry->takeOnBaseDirection;
}

std::vector<IsoStackData> IsoStackDataExtensions::GetStackDataForKey(const std::vector<IsoStackData>& stackData,
                                                                     const IsoPolyomino* thisPoly) {
  std::vector<IsoStackData> out;
  if (!thisPoly) return out;
  for (const auto& entry : stackData)
    if (entry.CompareAgainstStackKey(thisPoly->Name())) out.push_back(entry);
  return out;
}

}  // namespace Velmora::Logic::Iso
