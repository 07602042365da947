// What the debug options panel shows of a registered options container: each option is an action
// without parameters (a button) or a property (a toggle, a number field with a step and a range, or a
// choice among names), with the category, label and sort value it is shown under.
//
// The game fills these in; the panel only reads them and calls back. A property reads and writes
// through `get` and `set` as a number (a toggle as 0 or 1, a choice as the index of its name).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Host {

struct DebugOption {
  enum class Kind { Action, Toggle, Number, Choice };

  std::string category;
  std::string label;        // may be empty: the field then stands without a caption
  std::string member;       // the member it stands for, for logs and tests; never shown
  std::optional<int> sort;  // within the category, lower first; none counts as 0
  Kind kind = Kind::Action;

  std::function<void()> invoke;  // Action
  std::function<double()> get;   // Toggle, Number, Choice
  std::function<void(double)> set;

  // Number: the +/- buttons move by `step` and stay within [minimum, maximum]; the value is shown
  // with as many decimals as the step has (0.01: two). A value read outside the range (a -1 that
  // means "not available") is shown as it is.
  double minimum = 0;
  double maximum = 0;
  double step = 1;
  std::vector<std::string> choices;  // Choice: the names, by index; +/- go round
};

struct DebugOptionContainer {
  std::string name;
  std::vector<DebugOption> options;
};

}  // namespace Host
