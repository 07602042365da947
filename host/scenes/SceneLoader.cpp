/*
 * Turns authored JSON into dormant objects, all or nothing. BuildObjects and BuildTemplate each
 * set up a LoadContext and a Builder, whose BuildNode works depth first: it creates the object or
 * builds its template, then applies object fields, components and children. Event targets are
 * looked up later, through Defer, because the objects they name may not exist yet. Faults collect
 * in the context while building goes on, and if it is not ok at the end, the objects in the shared
 * `built` list are destroyed.
 */
#include "host/scenes/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "host/loop/ProjectSettings.h"
#include "host/loop/World.h"
#include "host/resources/Resources.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

GameObject* CloneMapObject(const CloneMap& map, GameObject* original) { return map.Map(original); }
Component* CloneMapComponent(const CloneMap& map, Component* original) { return map.Map(original); }

namespace {

// A template may name further templates, itself included, so the depth is capped. Scene entries
// start at 0, each template adds 1, and a template asked for at depth 16 is refused. One that
// names itself thus ends in an error instead of endless recursion.
constexpr int MaxTemplateDepth = 16;
// Deeper hierarchies are refused rather than built: every walk of a hierarchy recurses.
constexpr int MaxChildDepth = 100;

class Builder {
 public:
  // Every object built, templates' insides included, joins `built`, so a failed build (or one that
  // threw) can remove all of it.
  Builder(World& world, LoadContext& ctx, std::vector<GameObject*>& built) : world_(world), ctx_(ctx), built_(built) {}

  // Returns null only when the entry is not a JSON object or its template yields no object. Other
  // faults are recorded and the object is still returned, so one pass can report several. `where`
  // is the parent's path, empty for a root; `depth` counts templates, not children.
  GameObject* BuildNode(const nlohmann::json& node, Transform* parent, const std::string& where, int depth) {
    if (!node.is_object()) {
      ctx_.place = where;
      ctx_.Error("an object entry must be a JSON object");
      return nullptr;
    }
    GameObject* object = nullptr;
    if (node.contains("template")) {
      // The rest of the entry is laid over the finished template: fields that are present
      // overwrite its values, components of a type it already has are changed in place, and
      // children are added to its own.
      object = BuildFromTemplate(node, parent, where, depth);
      if (!object) return nullptr;
    } else {
      std::string name = "GameObject";
      if (node.contains("name")) {
        if (node["name"].is_string()) {
          name = node["name"].get<std::string>();
        } else {
          ctx_.place = where;
          ctx_.Error("\"name\" must be a string");
        }
      }
      // The object joins `built_` at once, before a field or component can throw, so that cleanup
      // will find it.
      object = world_.CreateDormant(name, parent);
      built_.push_back(object);
    }
    // Uses the final name, after any override of a template's name. A root "Board" gives "Board",
    // and its child "Grid" gives "Board/Grid".
    const std::string here = where.empty() ? object->name : where + "/" + object->name;
    ctx_.place = here;
    ApplyObjectFields(*object, node);
    if (node.contains("components")) {
      const auto& components = node["components"];
      if (!components.is_array()) {
        ctx_.Error("\"components\" must be a list");
      } else {
        for (const auto& c : components) BuildComponent(*object, c, here);
      }
    }
    if (node.contains("children")) {
      const auto& children = node["children"];
      if (!children.is_array()) {
        // BuildComponent leaves `place` at the last field it read, so it is pointed back at the
        // object.
        ctx_.place = here;
        ctx_.Error("\"children\" must be a list");
      } else if (nesting_ >= MaxChildDepth) {
        // Roots are built with nesting_ at 0 and their children at 1. An object at 100 is still
        // built, but a "children" list on it, even an empty one, is an error.
        ctx_.place = here;
        ctx_.Error("objects nest more than " + std::to_string(MaxChildDepth) + " deep");
      } else {
        ++nesting_;
        for (const auto& child : children) BuildNode(child, &object->transform(), here, depth);
        --nesting_;
      }
    }
    return object;
  }

