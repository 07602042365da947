/*
 * Offers a single button through the immediate GUI and opens the debug panel from it. A click in
 * the drawing pass only sets a flag; Update clears that flag and then has DebugOptions find or
 * make the panel. The drawer is registered only between enable and disable.
 */
#include "developer/DebugOptionsButton.h"

#include "developer/DebugOptions.h"
#include "host/imgui/DebugOptionsPanel.h"
#include "host/imgui/ImmediateGui.h"
#include "host/input/Screen.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Developer::DebugOptionsButton)

namespace Velmora::Developer {

void DebugOptionsButton::Describe(Host::ComponentSchema<DebugOptionsButton>& s) {
  s.Method("OpenPanel", &DebugOptionsButton::OpenPanel);
}

Host::Rect DebugOptionsButton::Placement(int screenWidth, int screenHeight) {
  constexpr float Width = 160, Height = 30, Margin = 10;
  // Subtracts size and margin from the far corner: on a 1920 by 1080 screen the rectangle starts
  // at (1750, 1040).
  return Host::Rect(static_cast<float>(screenWidth) - Width - Margin,
                    static_cast<float>(screenHeight) - Height - Margin, Width, Height);
}

void DebugOptionsButton::OpenPanel() { DebugOptions::EnsurePanel(gameObject()->world(), &transform())->Open(); }

void DebugOptionsButton::OnEnable() {
  Host::ImmediateGui::AttachTo(gameObject()->world());
  Host::ImmediateGui::AddDrawer({this, &DebugOptionsButton::OnGUI});
}

void DebugOptionsButton::OnDisable() {
  Host::ImmediateGui::RemoveDrawer({this, &DebugOptionsButton::OnGUI});
  // Drops a click that Update has not yet handled, so enabling the component again does not open
  // the panel by itself.
  pressed_ = false;
}

// The press is acted on here rather than in the drawing pass: opening may create the panel's object.
void DebugOptionsButton::Update() {
  if (!pressed_) return;
  pressed_ = false;
  OpenPanel();
}

void DebugOptionsButton::OnGUI() {
  const auto* panel = Host::DebugOptionsPanel::Service();
  if (panel && panel->IsOpen()) return;
  if (Host::ImmediateGui::Button(Placement(Host::Screen::width(), Host::Screen::height()), Label,
                                 Host::Color(1, 0.85f, 0.45f, 1)))
    pressed_ = true;
}

}  // namespace Velmora::Developer
