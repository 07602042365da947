/*
 * Starts an external program with the address as its last argument and collects its exit status
 * later without blocking. Open() starts the child and records it; ReapFinished() polls the
 * recorded children, logs failures and drops those that have ended. A child stays recorded until
 * such a poll, so ReapFinished() has to be called again after Open().
 */
#include "host/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "host/core/Log.h"

extern char** environ;

namespace Host {

SystemUrlOpener::SystemUrlOpener(std::vector<std::string> program, WaitFunction wait)
    : program_(std::move(program)), wait_(wait ? std::move(wait) : WaitFunction(::waitpid)) {}

std::vector<std::string> SystemUrlOpener::CommandFor(const std::string& url) { return {DefaultProgram, url}; }

bool SystemUrlOpener::Open(const std::string& url) {
  ReapFinished();
  if (program_.empty()) return false;
  std::vector<std::string> command = program_;
  command.push_back(url);
  std::vector<char*> argv;
  // These pointers lead into command's strings, so command must not change or go away before the
  // spawn call.
  for (auto& part : command) argv.push_back(part.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    Log::ErrorFormat("Could not start the browser for '{0}' (error {1}).", url, rc);
    return false;
  }
  // Mended: this used to wait for the opener here, holding up the frame (xdg-open may take seconds),
  // and took a wait interrupted by a signal (EINTR) for a clean exit.
  Adopt(pid, url);
  ReapFinished();
  // True means the program started; a failure to open the page shows up later, as a log line.
  return true;
}

std::size_t SystemUrlOpener::ReapFinished() {
  for (std::size_t i = 0; i < running_.size();) {
    const Child& child = running_[i];
    int status = 0;
    pid_t got = 0;
    do {
      got = wait_(child.pid, &status, WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == 0) {
      ++i;  // still running
      continue;
    }
    if (got < 0) {
      Log::ErrorFormat("Lost track of the browser opener for '{0}': {1}", child.url, std::strerror(errno));
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      // A child ended by a signal has no exit code and is reported as -1.
      const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      Log::ErrorFormat("The browser could not open '{0}' (the opener ended with {1}).", child.url, code);
    }
    // The next child moves into slot i, so i is not advanced here; child refers to this slot and
    // must not be used afterwards.
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return running_.size();
}

}  // namespace Host
