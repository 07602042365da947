// How a scene component publishes its custom actions: register when it wakes, deregister by the same
// name when it is destroyed, skipping that when the registry is already gone (the game shutting down).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sequencer/CustomSequenceActionRegistrar.h"

namespace Velmora::Custom::DialogueSystem {

// The callback is bound to `publisher` through a handle: should the publisher go without withdrawing
// the name, a firing logs one error rather than calling into it.
template <class T, class... Types>
void PublishCustomAction(T* publisher, std::string name, void (T::*method)(const std::vector<CustomActionParam*>&),
                         Types... paramTypes) {
  if (auto* registrar = CustomSequenceActionRegistrar::Instance())
    registrar->Register(std::move(name), Host::Handle<Host::Component>(static_cast<Host::Component*>(publisher)),
                        CustomActionCallback(publisher, method), paramTypes...);
}

inline void WithdrawCustomAction(std::string_view name) {
  if (!CustomSequenceActionRegistrar::IsNull()) CustomSequenceActionRegistrar::Instance()->Deregister(name);
}

}  // namespace Velmora::Custom::DialogueSystem
