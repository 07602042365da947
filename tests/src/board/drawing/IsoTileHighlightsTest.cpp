#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardKeys.h"
#include "board/drawing/GridOverlayController.h"
#include "board/drawing/IsoTileHighlights.h"
#include "host/camera/Camera.h"
#include "host/objects/GameObject.h"
#include "host/render/Outline.h"
#include "host/render/OutlineEffect.h"
#include "host/sprites/Sprite.h"
#include "host/tween/TweenManager.h"
#include "host/tween/Tweens.h"
#include "src/board/PuzzleFixture.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
namespace Play = Velmora::Logic::Iso::Puzzle;
using Bus = Velmora::GrandCentralDispatch;
using Names = std::vector<std::string>;

// The main camera with the outline effect every highlight pulses.
Host::OutlineEffect* MakeMainCamera(Host::World& world) {
  auto* object = world.CreateObject("Main Camera");
  object->SetTag("MainCamera");
  object->AddComponent<Host::Camera>();
  return object->AddComponent<Host::OutlineEffect>();
}

// Enabled outlines on the tile and its children, with their colour indexes, as "index" or "off".
std::vector<std::string> OutlinesOf(const Iso::IsoTile* tile) {
  std::vector<std::string> out;
  for (auto* o : tile->gameObject()->GetComponentsInChildren<Host::Outline>(true))
    out.push_back(o->enabled() ? std::to_string(o->color) : "off");
  return out;
}

class IsoTileHighlightsTest : public Testing::BoardFixture {
 protected:
  IsoTileHighlightsTest() {
    grid = MakeGrid("Floor", 3, 2);
    tiles = grid->GridTiles();
  }
  Iso::IsoTile* Tile(const std::string& name) {
    for (Iso::IsoTile* t : tiles)
      if (t->gameObject()->name == name) return t;
    ADD_FAILURE() << "no tile " << name;
    return nullptr;
  }

  Iso::FloorGrid* grid = nullptr;
  std::vector<Iso::IsoTile*> tiles;
};

TEST_F(IsoTileHighlightsTest, EveryHighlightRestartsTheInQuadYoyoPulseOfTheLineIntensity) {
  Host::OutlineEffect* effect = MakeMainCamera(*world);
  effect->lineIntensity = 1.7f;
  Iso::IsoTileHighlights::Highlight(Names{"Tile 0,0"}, tiles, Host::Camera::main(), 0);
  EXPECT_FLOAT_EQ(effect->lineIntensity, Iso::IsoTileHighlights::LineIntensityStartValue);
  // Sampled every half second: 1 s in-quad from 0.5 up to 2, then the same curve back in reverse.
  const struct {
    int frames;  // since the previous sample
    float expected;
  } samples[] = {{30, 0.5f + 1.5f * 0.25f}, {30, 2.0f}, {30, 0.5f + 1.5f * 0.25f}, {30, 0.5f}, {60, 2.0f}};
  int at = 0;
  for (const auto& s : samples) {
    Frames(s.frames);
    at += s.frames;
    EXPECT_NEAR(effect->lineIntensity, s.expected, 0.03f) << "after " << at << " frames";
  }

  // Halfway up, a tile highlight starts over from the low value; the overlay's own cell highlight
  // leaves a running pulse alone.
  Frames(30);
  Iso::IsoTileHighlights::Highlight(tiles, Host::Camera::main(), 0);
  EXPECT_FLOAT_EQ(effect->lineIntensity, 0.5f);
  Frames(30);
  const float running = effect->lineIntensity;
  auto* overlay = world->CreateObject("Overlay")->AddComponent<Iso::GridOverlayController>();
  overlay->HighlightGridOverlay(Iso::CellCoord{0, 0}, 1);  // uncovered: only the pulse step matters here
  EXPECT_FLOAT_EQ(effect->lineIntensity, running);
  EXPECT_TRUE(Host::Tweens::IsTweening(effect));

  // The pulse ends with the effect instead of writing to it after it is gone.
  world->Destroy(effect->gameObject());
  Frames(2);
  EXPECT_EQ(Host::TweenManager::ActiveCount(), 0);
}

