// Holds the mesh a mesh renderer on the same object draws.
#pragma once

#include <memory>

#include "host/objects/Component.h"
#include "host/render/Mesh.h"

namespace Host {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

}  // namespace Host
