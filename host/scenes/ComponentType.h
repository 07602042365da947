// What the component table knows of one component type: its names, its factory, the fields scene
// data may set and the operations scene data may bind to events; with the copy map of an Instantiate.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/objects/Component.h"
#include "host/scenes/SceneArgument.h"

namespace Host {

class GameObject;
class LoadContext;

// Copies of objects and components made by one Instantiate, so copied references can be pointed
// at the copies.
struct CloneMap {
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;

  GameObject* Map(GameObject* original) const {
    auto it = objects.find(original);
    return it == objects.end() ? original : it->second;
  }
  Component* Map(Component* original) const {
    auto it = components.find(original);
    return it == components.end() ? original : it->second;
  }
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  std::function<void(Component& to, const Component& from, const CloneMap&)> copy;
};

// An operation that scene data may bind to an event ("OpenWebsite"), taking nothing or the one
// argument the listener authors ("DisableCutoutEffect" with 2.5).
struct MethodInfo {
  std::string name;
  std::function<void(Component&, const SceneArgument&)> call;
  SceneArgumentKind argument = SceneArgumentKind::None;
};

struct ComponentType {
  std::string name;      // class name, as scenes write it
  std::string fullName;  // dotted full name
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Component>()> create;
  std::uint8_t ownUpdates = OwnUpdates::All;  // which of Update and LateUpdate the type overrides
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view field) const {
    for (const auto& f : fields)
      if (f.name == field) return &f;
    return nullptr;
  }
  const MethodInfo* FindMethod(std::string_view method) const {
    for (const auto& m : methods)
      if (m.name == method) return &m;
    return nullptr;
  }
};

}  // namespace Host
