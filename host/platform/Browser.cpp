#include "host/platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/platform/UrlOpener.h"

extern char** environ;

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
  if (!state.opener) state.opener = std::make_shared<SystemUrlOpener>();
  return state.opener->Open(std::string(url));
}

std::vector<std::string> SystemUrlOpener::CommandFor(const std::string& url) { return {"xdg-open", url}; }

bool SystemUrlOpener::Open(const std::string& url) {
  auto command = CommandFor(url);
  std::vector<char*> argv;
  for (auto& part : command) argv.push_back(part.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    Log::ErrorFormat("Could not start the browser for '{0}' (error {1}).", url, rc);
    return false;
  }
  // The opener hands over to the browser and exits; reap it so no zombie stays behind.
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Host