 private:
  // Builds the template with a context and Builder of its own but the same `built_` list, so a
  // failure further out, or an exception, also removes what the template made.
  GameObject* BuildFromTemplate(const nlohmann::json& node, Transform* parent, const std::string& where, int depth) {
    ctx_.place = where;
    if (!node["template"].is_string()) {
      ctx_.Error("\"template\" must be a resource path");
      return nullptr;
    }
    const auto path = node["template"].get<std::string>();
    if (depth >= MaxTemplateDepth) {
      ctx_.Error("templates nest too deeply at '" + path + "'");
      return nullptr;
    }
    auto document = Resources::LoadJson(path);
    if (!document) {
      ctx_.Error("template '" + path + "' could not be loaded");
      return nullptr;
    }
    const nlohmann::json* root = nullptr;
    if (document->contains("object"))
      root = &(*document)["object"];
    else if (document->contains("objects") && (*document)["objects"].is_array() && (*document)["objects"].size() == 1)
      root = &(*document)["objects"][0];
    if (!root) {
      ctx_.Error("template '" + path + "' must hold exactly one object");
      return nullptr;
    }
    // The template's own references resolve within the template.
    LoadContext inner(path);
    Builder builder(world_, inner, built_);
    GameObject* object = builder.BuildNode(*root, parent, "", depth + 1);
    // The roots are set first because absolute paths start from them. Resolving has to finish
    // before this method returns, since deferred work refers to `inner`, which is a local.
    if (object) inner.roots = {object};
    inner.ResolveDeferred();
    // Tested after ResolveDeferred, as a reference without a target is a fault too. The object is
    // still handed back so the caller can go on looking for faults; the error on `ctx_` already
    // fails the whole build.
    if (!inner.ok() || !object) {
      ctx_.Error("template '" + path + "' is broken");
      return object;
    }
    // Renaming waits until the references are resolved: an absolute path inside the template
    // starts with its root's authored name, so "Piece/Icon" would no longer match once the root is
    // called "Piece 1".
    if (node.contains("name")) {
      if (node["name"].is_string())
        object->name = node["name"].get<std::string>();
      else
        ctx_.Error("\"name\" must be a string");
    }
    return object;
  }

  void ApplyObjectFields(GameObject& object, const nlohmann::json& node) {
    // Each field on its own, so a wrong type names the field and the rest still apply.
    auto apply = [&](const char* field, auto&& read) {
      // An absent field keeps the object's present value, which is how a template's settings
      // survive. The test must also come first because operator[] on const JSON requires the key
      // to exist.
      if (!node.contains(field)) return;
      try {
        read(node[field]);
      } catch (const std::exception& e) {
        ctx_.Error(std::string("\"") + field + "\": " + e.what());
      }
    };
    apply("active", [&](const nlohmann::json& j) { object.SetActiveFlag(j.get<bool>()); });
    apply("tag", [&](const nlohmann::json& j) {
      const auto tag = j.get<std::string>();
      if (!ProjectSettings::IsTag(tag))
        ctx_.Error("unknown tag '" + tag + "'");
      else
        object.SetTag(tag);
    });
    apply("layer", [&](const nlohmann::json& j) {
      if (j.is_number_integer()) {
        // Read wide so that the range check sees the real number: 4294967297 squeezed into a
        // 32-bit int would typically become 1 and pass as a layer.
        const auto index = j.get<long long>();
        if (index < 0 || index > 31)
          ctx_.Error("\"layer\": " + std::to_string(index) + " is not a layer (0 to 31)");
        else
          object.layer = static_cast<int>(index);
        return;
      }
      // Whatever is not an integer has to be a layer name. For 2.5 or true the string read throws,
      // and `apply` reports it under "layer".
      const int index = ProjectSettings::NameToLayer(j.get<std::string>());
      if (index < 0)
        ctx_.Error("unknown layer '" + j.get<std::string>() + "'");
      else
        object.layer = index;
    });
    apply("position", [&](const nlohmann::json& j) { object.transform().localPosition = j.get<Vector3>(); });
    apply("rotation", [&](const nlohmann::json& j) { object.transform().localRotation = j.get<Quaternion>(); });
    apply("scale", [&](const nlohmann::json& j) { object.transform().localScale = j.get<Vector3>(); });
  }

