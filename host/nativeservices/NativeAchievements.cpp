#include "host/nativeservices/NativeAchievements.h"

#include "host/core/Statics.h"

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
    if (done) done(false, NoServiceError);
    return;
  }
  backend->ReportProgress(globalId, percent, std::move(done));
}

void NativeAchievements::Install(std::shared_ptr<Backend> backend) { Installed() = std::move(backend); }

bool NativeAchievements::HasBackend() { return Installed() != nullptr; }

}  // namespace Host
