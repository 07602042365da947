// A poolable holder of a list of pieces; the pool parks its transform and empties it on return.
#pragma once

#include <vector>

#include "framework/IRecyclable.h"
#include "framework/IRecyclableComponent.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/objects/Transform.h"

namespace Velmora::Logic::Iso {

class IsoPolyomino;

class IsoPolyominoStack : public Host::Component, public IRecyclableComponent, public IRecyclable {
 public:
  std::vector<Host::Handle<IsoPolyomino>> myStack;

  Host::Transform& GetTransform() override { return transform(); }
  void Recycle() override { myStack.clear(); }
};

}  // namespace Velmora::Logic::Iso
