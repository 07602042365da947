// The table of component types that scenes and templates can name, with their serialisable fields.
//
// A component type registers once, in its own .cpp:
//
//   HOST_REGISTER_COMPONENT(Velmora::TouchManager)
//
// and lists its fields in a static Describe, if it has any:
//
//   static void Describe(Host::ComponentSchema<TouchManager>& s) {
//     s.Field("dragThreshold", &TouchManager::dragThreshold);
//   }
//
// Scene files name a type by its class name ("TouchManager") or its full dotted name.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/core/TypeName.h"
#include "host/objects/Component.h"
#include "host/scenes/ComponentType.h"
#include "host/scenes/SceneArgument.h"

namespace Host {

class GameObject;
class LoadContext;

template <class T>
class ComponentSchema {
 public:
  explicit ComponentSchema(ComponentType& type) : type_(type) {}

  template <class M>
  ComponentSchema& Field(std::string name, M T::*member);

  // An operation scene data may bind to an event of another component (a button's click).
  ComponentSchema& Method(std::string name, void (T::*method)()) {
    type_.methods.push_back(MethodInfo{
        std::move(name), [method](Component& c, const SceneArgument&) { (static_cast<T&>(c).*method)(); },
        SceneArgumentKind::None});
    return *this;
  }
  ComponentSchema& Method(std::string name, void (T::*method)(bool)) { return MethodOf<bool>(std::move(name), method); }
  ComponentSchema& Method(std::string name, void (T::*method)(float)) { return MethodOf<float>(std::move(name), method); }
  ComponentSchema& Method(std::string name, void (T::*method)(const std::string&)) {
    return MethodOf<std::string>(std::move(name), method);
  }

 private:
  // The loader checks the argument's kind, so the call finds the alternative it names.
  template <class A, class M>
  ComponentSchema& MethodOf(std::string name, M method) {
    type_.methods.push_back(MethodInfo{std::move(name),
                                       [method](Component& c, const SceneArgument& argument) {
                                         if (const A* value = std::get_if<A>(&argument)) (static_cast<T&>(c).*method)(*value);
                                       },
                                       KindOf(SceneArgument(A{}))});
    return *this;
  }

  ComponentType& type_;
};

class ComponentRegistry {
 public:
  template <class T>
  static const ComponentType& Register();

  static const ComponentType* Find(std::string_view name);
  static const ComponentType* FindByRuntimeType(const Component& component);
  template <class T>
  static const ComponentType* TypeOf() {
    return FindByTypeIndex(typeid(T));
  }

 private:
  static ComponentType& Add(ComponentType type);
  static const ComponentType* FindByTypeIndex(std::type_index type);
};

template <class T>
const ComponentType& ComponentRegistry::Register() {
  ComponentType type;
  type.fullName = TypeName<T>();
  const auto dot = type.fullName.rfind('.');
  type.name = dot == std::string::npos ? type.fullName : type.fullName.substr(dot + 1);
  type.type = typeid(T);
  type.ownUpdates = OwnUpdatesOf<T>();
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    type.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
  }
  ComponentType& added = Add(std::move(type));
  if constexpr (requires(ComponentSchema<T>& s) { T::Describe(s); }) {
    ComponentSchema<T> schema(added);
    T::Describe(schema);
  }
  return added;
}

#define HOST_CONCAT_INNER(a, b) a##b
#define HOST_CONCAT(a, b) HOST_CONCAT_INNER(a, b)
#define HOST_REGISTER_COMPONENT(Type)                                                                   \
  namespace {                                                                                           \
  [[maybe_unused]] const ::Host::ComponentType& HOST_CONCAT(hostRegisteredComponent_, __LINE__) =       \
      ::Host::ComponentRegistry::Register<Type>();                                                      \
  }

}  // namespace Host

#include "host/scenes/FieldCodec.h"

namespace Host {

template <class T>
template <class M>
ComponentSchema<T>& ComponentSchema<T>::Field(std::string name, M T::*member) {
  FieldInfo info;
  info.name = name;
  info.read = [member, name](Component& c, const nlohmann::json& j, LoadContext& ctx) {
    // The slot finds the field again through the component, and only while this read is the
    // latest of that field (naming a type twice on one object reads its fields again).
    const auto read = ctx.BeginFieldRead(&c, name);
    Handle<Component> component(&c);
    FieldSlot<M> slot = [component, member, read, &ctx]() -> M* {
      Component* live = component.Get();
      if (!live || !ctx.IsLatestFieldRead(read)) return nullptr;
      return &(static_cast<T&>(*live).*member);
    };
    FieldCodec<M>::Read(static_cast<T&>(c).*member, j, ctx, slot);
  };
  info.copy = [member](Component& to, const Component& from, const CloneMap& map) {
    FieldCodec<M>::Copy(static_cast<T&>(to).*member, static_cast<const T&>(from).*member, map);
  };
  type_.fields.push_back(std::move(info));
  return *this;
}

}  // namespace Host
