// The manager of the selected piece (the one that shows callout, arrows and skirt); the board's drag
// controller is it. Every change is broadcast as IPersistentTargetManager(piece or null).
#pragma once

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Logic::Iso::Puzzle {

class IPersistentTargetManager {
 public:
  virtual ~IPersistentTargetManager() = default;
  virtual IsoPolyomino* PersistentTarget() const = 0;
  virtual void SetPersistentTarget(IsoPolyomino* piece) = 0;
  virtual void ClearPersistentTarget() = 0;
};

}  // namespace Velmora::Logic::Iso::Puzzle
