// The platform's analytics service: takes custom and standard events and answers each with a result.
#pragma once

#include <string>

#include "host/analytics/AnalyticsEvent.h"
#include "host/analytics/AnalyticsResult.h"

namespace Host {

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  // Every event goes through here; implementations store, send or record it.
  virtual AnalyticsResult Send(const AnalyticsEvent& event) = 0;

  AnalyticsResult CustomEvent(std::string name, AnalyticsParameters parameters) {
    return Send({AnalyticsEventKind::Custom, std::move(name), std::move(parameters)});
  }
  AnalyticsResult CutsceneStart(std::string cutscene, AnalyticsParameters parameters) {
    return Send({AnalyticsEventKind::CutsceneStart, std::move(cutscene), std::move(parameters)});
  }
  AnalyticsResult CutsceneSkip(std::string cutscene, AnalyticsParameters parameters) {
    return Send({AnalyticsEventKind::CutsceneSkip, std::move(cutscene), std::move(parameters)});
  }
  AnalyticsResult LevelStart(std::string level, AnalyticsParameters parameters) {
    return Send({AnalyticsEventKind::LevelStart, std::move(level), std::move(parameters)});
  }
  AnalyticsResult LevelComplete(std::string level, AnalyticsParameters parameters) {
    return Send({AnalyticsEventKind::LevelComplete, std::move(level), std::move(parameters)});
  }
  AnalyticsResult ScreenVisit(std::string screen, AnalyticsParameters parameters) {
    return Send({AnalyticsEventKind::ScreenVisit, std::move(screen), std::move(parameters)});
  }
};

}  // namespace Host
