// A piece's shape: a set of unit cells in grid coordinates (x right, y north), enumerated in cell order
// (rows of increasing y, each left to right); the first cell is the root. Turns keep the minimum corner
// of the tight bounding rectangle in place. Build shapes through PolyominoFactory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/grid/ExplicitShape.h"
#include "board/shapes/PolyShape.h"
#include "board/shapes/PolyominoType.h"
#include "board/shapes/RotationDirection.h"

namespace Velmora::Logic::Iso {

using CellCoord = Host::GridPoint2;

class Polyomino {
 public:
  virtual ~Polyomino() = default;

  virtual PolyominoType GetPolyType() const = 0;
  // The rows of this size's table entry for the shape's name; empty when the size does not list it.
  virtual std::vector<std::string> GetExplicitShape() const = 0;
  PolyShape GetPolyShape() const { return polyShape_; }

  const std::vector<CellCoord>& Points() const { return shape_.Points(); }
  std::vector<CellCoord> PointsList() const { return shape_.Points(); }
  const Host::GridRect& Bounds() const { return shape_.Bounds(); }
  bool Contains(CellCoord p) const { return shape_.Contains(p); }
  int Count() const { return shape_.Count(); }
  CellCoord GetRoot() const { return root_; }
  CellCoord GetCanonicalPosition() const { return -shape_.Bounds().min; }

  void Translate(CellCoord n);
  void SetRoot(CellCoord newRootPos) { Translate(newRootPos - root_); }
  void Rotate(RotationDirection direction);
  void ToCanonicalPosition() { Translate(GetCanonicalPosition()); }

  // Copies stand where the master stands and face the same way; the master is never touched.
  std::shared_ptr<Polyomino> Clone() const;
  std::shared_ptr<Polyomino> RotateClone(RotationDirection direction) const;
  std::shared_ptr<Polyomino> TranslateClone(CellCoord n) const;
  std::shared_ptr<Polyomino> GetCanonicalClone() const;

  // Same size and same name; position and facing are ignored.
  bool Equals(const Polyomino* other) const {
    return other && other->GetPolyType() == GetPolyType() && other->GetPolyShape() == GetPolyShape();
  }
  // One information line per cell: "<message>: (x, y)".
  void Print(const std::string& message) const;

 protected:
  explicit Polyomino(PolyShape shape) : polyShape_(shape) {}
  // Builds the cells from GetExplicitShape(); each size class calls it once it is constructed.
  void InitFromTable();

 private:
  void InitTightShape(Host::ExplicitShape looseShape);

  PolyShape polyShape_;
  Host::ExplicitShape shape_;
  CellCoord root_{};
};

}  // namespace Velmora::Logic::Iso
