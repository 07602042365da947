// An event whose listeners can be authored in scene data as well as added in code: a button's click.
//
// Scene form: a list of { "ref": "Path/To/Object", "component": "Type", "method": "Name" }, where the
// method is one the component type lists with ComponentSchema::Method. A method that takes one
// argument (a flag, a number or a text) gets it from the listener's "argument", of that kind.
// Authored listeners run first, in their order, then the code listeners.
#pragma once

#include <string>
#include <vector>

#include "host/core/Event.h"
#include "host/objects/Handle.h"
#include "host/scenes/SceneArgument.h"

namespace Host {

class Component;
struct MethodInfo;

class SceneEvent {
 public:
  struct Binding {
    Handle<Component> target;
    const MethodInfo* method = nullptr;
    SceneArgument argument;  // what the method is called with; nothing for a method without one
  };

  void AddListener(Action listener) { runtime_.AddListener(std::move(listener)); }
  void RemoveListener(const Action& listener) { runtime_.RemoveListener(listener); }
  void RemoveAllListeners() { runtime_.RemoveAllListeners(); }
  std::size_t Count() const { return runtime_.Count() + bindings.size(); }
  // A binding whose object was destroyed is skipped.
  void Invoke() const;

  std::vector<Binding> bindings;

 private:
  Event<> runtime_;
};

}  // namespace Host
