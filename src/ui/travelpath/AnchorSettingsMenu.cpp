/*
 * Carries the node menu's state from opening to the chosen action. OpenMenu stores the anchor
 * index and sets the labels, a button passes that index to the editor, and CloseMenu ends the
 * round. Closing after an action matters because adding or deleting can shift anchor numbers, and
 * the next OpenMenu supplies a current index.
 */
#include "ui/travelpath/AnchorSettingsMenu.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Text.h"
#include "ui/travelpath/EditTravelPath.h"

HOST_REGISTER_COMPONENT(Velmora::UI::AnchorSettingsMenu)

namespace Velmora::UI {

void AnchorSettingsMenu::Describe(Host::ComponentSchema<AnchorSettingsMenu>& s) {
  s.Field("editor", &AnchorSettingsMenu::editor);
  s.Field("label", &AnchorSettingsMenu::label);
  s.Field("toggleUniformLabel", &AnchorSettingsMenu::toggleUniformLabel);
  s.Method("ToggleUniform", &AnchorSettingsMenu::ToggleUniform);
  s.Method("DeleteNode", &AnchorSettingsMenu::DeleteNode);
  s.Method("AddBefore", &AnchorSettingsMenu::AddBefore);
  s.Method("AddAfter", &AnchorSettingsMenu::AddAfter);
  s.Method("CloseMenu", &AnchorSettingsMenu::CloseMenu);
}

void AnchorSettingsMenu::Start() {
  // If OpenMenu ran before Start, the panel must stay visible.
  if (isOpen) return;
  if (auto* panel = gameObject()->GetComponent<Host::AnimatedElement>()) panel->HideInstantly();
}

void AnchorSettingsMenu::OpenMenu(int anchorIndex) {
  index = anchorIndex;
  if (label) label->text = "Node: " + std::to_string(anchorIndex);
  // The text names what the button will do, not the current state; without an editor it reads
  // "Make Uniform".
  if (toggleUniformLabel) toggleUniformLabel->text = editor && editor->IsUniform(anchorIndex) ? "Make Disjoint" : "Make Uniform";
  if (auto* panel = gameObject()->GetComponent<Host::AnimatedElement>()) panel->Show();
  isOpen = true;
}

void AnchorSettingsMenu::CloseMenu() {
  if (auto* panel = gameObject()->GetComponent<Host::AnimatedElement>()) panel->Hide();
  isOpen = false;
}

void AnchorSettingsMenu::ToggleUniform() {
  if (editor) editor->ToggleUniform(index);
  CloseMenu();
}

void AnchorSettingsMenu::DeleteNode() {
  if (editor) editor->RemovePoint(index);
  CloseMenu();
}

void AnchorSettingsMenu::AddBefore() {
  // For node 2 this passes 2, while AddAfter passes 3.
  if (editor) editor->AddPoint(index);
  CloseMenu();
}

void AnchorSettingsMenu::AddAfter() {
  if (editor) editor->AddPoint(index + 1);
  CloseMenu();
}

}  // namespace Velmora::UI
