// Developer inspector of piece stacks, drawn on the developer panel every pass: each piece's
// effective stack target and targeter, the lifted stack, and every cell's stack of the first floor
// grid (top first; "<null>" for an empty cell).
#pragma once

#include <vector>

#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Logic::Iso {

class IsoPolyomino;

class DisplayStackInfo : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<DisplayStackInfo>& s);

  bool showPuzzlePieceSection = true;
  bool showEffectiveStackList = true;
  bool showGridState = true;
  bool showEnvironmentPieceNames = false;
  float puzzlePieceNameWidth = 110;
  float gridCellLabelWidth = 110;

  void OnEnable() override;
  void OnDisable() override;
  // One pass of the panel (the panel calls it; tests may too).
  void OnGUI();

 private:
  bool FetchPieces();
  std::vector<Host::Handle<IsoPolyomino>> _puzzlePieces;
  bool _fetched = false;
  Host::Vector2 _scrollPos{};
};

}  // namespace Velmora::Logic::Iso
