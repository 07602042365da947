#include "host/nativeservices/NativeAchievements.h"

#include "host/core/Statics.h"
#include "host/nativeservices/NativeServices.h"

namespace Host {

namespace {
std::shared_ptr<NativeAchievements::Backend>& Installed() {
  static std::shared_ptr<NativeAchievements::Backend> backend;
  static StaticReset reset([] { backend = nullptr; });
  return backend;
}
}  // namespace

void NativeAchievements::ReportProgress(const std::string& globalId, double percent, Completion done) {
  // Held here so a backend replaced from inside its own report stays alive until it returns.
  const std::shared_ptr<Backend> backend = Installed();
  if (!backend) {
    // Without a backend of their own, reports go to the simulated platform when it has game services.
    auto& services = NativeServices::GameServices();
    if (services.IsAvailable()) {
      services.ReportAchievementProgress(globalId, percent, std::move(done));
      return;
    }
    if (done) done(false, NoServiceError);
    return;
  }
  backend->ReportProgress(globalId, percent, std::move(done));
}

void NativeAchievements::Install(std::shared_ptr<Backend> backend) { Installed() = std::move(backend); }

bool NativeAchievements::HasBackend() { return Installed() != nullptr; }

}  // namespace Host
