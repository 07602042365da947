// The path editor's node menu: which anchor it edits, and buttons to toggle the anchor's handles
// between uniform and disjoint, delete it, or add an anchor before or after it. Each button closes the
// menu afterwards. The panel is the AnimatedElement on the same object.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class Text;
}  // namespace Host

namespace Velmora::UI {

class EditTravelPath;

class AnchorSettingsMenu : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<AnchorSettingsMenu>& s);

  void OpenMenu(int anchorIndex);
  void CloseMenu();
  // The buttons.
  void ToggleUniform();
  void DeleteNode();
  void AddBefore();
  void AddAfter();

  // The panel starts closed.
  void Start() override;

  Host::Handle<EditTravelPath> editor;
  Host::Handle<Host::Text> label;
  Host::Handle<Host::Text> toggleUniformLabel;
  bool isOpen = false;
  int index = 0;
};

}  // namespace Velmora::UI
