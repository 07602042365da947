#include "host/dialogue/DialogueSystemController.h"

#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

void DialogueSystemController::Describe(ComponentSchema<DialogueSystemController>& s) {
  s.Field("initialDatabase", &DialogueSystemController::initialDatabase);
}

void DialogueSystemController::Awake() {
  if (initialDatabase.empty()) return;
  // A database that does not load has logged why; the runtime plays on without it.
  if (auto database = DialogueDatabase::Load(initialDatabase)) runtime_.AddDatabase(std::move(database));
}

void DialogueSystemController::Update() { runtime_.Update(Time::deltaTime()); }

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::DialogueSystemController)
