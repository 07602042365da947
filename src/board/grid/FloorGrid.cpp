// Floor grids.
#include "board/grid/FloorGrid.h"

#include "framework/InstancesTracker.h"
#include "host/grid/GridJson.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::FloorGrid)

namespace Velmora::Logic::Iso {

void FloorGrid::Describe(Host::ComponentSchema<FloorGrid>& s) { DescribeGrid(s); }

void FloorGrid::Awake() {
  IsoGrid::Awake();
  InstancesTracker<FloorGrid>::Register(this);
}

void FloorGrid::OnDestroy() { InstancesTracker<FloorGrid>::Deregister(this); }

void FloorGrid::CreateMap() {
  gridOffset = {0, 0.8f, 0};
  // Grid (x, y) spreads onto the floor's x and z; 0.8 is the height of the cells above the tiles.
  map = Host::LinearGridMap({1, 0.8f, 1}, true);
}

}  // namespace Velmora::Logic::Iso
