// Version text and opening web addresses without a shell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <thread>

#include "host/core/Log.h"
#include "host/application/Application.h"
#include "host/platform/Browser.h"
#include "host/platform/UrlOpener.h"

using namespace Host;

namespace {

TEST(PlatformTest, VersionCanBeSetForTheBuild) {
  EXPECT_FALSE(Application::version().empty());
  Application::SetVersion("2.3.4");
  EXPECT_EQ(Application::version(), "2.3.4");
}

TEST(PlatformTest, OnlyWebAddressesReachTheOpener) {
  auto recorder = std::make_shared<RecordingUrlOpener>();
  Browser::SetUrlOpener(recorder);
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/page?a=1&b=2", true},
      {"http://example.com", true},
      {"file:///etc/passwd", false},
      {"https://example.com/; rm -rf ~", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Browser::OpenURL(c.url), c.opened) << c.url;
  ASSERT_EQ(recorder->opened.size(), 2u);
  EXPECT_EQ(recorder->opened[0], "https://example.com/page?a=1&b=2");
  EXPECT_TRUE(Log::Contains("Refused to open 'file:///etc/passwd': only http and https addresses are opened."));
}

TEST(PlatformTest, SystemOpenerPassesTheAddressAsOneArgument) {
  const auto command = SystemUrlOpener::CommandFor("https://example.com/a b;c");
  ASSERT_EQ(command.size(), 2u);
  EXPECT_EQ(command[0], "xdg-open");
  EXPECT_EQ(command[1], "https://example.com/a b;c");
}

TEST(PlatformTest, UrlOpenerDoesNotHoldUpTheFrameLoop) {
  // The opener stands in for a browser that takes its time: it runs until the test lets it go.
  const std::string flag = ::testing::TempDir() + "velmora-opener-release-" + std::to_string(::getpid());
  std::remove(flag.c_str());
  SystemUrlOpener opener({"sh", "-c", "while [ ! -e \"$0\" ]; do sleep 0.01; done; exit 3", flag});
  auto opened = std::async(std::launch::async, [&] { return opener.Open("https://example.com"); });
  const bool returned = opened.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  std::ofstream(flag) << "go";  // also frees a blocked Open, so a failure cannot hang the run
  EXPECT_TRUE(returned) << "Open waited for the opener to end";
  EXPECT_TRUE(opened.get());
  EXPECT_EQ(opener.RunningCount(), 1u) << "the opener is still running when Open returns";

  // It is collected later without blocking, and its failed exit is told then.
  for (int i = 0; i < 2000 && opener.ReapFinished() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(opener.RunningCount(), 0u);
  EXPECT_TRUE(Log::Contains("The browser could not open 'https://example.com' (the opener ended with 3)."));
  std::remove(flag.c_str());
}

TEST(PlatformTest, InterruptedWaitForTheOpenerIsNotASuccess) {
  // The old wait took an EINTR (status untouched, 0) for a clean exit. Here the wait is interrupted
  // once, then finds the opener ended with 1.
  int calls = 0;
  SystemUrlOpener opener({"true"}, [&calls](pid_t pid, int* status, int) -> pid_t {
    if (calls++ == 0) {
      errno = EINTR;
      return -1;
    }
    *status = 1 << 8;  // exited with 1
    return pid;
  });
  opener.Adopt(4242, "https://example.com/x");  // no real process: the stand-in wait answers for it
  opener.ReapFinished();
  EXPECT_EQ(calls, 2) << "an interrupted wait is asked again";
  EXPECT_EQ(opener.RunningCount(), 0u);
  EXPECT_TRUE(Log::Contains("The browser could not open 'https://example.com/x' (the opener ended with 1)."));
}

}  // namespace
