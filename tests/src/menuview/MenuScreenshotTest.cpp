// The bundled main menu drawn into an offscreen window: every button the save calls for is on the
// picture with a label that stands out from its button, and the settings panel and the credits cover
// what lies behind them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/EngineSwitcher.h"
#include "game/GameBoot.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/objects/GameObject.h"
#include "host/storage/DataFolder.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/window/PngImage.h"
#include "host/window/Window.h"
#include "menus/CreditsController.h"
#include "menus/MainMenuController.h"
#include "menus/MainMenuEngine.h"
#include "menus/OpenSettingsMenuButton.h"
#include "menus/SettingsMenuController.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "transition/MainMenuEngineSpecs.h"

// SDL's video and font libraries keep a few blocks from helper threads until the process ends; the
// leak checker cannot tell them from ours there, so this executable runs without it.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace Velmora;
using namespace Velmora::UI;

float Luminance(Host::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

struct PixelBox {
  int x0, y0, x1, y1;
};

class MenuScreenshot : public Testing::WorldFixture {
 protected:
  MenuScreenshot() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Host::DataFolder::Use(data.path());
    Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
    EXPECT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
    Host::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.offscreen = true;
    options.mute = true;
    EXPECT_TRUE(Host::Window::Open(options));
  }
  ~MenuScreenshot() override {
    Host::Window::Close();
    Host::Analytics::Install(nullptr);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) Host::Window::RunFrame(*world, Testing::FrameStep);
  }
  // The frame drawn last, as the player saw it. To look at it: VELMORA_KEEP_SCREENSHOTS=/some/folder.
  Host::PngImage Shot(const std::string& name) {
    const std::string path = data / (name + ".png");
    EXPECT_TRUE(Host::Window::SaveScreenshot(path));
    if (const char* keep = std::getenv("VELMORA_KEEP_SCREENSHOTS"); keep && *keep)
      std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    auto image = Host::PngImage::Load(path);
    EXPECT_TRUE(image) << path;
    return image ? *image : Host::PngImage();
  }
  MainMenuController* Menu() const { return world->FindObjectOfType<MainMenuController>(); }
  SettingsMenuController* Panel() const { return world->FindObjectOfType<SettingsMenuController>(); }
  Host::GameObject* Object(const std::string& path) const {
    auto* t = Menu()->transform().root()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // The screen pixels an interface object covers (an overlay canvas: canvas units are pixels).
  PixelBox Box(const std::string& path) const {
    auto* object = Object(path);
    EXPECT_NE(object, nullptr) << path;
    const auto corners = object->GetComponent<Host::RectTransform>()->GetWorldCorners();
    return {static_cast<int>(std::lround(corners[0].x)), static_cast<int>(std::lround(corners[0].y)),
            static_cast<int>(std::lround(corners[2].x)), static_cast<int>(std::lround(corners[2].y))};
  }
  // The title's strokes as the menu shows it; laid over, a panel must hide each of them.
  static std::vector<std::pair<int, int>> Strokes(const Host::PngImage& image, PixelBox box) {
    const float ground = Luminance(image.Pixel(box.x0 + 1, (box.y0 + box.y1) / 2));
    std::vector<std::pair<int, int>> strokes;
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x)
        if (std::fabs(Luminance(image.Pixel(x, y)) - ground) > 0.33f) strokes.emplace_back(x, y);
    return strokes;
  }
  // Of those, the ones that show faintly through the panel (the panel's own texts are bright, not faint,
  // but for a few smoothed glyph edges: tens of pixels, where a panel of alpha 0.97 lets thousands through).
  static int ShowingThrough(const Host::PngImage& image, const std::vector<std::pair<int, int>>& strokes, Host::Color panel) {
    int seen = 0;
    for (const auto& [x, y] : strokes) {
      const float d = std::fabs(Luminance(image.Pixel(x, y)) - Luminance(panel));
      if (d > 0.01f && d < 0.2f) ++seen;
    }
    return seen;
  }
  // Pixels of the box whose brightness stands apart from the box's centre line's first pixel (the
  // button or panel behind the text) by at least a third: the strokes of a label.
  static int StrokePixels(const Host::PngImage& image, PixelBox box) {
    const float ground = Luminance(image.Pixel(box.x0 + 1, (box.y0 + box.y1) / 2));
    int strokes = 0;
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x)
        if (std::fabs(Luminance(image.Pixel(x, y)) - ground) > 0.33f) ++strokes;
    return strokes;
  }
  void ExpectLegible(const Host::PngImage& image, const std::string& label) {
    const PixelBox box = Box(label);
    EXPECT_TRUE(box.x0 >= 0 && box.y0 >= 0 && box.x1 <= image.width() && box.y1 <= image.height()) << label << " is off the screen";
    EXPECT_GT(StrokePixels(image, box), 40) << label << ": no legible text on the picture";
  }
  void ReenterMenu() {
    const auto before = EngineSwitcher::CurrentEngine();
    ASSERT_TRUE(EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr)));
    for (int i = 0; i < 60 * 15 && !(EngineSwitcher::CurrentEngine() != before && GameBoot::FirstEngineStarted()); ++i) Run(1);
    ASSERT_TRUE(GameBoot::FirstEngineStarted());
  }

  Testing::TempFolder data;
};

