// One entry of a game list: whatever it shows, it knows how tall its cell is.
#pragma once

namespace Velmora::UI {

class IScrollableData {
 public:
  virtual ~IScrollableData() = default;
  virtual float cellHeight() const = 0;
  virtual void SetCellHeight(float cellHeight) = 0;
};

}  // namespace Velmora::UI
