// The debug options panel over the developer menu, drawn into an offscreen window: every option's
// button and field is on the picture with a label that stands out from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "developer/DebugOptions.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/imgui/DebugOptionsPanel.h"
#include "host/storage/DataFolder.h"
#include "host/window/PngImage.h"
#include "host/window/Window.h"
#include "support/OffscreenScreenshot.h"
#include "support/TempFolder.h"

// The executable runs without the leak checker (see MenuScreenshotTest.cpp).

namespace {

float Luminance(Host::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Pixels of a panel rectangle (top left, y down) lighter than `above`.
int BrightPixels(const Host::PngImage& image, const Host::Rect& r, float above) {
  int bright = 0;
  for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; ++x)
    for (int top = static_cast<int>(r.y) + 1; top < static_cast<int>(r.y + r.height) - 1; ++top)
      if (Luminance(image.Pixel(x, 720 - 1 - top)) > above) ++bright;
  return bright;
}

TEST(DebugPanelScreenshot, EveryOptionOfTheOpenPanelIsDrawnWithAReadableLabel) {
  Testing::TempFolder data;
  Host::DataFolder::Use(data.path());
  Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
  Testing::OffscreenScreenshot window;
  Host::World world;
  Velmora::GameManager::ForceDeveloperMode(true);
  ASSERT_TRUE(Velmora::GameBoot::RunUntilFirstEngineStarted(world, 30.0f));
  auto* panel = Host::DebugOptionsPanel::Service();
  ASSERT_NE(panel, nullptr);
  panel->Open();
  const auto image = window.Shoot(world, 3, 3);
  ASSERT_TRUE(image);

  const auto layout = panel->LayOut(1280, 720);
  EXPECT_GT(BrightPixels(*image, layout.title, 0.6f), 20) << "the title";
  for (const auto& row : layout.rows) {
    if (!row.option) {
      EXPECT_GT(BrightPixels(*image, row.caption, 0.6f), 20) << "heading " << row.text;
      continue;
    }
    EXPECT_GT(BrightPixels(*image, row.field, 0.6f), 10) << row.option->member << ": its button or value";
    if (!row.text.empty() && row.option->kind != Host::DebugOption::Kind::Action) {
      EXPECT_GT(BrightPixels(*image, row.caption, 0.6f), 20) << row.option->member << ": its label";
    }
    if (row.minus.width > 0) {
      EXPECT_GT(BrightPixels(*image, row.minus, 0.6f), 1) << row.option->member << ": -";
      EXPECT_GT(BrightPixels(*image, row.plus, 0.6f), 3) << row.option->member << ": +";
    }
  }
  Host::Analytics::Install(nullptr);
}

}  // namespace
