// The scene object that carries the game's dialogue runtime: it owns the DialogueManager and moves it
// on by the frame's game time in its Update. An optional database is added when it wakes.
#pragma once

#include <string>

#include "host/dialogue/DialogueManager.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class DialogueSystemController : public Component {
 public:
  // Resource path of a database to add when the object wakes ("Dialogue/Chapter1"); empty: none.
  std::string initialDatabase;

  static void Describe(ComponentSchema<DialogueSystemController>& s);

  DialogueManager& Runtime() { return runtime_; }

  void Awake() override;
  void Update() override;

 private:
  DialogueManager runtime_;
};

}  // namespace Host
