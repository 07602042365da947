// Wire names and the JSON line of an analytics event.
#include "host/analytics/AnalyticsEvent.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "host/core/Format.h"

namespace Host {

const char* ToText(AnalyticsEventKind kind) {
  switch (kind) {
    case AnalyticsEventKind::Custom: return "custom";
    case AnalyticsEventKind::CutsceneStart: return "cutscene_start";
    case AnalyticsEventKind::CutsceneSkip: return "cutscene_skip";
    case AnalyticsEventKind::LevelStart: return "level_start";
    case AnalyticsEventKind::LevelComplete: return "level_complete";
    case AnalyticsEventKind::ScreenVisit: return "screen_visit";
  }
  return "unknown";
}

namespace {
std::string ValueText(const AnalyticsValue& value) {
  return std::visit([](const auto& v) { return ToText(v); }, value);
}

nlohmann::json ValueJson(const AnalyticsValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int>(&value)) return *number;
  // Through the float's shortest text, so 0.1f is stored as 0.1 and not as its double widening.
  return std::strtod(ToText(std::get<float>(value)).c_str(), nullptr);
}
}  // namespace

bool AnalyticsEvent::IsValid() const {
  if (name.empty()) return false;
  for (const auto& [key, value] : parameters)
    if (key.empty()) return false;
  return true;
}

std::string AnalyticsEvent::ToJsonLine() const {
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : parameters) values[key] = ValueJson(value);
  nlohmann::ordered_json line;
  line["event"] = ToText(kind);
  line["name"] = name;
  line["parameters"] = values;
  // Replace keeps a bad UTF-8 byte in a name from throwing out of the log path.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string AnalyticsEvent::Text(const std::string& parameter) const {
  const auto found = parameters.find(parameter);
  return found == parameters.end() ? std::string() : ValueText(found->second);
}

}  // namespace Host
