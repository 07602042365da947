/*
 * Checks how overlay settings are read from JSON and reach the overlay's tiles. A field that is
 * absent or malformed keeps the value it had, a malformed one is also logged as an error, and the
 * rest of the block is still read. The first test reads a whole puzzle asset, the second feeds
 * small blocks straight to the reader, and the last starts a board and compares tile colours with
 * what the asset sets.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "board/drawing/GridOverlayController.h"
#include "board/drawing/GridOverlaySettings.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"
#include "src/board/PuzzleFixture.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
namespace Play = Velmora::Logic::Iso::Puzzle;

Host::Color Rgba(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }

TEST(OverlaySettingsTest, APartialBlockKeepsTheDefaultsOfWhatIsMissingOrMalformed) {
  Host::Resources::AddRoot(VELMORA_FIXTURES_DIR);
  const auto asset = Host::Resources::Load<Play::PuzzleAsset>("Puzzles/Tinted");
  ASSERT_NE(asset, nullptr) << "a bad overlay field costs the field, not the puzzle";
  EXPECT_EQ(asset->puzzlePieces.size(), 1u);
  const Iso::GridOverlaySettings defaults;
  const Iso::GridOverlaySettings& s = asset->overlaySettings;

  EXPECT_EQ(s.noSelection.legalOpenColor, (Host::Color{0.2f, 0.4f, 0.6f, 1})) << "three parts: opaque";
  EXPECT_FLOAT_EQ(s.noSelection.tileHighlightAlpha, 0.25f);
  EXPECT_EQ(s.noSelection.legalMovableColor, defaults.noSelection.legalMovableColor);
  EXPECT_FLOAT_EQ(s.noSelection.gridLineAlpha, 1);
  EXPECT_TRUE(s.noSelection.showGridLines);

  // The asset gives this block as something other than an object, so the whole block stays at its
  // defaults.
  EXPECT_EQ(s.notBeneathActiveSelection.legalOpenColor, Rgba(255, 255, 255));
  EXPECT_FLOAT_EQ(s.notBeneathActiveSelection.tileHighlightAlpha, 0.5f);

  EXPECT_FALSE(s.beneathActiveSelection.showGridLines);
  EXPECT_TRUE(s.beneathActiveSelection.showTileHighlights);
  EXPECT_EQ(s.beneathActiveSelection.illegalColor, (Host::Color{1, 0.5f, 0, 0.8f}));
  EXPECT_EQ(s.beneathActiveSelection.legalOpenColor, Rgba(0, 255, 0)) << "bytes are not 0-1 parts: the default stays";
  EXPECT_EQ(s.beneathActiveSelection.legalStackableColor, Rgba(255, 255, 0));
  // The asset's tileScale is not a number, so 1.5 is the default showing through.
  EXPECT_FLOAT_EQ(s.beneathActiveSelection.tileScale, 1.5f);

  EXPECT_TRUE(Host::Log::Contains("Resource 'Puzzles/Tinted': overlaySettings.notBeneathActiveSelection must be an object; "
                                  "the defaults are kept."));
  EXPECT_TRUE(Host::Log::Contains("Resource 'Puzzles/Tinted': overlaySettings.beneathActiveSelection.legalOpenColor must be "
                                  "[r, g, b] or [r, g, b, a] with parts from 0 to 1; the default is kept."));
  EXPECT_TRUE(Host::Log::Contains(
      "Resource 'Puzzles/Tinted': overlaySettings.beneathActiveSelection.tileScale must be a number; the default is kept."));
  // One error for the block that is not an object, one for the byte colour and one for the scale;
  // absent fields log nothing.
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 3u);
}

TEST(OverlaySettingsTest, MalformedValuesAreEachReportedAndLeftAtTheirDefault) {
  const struct {
    const char* block;
    const char* error;  // the field named, empty when the value is good
  } cases[] = {
      {R"({"noSelection": {"illegalColor": [0.1, 0.2]}})", "overlaySettings.noSelection.illegalColor"},
      {R"({"noSelection": {"illegalColor": [0, 0, 0, 0, 0]}})", "overlaySettings.noSelection.illegalColor"},
      {R"({"noSelection": {"illegalColor": [0, "x", 0]}})", "overlaySettings.noSelection.illegalColor"},
      {R"({"noSelection": {"illegalColor": [0, -0.5, 0]}})", "overlaySettings.noSelection.illegalColor"},
      {R"({"noSelection": {"illegalColor": "#000000"}})", "overlaySettings.noSelection.illegalColor"},
      {R"({"noSelection": {"showTileHighlights": 0}})", "overlaySettings.noSelection.showTileHighlights"},
      {R"({"notBeneathActiveSelection": {"gridLineAlpha": "half"}})", "overlaySettings.notBeneathActiveSelection.gridLineAlpha"},
      {R"([1, 2])", "overlaySettings"},
      {R"({"noSelection": {"illegalColor": null}, "beneathActiveSelection": null})", ""},
  };
  for (const auto& c : cases) {
    // Captured messages carry over between rounds, so they are cleared to make the count below
    // belong to one case.
    Host::Log::ClearCaptured();
    Iso::GridOverlaySettings s;
    // A grey set beforehand shows that a bad value leaves the caller's colour alone instead of
    // resetting it.
    s.noSelection.illegalColor = {0.3f, 0.3f, 0.3f, 1};
    Iso::ReadGridOverlaySettings(nlohmann::json::parse(c.block), "Room", s);
    const Iso::GridOverlaySettings defaults;
    EXPECT_EQ(s.noSelection.illegalColor, (Host::Color{0.3f, 0.3f, 0.3f, 1})) << c.block;
    EXPECT_EQ(s.noSelection.showTileHighlights, true) << c.block;
    EXPECT_FLOAT_EQ(s.notBeneathActiveSelection.gridLineAlpha, defaults.notBeneathActiveSelection.gridLineAlpha) << c.block;
    // The last case sets a colour and a whole block to null; null counts as absent, so no error is
    // expected.
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), *c.error ? 1u : 0u) << c.block;
    if (*c.error) {
      const std::string start = std::string("Room: ") + c.error + " ";
      // rfind with position 0 matches at the start of the text or not at all. The trailing space
      // in the prefix keeps "overlaySettings" from matching a message about
      // "overlaySettings.noSelection".
      EXPECT_EQ(Host::Log::Captured().back().text.rfind(start, 0), 0u) << Host::Log::Captured().back().text;
    }
  }
}

class OverlaySettingsBoardTest : public Testing::PuzzleFixture {};

TEST_F(OverlaySettingsBoardTest, TheOverlayDrawsTheColoursItsPuzzleAssetSets) {
  auto* overlay = world->CreateObject("Overlay")->AddComponent<Iso::GridOverlayController>();
  overlay->startDisabled = false;
  overlay->PuzzleOverlaySettings.noSelection.illegalColor = Host::Color::white();  // replaced at initialization
  Start("Puzzles/Tinted");
  overlay->OnBoardStart();
  ASSERT_TRUE(overlay->IsInitialized());
  const auto fill = [&](Iso::CellCoord p) { return overlay->GetOverlayTileFromGridpoint(p)->HighlightSprite->color; };
  const auto line = [&](Iso::CellCoord p) { return overlay->GetOverlayTileFromGridpoint(p)->OutlineSprite->color; };
  // The fill takes its alpha from tileHighlightAlpha, 0.25, while the line takes gridLineAlpha, 1;
  // the colour itself is the same for both.
  EXPECT_EQ(fill({3, 3}), (Host::Color{0.2f, 0.4f, 0.6f, 0.25f})) << "open cell: the asset's colour and fill alpha";
  EXPECT_EQ(line({3, 3}), (Host::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(fill({0, 0}), Rgba(0, 255, 255, 0.25f)) << "the movable rug: the default colour";
  // Black here, not the white set before the start, shows that the asset's settings replaced the
  // component's own.
  EXPECT_EQ(overlay->PuzzleOverlaySettings.noSelection.illegalColor, Rgba(0, 0, 0));
}

}  // namespace
