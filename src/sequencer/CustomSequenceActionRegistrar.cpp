/*
 * Maps action names to shared definitions and readies one shared invocation to fire them. Lookups
 * take the string_view straight into the map, and asking for an unknown name gives null without
 * logging.
 */
#include "sequencer/CustomSequenceActionRegistrar.h"

#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Custom::DialogueSystem {

void CustomSequenceActionRegistrar::Register(std::shared_ptr<CustomActionDef> def) {
  if (!def) return;
  // The first registration under a name wins; a second is logged and dropped, so replacing an
  // action means deregistering it first.
  if (_nameToCustomActionDef.find(def->name) != _nameToCustomActionDef.end()) {
    Host::Log::ErrorFormat("Attempted to register a custom action which is already registered: {0}", def->name);
    return;
  }
  const std::string name = def->name;
  _nameToCustomActionDef.emplace(name, std::move(def));
}

void CustomSequenceActionRegistrar::Deregister(std::string_view actionName) {
  auto it = _nameToCustomActionDef.find(actionName);
  if (it == _nameToCustomActionDef.end()) {
    Host::Log::InfoFormat("Attempted to deregister a custom action which has not been registered: {0}", actionName);
    return;
  }
  // Drops only the map's reference: an invocation still prepared for this action keeps the
  // definition alive until it is prepared again.
  _nameToCustomActionDef.erase(it);
}

const CustomActionDef* CustomSequenceActionRegistrar::GetActionDefinition(std::string_view actionName) const {
  auto it = _nameToCustomActionDef.find(actionName);
  return it == _nameToCustomActionDef.end() ? nullptr : it->second.get();
}

CustomActionInst* CustomSequenceActionRegistrar::GetActionInstance(std::string_view actionName) {
  auto it = _nameToCustomActionDef.find(actionName);
  // Returning before PrepareFor leaves the shared invocation as it was.
  if (it == _nameToCustomActionDef.end()) return nullptr;
  _customActionInst.PrepareFor(it->second);
  return &_customActionInst;
}

}  // namespace Velmora::Custom::DialogueSystem

HOST_REGISTER_COMPONENT(Velmora::Custom::DialogueSystem::CustomSequenceActionRegistrar)
