// The application's version text, reset between tests.
#include "host/application/Application.h"

#include "host/core/Statics.h"

namespace Host {

namespace {
constexpr const char* DefaultVersion = "0.1.0";

std::string& Version() {
  static std::string version = DefaultVersion;
  static StaticReset reset([] { version = DefaultVersion; });
  return version;
}
}  // namespace

const std::string& Application::version() { return Version(); }
void Application::SetVersion(std::string version) { Version() = std::move(version); }

}  // namespace Host
