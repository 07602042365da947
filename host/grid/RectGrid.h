// A rectangular map from grid points (0 <= x < width, 0 <= y < height) to cells, in row order.
//
// Cell order is rows of increasing y, each from x = 0; Index(p) is the position in that order.
// Indexing a point outside the rectangle is a caller bug and throws std::out_of_range, so it can
// never read past the storage.
#pragma once

#include <stdexcept>
#include <vector>

#include "host/grid/GridPoint2.h"

namespace Host {

template <class T>
class RectGrid {
 public:
  RectGrid() = default;
  RectGrid(int width, int height) : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height) {
    cells_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  }

  int width() const { return width_; }
  int height() const { return height_; }
  int Count() const { return static_cast<int>(cells_.size()); }
  bool Contains(GridPoint2 p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
  int Index(GridPoint2 p) const { return p.y * width_ + p.x; }
  GridPoint2 PointAt(int index) const { return {index % width_, index / width_}; }

  T& operator[](GridPoint2 p) { return cells_.at(Checked(p)); }
  const T& operator[](GridPoint2 p) const { return cells_.at(Checked(p)); }
  T* TryGet(GridPoint2 p) { return Contains(p) ? &cells_[Index(p)] : nullptr; }
  const T* TryGet(GridPoint2 p) const { return Contains(p) ? &cells_[Index(p)] : nullptr; }

  // Cells in cell order.
  std::vector<T>& Cells() { return cells_; }
  const std::vector<T>& Cells() const { return cells_; }

 private:
  std::size_t Checked(GridPoint2 p) const {
    if (!Contains(p)) throw std::out_of_range("grid point " + p.ToString() + " is outside the grid");
    return static_cast<std::size_t>(Index(p));
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<T> cells_;
};

}  // namespace Host
