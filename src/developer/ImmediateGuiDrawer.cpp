/*
 * Connects a plain callback to the immediate-mode interface: Create puts it on a new object, and
 * the component's enabled state decides whether its OnGUI is registered.
 */
#include "developer/ImmediateGuiDrawer.h"

#include "host/imgui/ImmediateGui.h"
#include "host/loop/World.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Developer::ImmediateGuiDrawer)

namespace Velmora::Developer {

ImmediateGuiDrawer* ImmediateGuiDrawer::Create(const std::string& name, Host::Action drawCallback,
                                               bool dontDestroyOnLoad) {
  auto& world = Host::World::Current();
  auto* object = world.CreateObject(name);
  auto* drawer = object->AddComponent<ImmediateGuiDrawer>();
  // Set only after AddComponent has returned; until then drawGUI is empty, which OnGUI checks for.
  drawer->drawGUI = std::move(drawCallback);
  if (dontDestroyOnLoad) world.DontDestroyOnLoad(object);
  return drawer;
}

void ImmediateGuiDrawer::OnEnable() {
  Host::ImmediateGui::AttachTo(gameObject()->world());
  Host::ImmediateGui::AddDrawer({this, &ImmediateGuiDrawer::OnGUI});
}

// Has to name the same object and method pair that OnEnable added.
void ImmediateGuiDrawer::OnDisable() { Host::ImmediateGui::RemoveDrawer({this, &ImmediateGuiDrawer::OnGUI}); }

}  // namespace Velmora::Developer
