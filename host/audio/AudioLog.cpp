// Every call into the audio layer, in order.
#include "host/audio/AudioLog.h"

#include "host/core/Statics.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"

namespace Host {

namespace {
std::vector<AudioLogEntry>& Store() {
  static std::vector<AudioLogEntry> entries;
  static StaticReset reset([] { entries.clear(); });
  return entries;
}
}  // namespace

void AudioLog::Record(std::string text) {
  // A long session must not grow without bound; tests look at far fewer lines than this.
  constexpr std::size_t Capacity = 10000;
  auto& entries = Store();
  if (entries.size() >= Capacity) entries.erase(entries.begin(), entries.begin() + Capacity / 2);
  const std::int64_t frame = World::TryCurrent() ? Time::frameCount() : 0;
  entries.push_back({frame, std::move(text)});
}

const std::vector<AudioLogEntry>& AudioLog::Entries() { return Store(); }

bool AudioLog::Contains(std::string_view text) { return Count(text) > 0; }

std::size_t AudioLog::Count(std::string_view text) {
  std::size_t n = 0;
  for (const auto& e : Store())
    if (e.text == text) ++n;
  return n;
}

std::vector<std::string> AudioLog::Matching(std::string_view fragment) {
  std::vector<std::string> out;
  for (const auto& e : Store())
    if (e.text.find(fragment) != std::string::npos) out.push_back(e.text);
  return out;
}

void AudioLog::Clear() { Store().clear(); }

}  // namespace Host