TEST_F(IsoTileHighlightsTest, OnlyActiveNamedTilesAreOutlinedAndTheOutlineIsReused) {
  // One tile carries its art on a child sprite: the outline goes there.
  Iso::IsoTile* art = Tile("Tile 0,0");
  world->CreateObject("Art", &art->transform())->AddComponent<Host::Sprite>();
  Tile("Tile 1,0")->gameObject()->SetActive(false);
  const Names names = {"Tile 0,0", "Tile 1,0", "Tile 2,1"};

  Iso::IsoTileHighlights::Highlight(names, tiles, nullptr, 2);
  ASSERT_NE(art->transform().GetChild(0)->gameObject()->GetComponent<Host::Outline>(), nullptr) << "on the tile's sprite";
  EXPECT_EQ(OutlinesOf(art), Names{"2"});
  EXPECT_EQ(OutlinesOf(Tile("Tile 1,0")), Names{}) << "inactive";
  EXPECT_EQ(OutlinesOf(Tile("Tile 2,1")), Names{"2"});
  EXPECT_EQ(OutlinesOf(Tile("Tile 1,1")), Names{}) << "not named";

  Iso::IsoTileHighlights::Highlight(Names{"Tile 0,0"}, tiles, nullptr, 1);
  EXPECT_EQ(OutlinesOf(art), Names{"1"}) << "the same outline, new colour";
  Iso::IsoTileHighlights::Unhighlight(names, tiles);
  EXPECT_EQ(OutlinesOf(art), Names{"off"});
  EXPECT_EQ(OutlinesOf(Tile("Tile 2,1")), Names{"off"});

  // The list forms: every active tile; an inactive one is neither outlined nor un-outlined.
  Iso::IsoTileHighlights::Highlight(tiles, nullptr, 0);
  for (Iso::IsoTile* t : tiles)
    EXPECT_EQ(OutlinesOf(t), t->gameObject()->activeSelf() ? Names{"0"} : Names{}) << t->gameObject()->name;
  Tile("Tile 1,1")->gameObject()->SetActive(false);
  Iso::IsoTileHighlights::Unhighlight(tiles);
  for (Iso::IsoTile* t : tiles)
    if (t->gameObject()->name != "Tile 1,0") {
      EXPECT_EQ(OutlinesOf(t), t->gameObject()->activeSelf() ? Names{"off"} : Names{"0"}) << t->gameObject()->name;
    }
}

class BoardHighlightBroadcastsTest : public Testing::PuzzleFixture {};

TEST_F(BoardHighlightBroadcastsTest, TheBoardControllerOutlinesNamedTilesAndPiecesOnItsBoard) {
  Host::OutlineEffect* effect = MakeMainCamera(*world);
  asset = Host::Resources::Load<Play::PuzzleAsset>("Puzzles/Room");
  ASSERT_NE(asset, nullptr);
  controller.Init();
  controller.LoadPuzzleData(asset, nullptr);
  // Before the board is up there is nothing to outline, and that must not stick.
  Bus::Broadcast<Play::IHighlightIsoTiles, Names>({"Tile 1,1"});
  controller.HandleGameStateInit();
  Frame();

  Iso::IsoTile* tile = nullptr;
  for (Iso::IsoTile* t : controller.IsoTiles())
    if (t->gameObject()->name == "Tile 1,1") tile = t;
  ASSERT_NE(tile, nullptr);
  effect->lineIntensity = 1.2f;
  Bus::Broadcast<Play::IHighlightIsoTiles, Names>({"Tile 1,1"});
  EXPECT_EQ(OutlinesOf(tile), Names{"0"}) << "palette index 0";
  EXPECT_FLOAT_EQ(effect->lineIntensity, 0.5f) << "through the main camera";
  Bus::Broadcast<Play::IUnhighlightIsoTiles, Names>({"Tile 1,1"});
  EXPECT_EQ(OutlinesOf(tile), Names{"off"});

  const auto pieceOutline = [&](const std::string& name) {
    auto* o = Piece(name)->gameObject()->GetComponentInChildren<Host::Outline>(true);
    return o ? (o->enabled() ? std::to_string(o->color) : "off") : "none";
  };
  Bus::Broadcast<Play::IHighlightGamePieces, Names>({"Rug"});
  Bus::Broadcast<Play::IHighlightGamePieces, Names, int>({"Lamp"}, 2);
  EXPECT_EQ(pieceOutline("Rug"), "0");
  EXPECT_EQ(pieceOutline("Lamp"), "2");
  Bus::Broadcast<Play::IUnhighlightGamePieces, Names>({"Rug", "Lamp"});
  EXPECT_EQ(pieceOutline("Rug"), "off");
  EXPECT_EQ(pieceOutline("Lamp"), "off");

  // A released controller no longer answers.
  controller.Release();
  Bus::Broadcast<Play::IHighlightIsoTiles, Names>({"Tile 1,1"});
  EXPECT_EQ(OutlinesOf(tile), Names{"off"});
}

}  // namespace
