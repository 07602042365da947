// A flaggable cell of a deduction board as hints and the tutorial see it, and a set of them.
#pragma once

#include <vector>

#include "host/math/Vector.h"
#include "host/math/VectorInt.h"

namespace Velmora::Tutorial {

class IFlag {
 public:
  virtual ~IFlag() = default;
  virtual int CellPosAsId() const = 0;
  virtual Host::Vector2Int GridCellPos() const = 0;
  virtual Host::Vector3 IsoPosition() const = 0;
  virtual bool DisplayCorrectness() const = 0;
  virtual void SetDisplayCorrectness(bool display) = 0;
  virtual bool CorrectlyFlagged() const = 0;
};

class IFlagSet {
 public:
  virtual ~IFlagSet() = default;
  virtual std::vector<IFlag*> Flags() const = 0;
};

}  // namespace Velmora::Tutorial
