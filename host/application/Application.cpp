// The application's version text (reset between tests) and its resident memory.
#include "host/application/Application.h"

#include <fstream>
#include <string>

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

long Application::ResidentMemoryKilobytes() {
  // Linux: the "VmRSS:   12345 kB" line of the process's status.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) {
      try {
        return std::stol(line.substr(6));
      } catch (const std::exception&) {
        return -1;
      }
    }
  return -1;
}

}  // namespace Host
