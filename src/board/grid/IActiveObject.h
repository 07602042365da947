// A piece that the drag controller can lift and hold (the active object).
#pragma once

#include <vector>

#include "board/grid/IsoGridType.h"

namespace Velmora::Logic::Iso {

class IsoGrid;
class IsoCell;

class IActiveObject {
 public:
  virtual ~IActiveObject() = default;
  virtual bool IsMovable() const = 0;
  virtual bool IsRemovable() const = 0;
  virtual bool IsRotatable() const = 0;
  virtual bool IsStackable() const = 0;
  virtual void SetActiveObject(bool isActiveObject) = 0;
  virtual IsoGrid* TargetGrid() const = 0;
  virtual IsoGridType TargetGridType() const = 0;
  virtual std::vector<IsoCell*> IsoCells() const = 0;
};

}  // namespace Velmora::Logic::Iso
