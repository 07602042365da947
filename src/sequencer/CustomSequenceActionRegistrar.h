// The registry of named custom actions that authored dialogue sequences fire.
//
// Publishers register in their wake step and deregister every name they registered when destroyed,
// skipping that when the registry is already gone (IsNull). Callbacks are bound to the publisher
// through a handle, so a publisher destroyed without deregistering is skipped, not called.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/SceneSingleton.h"
#include "sequencer/CustomActionDef.h"
#include "sequencer/CustomActionInst.h"

namespace Velmora::Custom::DialogueSystem {

class CustomSequenceActionRegistrar : public SceneSingleton<CustomSequenceActionRegistrar> {
 public:
  void Register(std::shared_ptr<CustomActionDef> def);
  template <class... Types>
  void Register(std::string name, CustomActionCallback onPerform, Types... paramTypes) {
    Register(CustomActionDef::Create(std::move(name), std::move(onPerform), paramTypes...));
  }
  // The form publishers use: the callback is skipped, with one error, once `owner` is gone.
  template <class... Types>
  void Register(std::string name, Host::Handle<Host::Component> owner, CustomActionCallback onPerform,
                Types... paramTypes) {
    Register(CustomActionDef::Create(std::move(name), std::move(owner), std::move(onPerform), paramTypes...));
  }
  void Deregister(std::string_view actionName);

  const CustomActionDef* GetActionDefinition(std::string_view actionName) const;
  // Prepares the registry's one invocation for the action; an invocation obtained earlier is re-prepared.
  CustomActionInst* GetActionInstance(std::string_view actionName);
  bool IsRegistered(std::string_view actionName) const { return GetActionDefinition(actionName) != nullptr; }

 private:
  std::map<std::string, std::shared_ptr<const CustomActionDef>, std::less<>> _nameToCustomActionDef;
  CustomActionInst _customActionInst;
};

}  // namespace Velmora::Custom::DialogueSystem
