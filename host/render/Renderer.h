// Base of everything drawn in the world: sorting layer and order, material, property block.
//
// Draw order: sorting layer (ProjectSettings::SortingLayers, first drawn first), then sortingOrder
// (lower first). The renderer draws while it is enabled and its object is active.
#pragma once

#include <memory>
#include <string>

#include "host/objects/Component.h"
#include "host/render/Material.h"
#include "host/render/MaterialPropertyBlock.h"

namespace Host {

template <class T>
class ComponentSchema;

class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // Resource path of the material to load when the renderer wakes without one.
  std::string materialPath;
  std::shared_ptr<Material> sharedMaterial;

  // Names outside the project's table log a warning and leave the layer unchanged.
  bool SetSortingLayer(const std::string& name);
  int sortingLayerIndex() const;
  // This renderer's own copy of its material (made on first use), as changing it must not change others.
  Material& material();

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }
  // What a property reads as when drawn: the block's override, else the material's value.
  float EffectiveFloat(std::string_view property) const;
  Color EffectiveColor(std::string_view property) const;

  bool isVisible() const { return isActiveAndEnabled(); }

  void Awake() override;

  template <class R>
  static void DescribeRenderer(ComponentSchema<R>& s);

 private:
  MaterialPropertyBlock block_;
  bool ownMaterial_ = false;
};

template <class R>
void Renderer::DescribeRenderer(ComponentSchema<R>& s) {
  s.template Field<std::string>("sortingLayerName", &R::sortingLayerName);
  s.template Field<int>("sortingOrder", &R::sortingOrder);
  s.template Field<std::string>("material", &R::materialPath);
}

}  // namespace Host
