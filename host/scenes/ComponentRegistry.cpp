/*
 * Keeps one process-wide list of component types, which Add extends and the lookups search in
 * order of registration. Entries are never removed, so a pointer from a lookup stays valid.
 */
#include "host/scenes/ComponentRegistry.h"

#include <deque>

#include "host/core/Log.h"

namespace Host {

namespace {
// A deque keeps every registered type at a stable address for the whole run.
std::deque<ComponentType>& Types() {
  // Built on first use, so a registration run by another file's static initialiser finds it ready.
  static std::deque<ComponentType> types;
  return types;
}
}  // namespace

ComponentType& ComponentRegistry::Add(ComponentType type) {
  for (auto& existing : Types())
    if (existing.type == type.type) return existing;
  for (const auto& existing : Types())
    if (existing.name == type.name)
      Log::ErrorFormat("Two component types are named {0}: scenes must use the full name {1}.", type.name,
                       type.fullName);
  Types().push_back(std::move(type));
  return Types().back();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  // Full names are tried across the whole table first; among equal short names the earliest
  // registered wins.
  for (const auto& t : Types())
    if (t.fullName == name) return &t;
  for (const auto& t : Types())
    if (t.name == name) return &t;
  return nullptr;
}

const ComponentType* ComponentRegistry::FindByTypeIndex(std::type_index type) {
  for (const auto& t : Types())
    if (t.type == type) return &t;
  return nullptr;
}

const ComponentType* ComponentRegistry::FindByRuntimeType(const Component& component) {
  return FindByTypeIndex(typeid(component));
}

}  // namespace Host
