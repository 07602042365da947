/*
 * Draws the registered debug options as a panel and turns clicks into calls on them. Each OnGUI of
 * an open panel groups and lays out the rows anew, draws them and queues the presses, which the
 * next Update runs. That delay keeps invoke and set calls out of the walk over the rows, which
 * point into the containers. OnGUI also records the frame it drew, and IsOverPanel tests pointer
 * positions against it.
 */
#include "host/imgui/DebugOptionsPanel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "host/core/Format.h"
#include "host/core/Statics.h"
#include "host/imgui/ImmediateGui.h"
#include "host/input/Input.h"
#include "host/input/PointerOverInterface.h"
#include "host/input/Screen.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Host::DebugOptionsPanel)

namespace Host {

namespace {

constexpr float Margin = 10;
constexpr float Padding = 8;
constexpr float ColumnWidth = 380;
constexpr float TitleHeight = 28;
constexpr float RowHeight = 24;
constexpr float RowGap = 3;
constexpr float HeadingGap = 8;  // above every heading but the first of a column
constexpr float CaptionWidth = 180;
constexpr float StepWidth = 30;
constexpr float ToggleWidth = 96;

const Color ActionColor{0.55f, 0.75f, 1, 1};
const Color OnColor{0.45f, 1, 0.45f, 1};
const Color OffColor{1, 0.5f, 0.45f, 1};
const Color StepColor{0.8f, 0.8f, 0.8f, 1};
const Color HeadingColor{1, 0.85f, 0.45f, 1};

Handle<DebugOptionsPanel>& Latest() {
  static Handle<DebugOptionsPanel> latest;
  static StaticReset reset([] { latest = {}; });
  return latest;
}

// Decimals a step needs to show (1: none, 0.1: one, 0.01: two), at most six.
int DecimalsOf(double step) {
  int decimals = 0;
  double scaled = std::abs(step);
  // A step of 0.25 goes to 2.5 and then 25, so two decimals. The tolerance absorbs binary
  // rounding, and the limit of six ends the loop for a step such as 1/3.
  while (decimals < 6 && scaled > 0 && std::abs(scaled - std::round(scaled)) > 1e-6) {
    scaled *= 10;
    ++decimals;
  }
  return decimals;
}

}  // namespace

void DebugOptionsPanel::Describe(ComponentSchema<DebugOptionsPanel>& s) {
  s.Field("toggleWithKey", &DebugOptionsPanel::toggleWithKey);
}

DebugOptionsPanel* DebugOptionsPanel::Service() { return Latest().Get(); }

// Containers are compared by pointer: adding the same one twice keeps one, while two with equal
// contents both show. The panel shares ownership until RemoveOptionContainer.
void DebugOptionsPanel::AddOptionContainer(std::shared_ptr<const DebugOptionContainer> container) {
  if (!container) return;
  for (const auto& kept : containers_)
    if (kept == container) return;
  containers_.push_back(std::move(container));
}

void DebugOptionsPanel::RemoveOptionContainer(const DebugOptionContainer* container) {
  std::erase_if(containers_, [&](const auto& kept) { return kept.get() == container; });
}

// Categories come in the order they first appear, and containers that use the same category share
// one group. The entries hold raw pointers into the containers, so use the result before any
// container is removed or its options change.
std::vector<std::pair<std::string, std::vector<DebugOptionsPanel::Entry>>> DebugOptionsPanel::Groups() const {
  std::vector<std::pair<std::string, std::vector<Entry>>> groups;
  std::size_t order = 0;
  for (const auto& container : containers_)
    for (const auto& option : container->options) {
      auto group =
          std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == option.category; });
      if (group == groups.end()) {
        groups.emplace_back(option.category, std::vector<Entry>{});
        // emplace_back may move the storage, so the iterator is taken again.
        group = groups.end() - 1;
      }
      group->second.push_back({&option, order++});
    }
  // Stable, so equal sort values keep the order of registration: sorts 5, none, 0 become none, 0,
  // 5.
  for (auto& [category, entries] : groups)
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return a.option->sort.value_or(0) < b.option->sort.value_or(0);
    });
  return groups;
}

