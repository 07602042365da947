// One analytics event: a custom event by its own name, or a standard event with the name as its subject.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace Host {

enum class AnalyticsEventKind { Custom, CutsceneStart, CutsceneSkip, LevelStart, LevelComplete, ScreenVisit };

// The wire name of each kind: "custom", "cutscene_start", "cutscene_skip", "level_start",
// "level_complete", "screen_visit".
const char* ToText(AnalyticsEventKind kind);

using AnalyticsValue = std::variant<std::string, int, float>;
// Ordered by parameter name, so stored lines compare equal between runs.
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

struct AnalyticsEvent {
  AnalyticsEventKind kind = AnalyticsEventKind::Custom;
  std::string name;  // the custom event's name, or the standard event's subject (level, cutscene, screen)
  AnalyticsParameters parameters;

  // A service refuses an event with an empty name or an empty parameter name.
  bool IsValid() const;
  // One line of compact JSON: {"event":"level_start","name":"Puzzle 3-1","parameters":{...}}.
  std::string ToJsonLine() const;
  // Text of one parameter's value (floats in their shortest form); empty when the parameter is absent.
  std::string Text(const std::string& parameter) const;
};

}  // namespace Host
