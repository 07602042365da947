/*
 * Checks a renderer's sorting layer, gives it a material and resolves property values. Lookups try
 * the property block first, then the material, then a fixed default.
 */
#include "host/render/Renderer.h"

#include "host/core/Log.h"
#include "host/loop/ProjectSettings.h"
#include "host/objects/GameObject.h"

namespace Host {

bool Renderer::SetSortingLayer(const std::string& name) {
  if (!ProjectSettings::IsSortingLayer(name)) {
    Log::WarningFormat("Unknown sorting layer '{0}' on {1}; keeping '{2}'.", name, gameObject()->name, sortingLayerName);
    return false;
  }
  sortingLayerName = name;
  return true;
}

int Renderer::sortingLayerIndex() const { return ProjectSettings::SortingLayerIndex(sortingLayerName); }

Material& Renderer::material() {
  if (!sharedMaterial) sharedMaterial = std::make_shared<Material>("Default");
  if (!ownMaterial_) {
    // Cloning happens once per renderer; the flag makes later calls return the same copy, so
    // earlier changes to it are kept.
    sharedMaterial = sharedMaterial->Clone();
    sharedMaterial->name += " (Instance)";
    ownMaterial_ = true;
  }
  return *sharedMaterial;
}

float Renderer::EffectiveFloat(std::string_view property) const {
  // Testing for presence first lets an override of 0 win over the material's value.
  if (block_.HasFloat(property)) return block_.GetFloat(property);
  return sharedMaterial ? sharedMaterial->GetFloat(property) : 0.0f;
}

Color Renderer::EffectiveColor(std::string_view property) const {
  if (block_.HasColor(property)) return block_.GetColor(property);
  return sharedMaterial ? sharedMaterial->GetColor(property) : Color::white();
}

void Renderer::Awake() {
  // A material assigned before waking takes precedence over the path.
  if (!sharedMaterial && !materialPath.empty()) sharedMaterial = Material::Load(materialPath);
  // The field can be filled without passing through SetSortingLayer, so the name is checked again
  // here.
  if (!ProjectSettings::IsSortingLayer(sortingLayerName)) {
    Log::WarningFormat("Unknown sorting layer '{0}' on {1}; using 'Default'.", sortingLayerName, gameObject()->name);
    sortingLayerName = "Default";
  }
}

}  // namespace Host