// Works in screen coordinates with y running down from the top. Columns fill from the left edge
// first, because the panel's width, and so its place at the right of the screen, is known only
// once the last row is placed.
DebugOptionsPanel::Layout DebugOptionsPanel::LayOut(int screenWidth, int screenHeight) const {
  Layout layout;
  // On a very low screen a column still runs from 46 to 124, which is room for three rows.
  const float bottom = std::max(static_cast<float>(screenHeight) - Margin - Padding, TitleHeight + 4 * RowHeight);
  const float top = Margin + Padding + TitleHeight;
  // Rows first, column by column from the panel's left edge; moved right once the width is known.
  int column = 0;
  float y = top;
  float lowest = y;
  const auto place = [&](float height, bool heading) {
    if (heading && y > top) y += HeadingGap;
    // A screen height of 600 puts bottom at 582, so a column without heading gaps holds 19 rows.
    // Testing y > top keeps an item that is too tall from leaving an empty column behind, and
    // resetting y drops the heading gap at the top of a new column.
    if (y + height > bottom && y > top) {
      ++column;
      y = top;
    }
    const float x = Padding + static_cast<float>(column) * (ColumnWidth + Padding);
    Rect r(x, y, ColumnWidth, height);
    y += height + RowGap;
    lowest = std::max(lowest, y);
    return r;
  };
  for (const auto& [category, entries] : Groups()) {
    Row heading;
    heading.text = category;
    heading.caption = place(RowHeight, true);
    layout.rows.push_back(heading);
    for (const Entry& entry : entries) {
      const DebugOption& option = *entry.option;
      Row row;
      row.option = &option;
      row.text = option.label;
      const Rect line = place(RowHeight, false);
      if (option.kind == DebugOption::Kind::Action) {
        row.field = line;
      } else {
        row.caption = Rect(line.x, line.y, CaptionWidth, RowHeight);
        const float fieldLeft = line.x + CaptionWidth + RowGap;
        // Of the 380 width, the caption and its gap take 183 and leave 197; the two step buttons
        // with their gaps leave 131 for the value.
        const float fieldWidth = line.x + line.width - fieldLeft;
        if (option.kind == DebugOption::Kind::Toggle) {
          row.field = Rect(fieldLeft, line.y, ToggleWidth, RowHeight);
        } else {
          row.minus = Rect(fieldLeft, line.y, StepWidth, RowHeight);
          row.plus = Rect(fieldLeft + fieldWidth - StepWidth, line.y, StepWidth, RowHeight);
          row.field = Rect(fieldLeft + StepWidth + RowGap, line.y, fieldWidth - 2 * (StepWidth + RowGap), RowHeight);
        }
      }
      layout.rows.push_back(row);
    }
  }
  const float width = Padding + static_cast<float>(column + 1) * (ColumnWidth + Padding);
  // lowest counts from the top of the screen and includes the gap after the last row, so Margin
  // and RowGap come off. With one row, lowest is 73 and the height 68, which ends the frame 8
  // below the row.
  const float height = lowest - RowGap + Padding - Margin;
  // A panel wider than the screen starts at the left edge and runs off the right.
  const float left = std::max(0.f, static_cast<float>(screenWidth) - Margin - width);
  layout.frame = Rect(left, Margin, width, height);
  layout.title = Rect(left + Padding, Margin + Padding / 2, width - 2 * Padding - 80, TitleHeight - 4);
  layout.close = Rect(left + width - Padding - 72, Margin + Padding / 2, 72, TitleHeight - 6);
  const auto shift = [&](Rect& r) {
    // Skips the rectangles a row leaves unset, such as the step buttons of a toggle.
    if (r.width > 0) r.x += left;
  };
  for (Row& row : layout.rows) {
    shift(row.caption);
    shift(row.field);
    shift(row.minus);
    shift(row.plus);
  }
  return layout;
}

std::string DebugOptionsPanel::ValueText(const DebugOption& option) {
  // An option without a getter shows as 0.
  const double value = option.get ? option.get() : 0;
  switch (option.kind) {
    case DebugOption::Kind::Toggle:
      return value != 0 ? "On" : "Off";
    case DebugOption::Kind::Choice: {
      const auto index = static_cast<long long>(std::llround(value));
      if (index >= 0 && index < static_cast<long long>(option.choices.size()))
        return option.choices[static_cast<std::size_t>(index)];
      // An index outside the names shows as the bare number.
      return Format("{0}", index);
    }
    case DebugOption::Kind::Number: {
      // Fixed decimals, so the field does not jump between "0.1" and "0.15" as it steps.
      std::array<char, 64> buffer{};
      const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                              std::chars_format::fixed, DecimalsOf(option.step));
      // A value with more digits than the buffer holds, such as 1e70, shows as "?".
      return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
    }
    case DebugOption::Kind::Action:
      break;
  }
  return "";
}

double DebugOptionsPanel::Stepped(const DebugOption& option, double value, int direction) {
  if (option.kind == DebugOption::Kind::Choice) {
    const auto count = static_cast<long long>(option.choices.size());
    if (count == 0) return value;
    // The remainder keeps the sign of the dividend, hence the correction below: with three
    // choices, minus from 0 gives -1 and then 2, and plus from 2 gives 0.
    const long long index = (std::llround(value) + direction) % count;
    return static_cast<double>(index < 0 ? index + count : index);
  }
  const int decimals = DecimalsOf(option.step);
  const double scale = std::pow(10.0, decimals);
  // Rounded to the step's decimals, so ten presses of 0.1 land on 1 and not on 0.9999999.
  const double next = std::round((value + direction * option.step) * scale) / scale;
  // Equal limits, as in the defaults of 0 and 0, mean no limit. A value outside the range is
  // pulled in by either button: -1 in [0, 10] with step 1 goes to 0.
  return option.maximum > option.minimum ? std::clamp(next, option.minimum, option.maximum) : next;
}

