// The definition of one named custom action: its parameter types in order and what it does.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Delegate.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "sequencer/CustomActionParam.h"

namespace Velmora::Custom::DialogueSystem {

// Receives the live parameter list; read the values during the call, they are reused afterwards.
using CustomActionCallback = Host::Delegate<void(const std::vector<CustomActionParam*>&)>;

class CustomActionDef {
 public:
  std::string name;
  std::vector<CustomActionDataType> parameterTypes;
  CustomActionCallback onPerform;
  // The component the callback is bound to. Once it is gone the action is skipped with one error
  // instead of calling into a destroyed publisher that never deregistered. Callbacks without an
  // owner (free functions, self-contained functors) have hasOwner false.
  Host::Handle<Host::Component> owner;
  bool hasOwner = false;

  template <class... Types>
  static std::shared_ptr<CustomActionDef> Create(std::string name, CustomActionCallback onPerform, Types... paramTypes) {
    auto def = std::make_shared<CustomActionDef>();
    def->name = std::move(name);
    def->onPerform = std::move(onPerform);
    def->parameterTypes = {paramTypes...};
    return def;
  }
  template <class... Types>
  static std::shared_ptr<CustomActionDef> Create(std::string name, Host::Handle<Host::Component> owner,
                                                 CustomActionCallback onPerform, Types... paramTypes) {
    auto def = Create(std::move(name), std::move(onPerform), paramTypes...);
    def->owner = std::move(owner);
    def->hasOwner = true;
    return def;
  }
};

}  // namespace Velmora::Custom::DialogueSystem
