// A per-type list of live components, so components of one kind can find each other without references.
#pragma once

#include <algorithm>
#include <vector>

#include "host/core/Statics.h"

namespace Velmora {

template <class T>
class InstancesTracker {
 public:
  // Registering twice lists the instance twice.
  static void Register(T* instance) { List().push_back(instance); }
  // Removes the first occurrence; nothing when absent.
  static void Deregister(T* instance) {
    auto& list = List();
    auto it = std::find(list.begin(), list.end(), instance);
    if (it != list.end()) list.erase(it);
  }
  // The live list itself, shared, not a copy. Components deregister before they are destroyed.
  static std::vector<T*>& Instances() { return List(); }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> instances;
    static Host::StaticReset reset([] { instances.clear(); });
    return instances;
  }
};

}  // namespace Velmora
