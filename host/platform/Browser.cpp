/*
 * Checks an address and hands it to a replaceable opener held in one shared state.
 */
#include "host/platform/Browser.h"

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/platform/UrlOpener.h"

namespace Host {

namespace {
struct State {
  std::shared_ptr<UrlOpener> opener;
};

State& S() {
  static State state;
  static StaticReset reset([] { state = State{}; });
  return state;
}

// The prefixes are matched in lower case only. Bytes are read as unsigned so that UTF-8 bytes
// above 0x7F do not turn negative and fail the control character test.
bool IsWebAddress(std::string_view url) {
  const bool scheme = url.starts_with("https://") || url.starts_with("http://");
  if (!scheme) return false;
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7F) return false;  // no blanks or control characters
  return true;
}
}  // namespace

void Browser::SetUrlOpener(std::shared_ptr<UrlOpener> opener) { S().opener = std::move(opener); }

bool Browser::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) {
    Log::ErrorFormat("Refused to open '{0}': only http and https addresses are opened.", url);
    return false;
  }
  auto& state = S();
  // Made on first use, and again after SetUrlOpener(null), which is how null brings the system
  // opener back.
  if (!state.opener) state.opener = std::make_shared<SystemUrlOpener>();
  return state.opener->Open(std::string(url));
}

}  // namespace Host
