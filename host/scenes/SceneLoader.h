// Builds scene objects from authored JSON (scenes and templates share one format):
//
//   { "objects": [ { "name": "Board", "active": true, "tag": "Untagged", "layer": "Default",
//                    "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//                    "components": [ { "type": "IsoGrid", "enabled": true, "fields": { ... } } ],
//                    "children": [ ... ] },
//                  { "template": "Templates/Piece", "name": "Piece 1", "position": [1, 0, 0] } ] }
//
// A template file holds one object in the same form ({"object": {...}}, or "objects" with one entry).
// The build validates as it goes; when anything is wrong it logs each fault (file, place, reason),
// removes what it built and reports failure, so a load succeeds whole or leaves things as they were.
// Built objects stay dormant: the caller wakes them (World::ActivateTree) once all exist.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Host {

class World;
class GameObject;
class Transform;

class SceneLoader {
 public:
  // Builds every object of a scene document; nullopt (and nothing left behind) on any fault.
  static std::optional<std::vector<GameObject*>> BuildObjects(World& world, const nlohmann::json& document,
                                                              Transform* parent, const std::string& file);
  // Builds one template object (dormant) under parent; null on any fault.
  static GameObject* BuildTemplate(World& world, const nlohmann::json& document, Transform* parent,
                                   const std::string& file);
};

// Instantiates a template by resource path ("Templates/Piece"); active objects wake inside the call.
GameObject* InstantiateTemplate(const std::string& path, Transform* parent = nullptr);

}  // namespace Host