  void BuildComponent(GameObject& object, const nlohmann::json& node, const std::string& here) {
    ctx_.place = here;
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
      ctx_.Error("a component entry needs a \"type\"");
      return;
    }
    const auto typeName = node["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type || !type->create) {
      ctx_.Error("unknown component type '" + typeName + "'");
      return;
    }
    // A template's component can be overridden by naming the same type again.
    Component* component = nullptr;
    // The search covers whatever the object holds by now, so a type listed twice in one
    // "components" list sets up the same component twice rather than adding a second.
    for (const auto& existing : object.components())
      if (existing->type() == type) component = existing.get();
    if (!component) component = object.AddComponent(type->create(), type);
    if (node.contains("enabled")) {
      if (node["enabled"].is_boolean())
        component->SetEnabled(node["enabled"].get<bool>());
      else
        ctx_.Error("\"enabled\" of " + typeName + " must be true or false");
    }
    if (!node.contains("fields")) return;
    const auto& fields = node["fields"];
    if (!fields.is_object()) {
      ctx_.Error("\"fields\" must be an object");
      return;
    }
    for (const auto& [name, value] : fields.items()) {
      ctx_.place = here + " > " + typeName + "." + name;
      const FieldInfo* field = type->FindField(name);
      if (!field) {
        ctx_.Error("no such field");
        continue;
      }
      // Codecs take the owner as the start of relative references. One that defers must copy it
      // during the read, because it is cleared after the loop and differs for the next object.
      ctx_.owner = &object;
      try {
        field->read(*component, value, ctx_);
      } catch (const std::exception& e) {
        ctx_.Error(e.what());
      }
    }
    ctx_.owner = nullptr;
  }

  World& world_;
  LoadContext& ctx_;
  std::vector<GameObject*>& built_;
  int nesting_ = 0;  // children levels below the current root
};

// Parents enter `built` before their children, so walking backwards destroys each child before its
// parent.
void RemoveBuilt(World& world, const std::vector<GameObject*>& built) {
  // Never awoken, so destroying them runs no callbacks.
  for (auto it = built.rbegin(); it != built.rend(); ++it) world.DestroyImmediate(*it);
}

}  // namespace

// An empty "objects" list is a valid scene and returns an empty vector; nullopt is kept for
// faults.
std::optional<std::vector<GameObject*>> SceneLoader::BuildObjects(World& world, const nlohmann::json& document,
                                                                  Transform* parent, const std::string& file) {
  LoadContext ctx(file);
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
    ctx.place = "(document)";
    ctx.Error("a scene needs an \"objects\" list");
    return std::nullopt;
  }
  std::vector<GameObject*> built;
  std::vector<GameObject*> roots;
  try {
    Builder builder(world, ctx, built);
    for (const auto& node : document["objects"])
      if (GameObject* o = builder.BuildNode(node, parent, "", 0)) roots.push_back(o);
    // Resolved after the last root is built, so an early object can refer to one further down the
    // list.
    ctx.roots = roots;
    ctx.ResolveDeferred();
  } catch (const std::exception& e) {
    // Whatever threw, the half-built scene goes and the frame goes on.
    ctx.Error(e.what());
  }
  // The context decides, not `roots`, since a faulty entry can still have produced an object.
  if (!ctx.ok()) {
    RemoveBuilt(world, built);
    return std::nullopt;
  }
  return roots;
}

// Runs like BuildObjects, but for one root. When a document has both "object" and "objects",
// "object" is used.
GameObject* SceneLoader::BuildTemplate(World& world, const nlohmann::json& document, Transform* parent,
                                       const std::string& file) {
  LoadContext ctx(file);
  const nlohmann::json* root = nullptr;
  if (document.is_object() && document.contains("object"))
    root = &document["object"];
  else if (document.is_object() && document.contains("objects") && document["objects"].is_array() &&
           document["objects"].size() == 1)
    root = &document["objects"][0];
  if (!root) {
    ctx.place = "(document)";
    ctx.Error("a template must hold exactly one object");
    return nullptr;
  }
  std::vector<GameObject*> built;
  GameObject* object = nullptr;
  try {
    Builder builder(world, ctx, built);
    object = builder.BuildNode(*root, parent, "", 0);
    if (object) ctx.roots = {object};
    ctx.ResolveDeferred();
  } catch (const std::exception& e) {
    ctx.Error(e.what());
  }
  if (!ctx.ok() || !object) {
    RemoveBuilt(world, built);
    return nullptr;
  }
  return object;
}