void DebugOptionsPanel::Awake() { Latest() = Handle<DebugOptionsPanel>(this); }

void DebugOptionsPanel::OnEnable() {
  ImmediateGui::AttachTo(gameObject()->world());
  ImmediateGui::AddDrawer({this, &DebugOptionsPanel::OnGUI});
  // The query holds a Handle and tests it before use, instead of capturing a bare pointer to the
  // panel.
  PointerOverInterface::SetOverlayQuery(
      [panel = Handle<DebugOptionsPanel>(this)](Vector2 at) { return panel && panel->IsOverPanel(at); });
}

void DebugOptionsPanel::OnDisable() {
  // Must name the same object and method pair that OnEnable added.
  ImmediateGui::RemoveDrawer({this, &DebugOptionsPanel::OnGUI});
  PointerOverInterface::SetOverlayQuery(nullptr);
  drawnFrame_ = Rect();
}

bool DebugOptionsPanel::IsOverPanel(Vector2 screenPoint) const {
  // Uses the frame last drawn, so a panel that has just been opened covers nothing until OnGUI has
  // run.
  if (!open_ || drawnFrame_.width <= 0) return false;
  // Touches are from the bottom left; the panel's frame from the top left.
  const float top = static_cast<float>(Screen::height()) - screenPoint.y;
  // The left and top edges belong to the panel, the right and bottom ones do not. On a screen 600
  // high, a point at y = 590 becomes top = 10, the first line of the frame.
  return screenPoint.x >= drawnFrame_.x && screenPoint.x < drawnFrame_.x + drawnFrame_.width && top >= drawnFrame_.y &&
         top < drawnFrame_.y + drawnFrame_.height;
}

void DebugOptionsPanel::OnDestroy() {
  // Cleared only if this is still the latest panel, so an older one going away leaves a newer one
  // in place.
  if (Latest().Get() == this) Latest() = {};
}

void DebugOptionsPanel::Update() {
  if (toggleWithKey && Input::GetKeyUp(Key::F1)) Toggle();
  // Taken first: an option may close the panel or register further presses.
  auto pressed = std::move(pressed_);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly. Presses queued
  // while the loop below runs wait for the next Update.
  pressed_.clear();
  for (auto& press : pressed) press();
}

void DebugOptionsPanel::OnGUI() {
  if (!open_) {
    drawnFrame_ = Rect();
    return;
  }
  const Layout layout = LayOut(Screen::width(), Screen::height());
  drawnFrame_ = layout.frame;
  // Twice: one interface box lets the game show through; the panel should hide what it covers.
  ImmediateGui::Box(layout.frame, "");
  ImmediateGui::Box(layout.frame, "");
  ImmediateGui::Label(layout.title, Title, HeadingColor);
  // The rest of this call still draws the rows; the next OnGUI sees the panel closed and clears
  // drawnFrame_.
  if (ImmediateGui::Button(layout.close, CloseLabel, StepColor)) open_ = false;
  for (const Row& row : layout.rows) {
    // A row without an option is a category heading.
    if (!row.option) {
      ImmediateGui::Label(row.caption, row.text, HeadingColor);
      continue;
    }
    const DebugOption& option = *row.option;
    // What a press does is copied out of the option: its container may be gone by the next Update.
    switch (option.kind) {
      case DebugOption::Kind::Action:
        if (ImmediateGui::Button(row.field, option.label, ActionColor) && option.invoke)
          pressed_.push_back(option.invoke);
        break;
      case DebugOption::Kind::Toggle: {
        ImmediateGui::Label(row.caption, option.label);
        const bool on = option.get && option.get() != 0;
        // The press stores the state that was drawn, so two presses queued before one Update both
        // set the same value instead of cancelling out.
        if (ImmediateGui::Button(row.field, on ? "On" : "Off", on ? OnColor : OffColor) && option.set)
          pressed_.push_back([set = option.set, on] { set(on ? 0 : 1); });
        break;
      }
      case DebugOption::Kind::Number:
      case DebugOption::Kind::Choice: {
        ImmediateGui::Label(row.caption, option.label);
        ImmediateGui::Box(row.field, ValueText(option));
        for (const int direction : {-1, 1}) {
          const Rect& rect = direction < 0 ? row.minus : row.plus;
          // Here the value is read when the press runs, not when it is drawn, so two presses
          // queued before one Update move two steps. Without both get and set the buttons are
          // drawn but do nothing.
          if (ImmediateGui::Button(rect, direction < 0 ? "-" : "+", StepColor) && option.get && option.set)
            pressed_.push_back([copy = option, direction] { copy.set(Stepped(copy, copy.get(), direction)); });
        }
        break;
      }
    }
  }
}

}  // namespace Host
