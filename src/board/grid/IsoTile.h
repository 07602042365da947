// One floor or wall tile of a grid. The grid writes gridPoint (its cell) when it is built; an invalid
// tile takes no piece except by stacking.
#pragma once

#include "board/grid/IsoGridType.h"
#include "board/grid/IsoObject.h"
#include "host/math/Vector.h"

namespace Host {
template <class T>
class ComponentSchema;
class IsoBoxCollider;
}  // namespace Host

namespace Velmora::Logic::Iso {

class IsoGrid;

class IsoTile : public IsoObject {
 public:
  static void Describe(Host::ComponentSchema<IsoTile>& s);
  // The tile fields, for every tile kind's own schema.
  template <class T>
  static void DescribeTile(Host::ComponentSchema<T>& s) {
    s.Field("gridType", static_cast<IsoGridType T::*>(&IsoTile::gridType));
    s.Field("gridPoint", static_cast<Host::Vector2 T::*>(&IsoTile::gridPoint));
    s.Field("isValid", static_cast<bool T::*>(&IsoTile::isValid));
  }

  // The iso position raised by the tile's iso height: the top face pieces stand on.
  Host::Vector3 SurfacePosition() const;
  IsoGrid* TargetGrid() const;
  Host::IsoBoxCollider* IsoCollider() const;

  IsoGridType gridType = IsoGridType::Floor;
  Host::Vector2 gridPoint{};
  bool isValid = true;
};

class PuzzleTile : public IsoTile {
 public:
  static void Describe(Host::ComponentSchema<PuzzleTile>& s);
};

class TerrainTile : public IsoTile {
 public:
  static void Describe(Host::ComponentSchema<TerrainTile>& s);
};

}  // namespace Velmora::Logic::Iso
