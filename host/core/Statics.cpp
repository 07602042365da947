#include "host/core/Statics.h"

#include <vector>

namespace Host {

namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void Statics::OnReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void Statics::ResetAll() {
  // Copy first: a reset may register further resets.
  auto resets = Resets();
  for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace Host
