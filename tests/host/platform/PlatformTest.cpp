// Version text and opening web addresses without a shell.
#include <gtest/gtest.h>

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

}  // namespace
