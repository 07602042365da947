// The debug options panel: lists the options of every registered container, grouped by category (in
// the order the categories first appear), each category's options by sort value (declaration order
// among equals). Actions are buttons, toggles are On/Off buttons, numbers and choices are a value
// with - and + buttons. It is drawn with the immediate-mode interface, on the right of the screen,
// over everything, while it is open; F1 opens and closes it when `toggleWithKey` is set.
//
// While open, a finger over the panel is over the interface (Host::PointerOverInterface), so the game
// beneath does not take the panel's presses as its own.
//
// The panel component that woke last and still lives is the service containers register with. A
// pressed option runs at the panel's next Update, not inside the drawing pass: an option may switch
// the game mode, load scenes or destroy the panel itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/imgui/DebugOption.h"
#include "host/math/Rect.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class DebugOptionsPanel : public Component {
 public:
  static constexpr const char* Title = "Debug Options";
  static constexpr const char* CloseLabel = "Close";

  bool toggleWithKey = true;

  static void Describe(ComponentSchema<DebugOptionsPanel>& s);

  // The service; null while no panel lives.
  static DebugOptionsPanel* Service();

  void AddOptionContainer(std::shared_ptr<const DebugOptionContainer> container);
  // Containers are told apart by identity; one that was never added is ignored.
  void RemoveOptionContainer(const DebugOptionContainer* container);
  std::size_t ContainerCount() const { return containers_.size(); }

  bool IsOpen() const { return open_; }
  void Open() { open_ = true; }
  void Close() { open_ = false; }
  void Toggle() { open_ = !open_; }

  // One line of the panel. Rectangles are screen pixels from the top left, y down, as the
  // immediate-mode interface lays them out; unused ones are empty.
  struct Row {
    const DebugOption* option = nullptr;  // null: the heading of `text`'s category
    std::string text;                     // the heading's category, or the option's label
    Rect caption;                         // the heading, or the label (none for an action)
    Rect field;                           // the action's button, the toggle, or the value box
    Rect minus, plus;                     // numbers and choices
  };
  struct Layout {
    Rect frame, title, close;
    std::vector<Row> rows;
  };
  // Laid out in columns of the screen's height, right-aligned; the options stay valid while their
  // container is registered.
  Layout LayOut(int screenWidth, int screenHeight) const;
  // The option's shown value: "On"/"Off", the number with the step's decimals, or the choice's name.
  static std::string ValueText(const DebugOption& option);
  // The value after one press of - (direction -1) or + (direction +1): clamped to the range for a
  // number, round the names for a choice.
  static double Stepped(const DebugOption& option, double value, int direction);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Entry {
    const DebugOption* option;
    std::size_t order;
  };
  std::vector<std::pair<std::string, std::vector<Entry>>> Groups() const;
  void OnGUI();
  // Screen pixels from the lower left.
  bool IsOverPanel(Vector2 screenPoint) const;

  std::vector<std::shared_ptr<const DebugOptionContainer>> containers_;
  std::vector<std::function<void()>> pressed_;
  bool open_ = false;
  Rect drawnFrame_;  // the frame of the last pass that drew the panel
};

}  // namespace Host