TEST_F(MenuScreenshot, FreshAndStartedSavesShowTheirButtonsWithLegibleLabels) {
  struct Case {
    const char* name;
    bool started;
  };
  for (const Case& c : {Case{"menu-fresh", false}, Case{"menu-started", true}}) {
    SCOPED_TRACE(c.name);
    if (c.started) {
      MainMenuEngine::ActiveSave()->storyState->currentChapter = "Chapter 1";
      MainMenuEngine::ActiveSave()->storyState->currentStoryElement = "Puzzle 1.1";
      ReenterMenu();
    }
    Run(40);  // the menu's own fade-ins
    const auto image = Shot(c.name);
    ExpectLegible(image, "Title");
    ExpectLegible(image, "Left Column/New Game/Label");
    ExpectLegible(image, "Settings/Settings Button/Label");
    if (c.started) {
      ExpectLegible(image, "Left Column/Continue/Label");
    } else {
      EXPECT_FALSE(Object("Left Column/Continue")->activeInHierarchy());
      EXPECT_EQ(StrokePixels(image, Box("Left Column/Continue/Label")), 0) << "no Continue on a fresh save";
    }
  }
}

TEST_F(MenuScreenshot, SettingsAndCreditsCoverTheMenuAndReadClearly) {
  Run(40);
  const auto title = Strokes(Shot("menu-before-settings"), Box("Title"));
  ASSERT_GT(title.size(), 100u);
  Menu()->settingsButton->OpenSettings();
  Run(80);
  ASSERT_TRUE(Panel()->IsVisible());
  const auto settings = Shot("menu-settings");
  for (int row = 0; row < 5; ++row) ExpectLegible(settings, "Settings/Settings Panel/Row " + std::to_string(row) + "/Label");
  ExpectLegible(settings, "Settings/Settings Panel/Close/Label");
  EXPECT_LT(ShowingThrough(settings, title, Panel()->Element()->GetComponent<Host::Image>()->color), 100) << "the menu title shows through the settings panel";

  Panel()->OpenCreditsScreen();
  Run(80);
  const auto credits = Shot("menu-credits");
  ExpectLegible(credits, "Settings/Credits Window/Close/Label");
  // Where the title lies under the scrolling view, against the view's own ground.
  const PixelBox view = Box("Settings/Credits Window/View");
  std::vector<std::pair<int, int>> underView;
  for (const auto& [x, y] : title)
    if (x > view.x0 && x < view.x1 && y > view.y0 && y < view.y1) underView.emplace_back(x, y);
  ASSERT_FALSE(underView.empty());
  EXPECT_LT(ShowingThrough(credits, underView, credits.Pixel(view.x0 + 2, view.y0 + 2)), 100) << "the menu title shows through the credits";
  // Centred as authored: the first line's strokes lie as far right of the window's middle as left.
  int left = view.x1, right = view.x0;
  for (int y = view.y1 - 40; y < view.y1 - 2; ++y)
    for (int x = view.x0 + 2; x < view.x1 - 2; ++x)
      if (Luminance(credits.Pixel(x, y)) > 0.6f) left = std::min(left, x), right = std::max(right, x);
  ASSERT_LT(left, right) << "no credits text at the top of the window";
  EXPECT_NEAR((left + right) / 2.0, (view.x0 + view.x1) / 2.0, 6.0) << "the credits' first line is not centred";
}

}  // namespace
