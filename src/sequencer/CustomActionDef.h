// The definition of one named custom action: its parameter types in order and what it does.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Delegate.h"
#include "sequencer/CustomActionParam.h"

namespace Velmora::Custom::DialogueSystem {

// Receives the live parameter list; read the values during the call, they are reused afterwards.
using CustomActionCallback = Host::Delegate<void(const std::vector<CustomActionParam*>&)>;

class CustomActionDef {
 public:
  std::string name;
  std::vector<CustomActionDataType> parameterTypes;
  CustomActionCallback onPerform;

  template <class... Types>
  static std::shared_ptr<CustomActionDef> Create(std::string name, CustomActionCallback onPerform, Types... paramTypes) {
    auto def = std::make_shared<CustomActionDef>();
    def->name = std::move(name);
    def->onPerform = std::move(onPerform);
    def->parameterTypes = {paramTypes...};
    return def;
  }
};

}  // namespace Velmora::Custom::DialogueSystem
