// The piece tray as the board sees it; also the key of Request<IPuzzlePieceSelectionScroller,
// IPuzzlePieceSelectionScroller*>, served by the tray while it is enabled.
#pragma once

namespace Host {
class GameObject;
}
namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::QuibShared {

class IPuzzlePieceSelectionScroller {
 public:
  virtual ~IPuzzlePieceSelectionScroller() = default;
  virtual void AddItemToList(Host::GameObject* piece) = 0;
  virtual void ReturnItemToList(Logic::Iso::IsoPolyomino* piece) = 0;
};

}  // namespace Velmora::QuibShared
