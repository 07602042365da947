// How a scene component publishes its custom actions: register when it wakes, deregister by the same
// name when it is destroyed, skipping that when the registry is already gone (the game shutting down).
#pragma once

#include <string_view>

#include "sequencer/CustomSequenceActionRegistrar.h"

namespace Velmora::Custom::DialogueSystem {

template <class... Types>
void PublishCustomAction(std::string name, CustomActionCallback callback, Types... paramTypes) {
  if (auto* registrar = CustomSequenceActionRegistrar::Instance())
    registrar->Register(std::move(name), std::move(callback), paramTypes...);
}

inline void WithdrawCustomAction(std::string_view name) {
  if (!CustomSequenceActionRegistrar::IsNull()) CustomSequenceActionRegistrar::Instance()->Deregister(name);
}

}  // namespace Velmora::Custom::DialogueSystem