GameObject* InstantiateTemplate(const std::string& path, Transform* parent) {
  auto document = Resources::LoadJson(path);
  if (!document) return nullptr;
  World& world = World::Current();
  GameObject* object = SceneLoader::BuildTemplate(world, *document, parent, path);
  // Waking comes after the build has resolved its references, so components find their event
  // targets already bound.
  if (object) world.ActivateTree(*object);
  return object;
}

}  // namespace Host

namespace Host {

// Works in two steps. The shape of each entry, its method and its argument are checked now; the
// target object is looked up in a deferred step, when the whole tree exists.
void FieldCodec<SceneEvent>::Read(SceneEvent& out, const nlohmann::json& j, LoadContext& ctx,
                                  const FieldSlot<SceneEvent>& slot) {
  if (!j.is_array()) {
    ctx.Error("an event is a list of {\"ref\", \"component\", \"method\"}");
    return;
  }
  // One empty binding per entry is made up front, so each deferred step can fill its own index and
  // the authored order holds. A slot left unfilled has no target, and Invoke passes over it.
  out.bindings.clear();
  out.bindings.resize(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    const auto& entry = j[i];
    if (!entry.is_object() || !entry.contains("ref") || !entry["ref"].is_string() || !entry.contains("component") ||
        !entry["component"].is_string() || !entry.contains("method") || !entry["method"].is_string()) {
      ctx.Error("an event listener needs \"ref\", \"component\" and \"method\"");
      continue;
    }
    const auto path = entry["ref"].get<std::string>();
    const auto componentName = entry["component"].get<std::string>();
    const auto methodName = entry["method"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Find(componentName);
    const MethodInfo* method = type ? type->FindMethod(methodName) : nullptr;
    if (!method) {
      ctx.Error("no method " + componentName + "." + methodName + " can be bound");
      continue;
    }
    SceneArgument argument;
    // Integers count as numbers too, so 3 is stored as the float 3. Without an "argument" the
    // variant stays empty, which matches a method that takes nothing.
    if (const auto it = entry.find("argument"); it != entry.end()) {
      if (it->is_boolean())
        argument = it->get<bool>();
      else if (it->is_number())
        argument = it->get<float>();
      else if (it->is_string())
        argument = it->get<std::string>();
    }
    // Kinds must match exactly, with no conversion: 1 given to a method that takes a flag is kind
    // Float against Bool, and the error says it takes a flag, not a number.
    if (KindOf(argument) != method->argument) {
      ctx.Error(componentName + "." + methodName + " takes " + ToText(method->argument) + " as \"argument\", not " +
                ToText(KindOf(argument)));
      continue;
    }
    // Owner and place are copied because the context moves on to other fields before the deferred
    // step runs. `ctx` itself is held by reference and must outlive that step.
    GameObject* owner = ctx.owner;
    const std::string place = ctx.place;
    ctx.Defer([slot, &ctx, i, owner, path, type, method, place, argument] {
      // The event is fetched again through `slot` instead of keeping the address of `out`, which
      // may no longer be valid by then.
      SceneEvent* out = slot();
      if (!out || i >= out->bindings.size()) return;  // read again or removed since: that read decides
      GameObject* target = ctx.ResolvePath(owner, path);
      Component* found = nullptr;
      if (target)
        for (const auto& c : target->components())
          if (c->type() == type) found = c.get();
      if (!found) {
        // The error should name the field that holds the listener, so its place is put in for the
        // message and the former one restored.
        const std::string saved = ctx.place;
        ctx.place = place;
        ctx.Error("no " + type->name + " at path '" + path + "'");
        ctx.place = saved;
        return;
      }
      out->bindings[i] = SceneEvent::Binding{Handle<Component>(found), method, argument};
    });
  }
}

// Copies authored bindings only; listeners added in code to either event are left alone. A binding
// whose target is gone is kept with an empty handle, so the count and order of bindings stay the
// same.
void FieldCodec<SceneEvent>::Copy(SceneEvent& to, const SceneEvent& from, const CloneMap& map) {
  to.bindings.clear();
  for (const auto& binding : from.bindings) {
    Component* target = binding.target.Get();
    to.bindings.push_back(
        SceneEvent::Binding{target ? Handle<Component>(map.Map(target)) : Handle<Component>(), binding.method, binding.argument});
  }
}

}  // namespace Host
