#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "board/drawing/BoardArt.h"
#include "board/drawing/GridOverlayController.h"
#include "board/drawing/PieceGraphicController.h"
#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/drawing/PuzzlePieceSkirtController.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "host/camera/Camera.h"
#include "host/input/Input.h"
#include "host/iso/IsoProjection.h"
#include "host/objects/GameObject.h"
#include "host/ui/Image.h"
#include "host/window/PngImage.h"
#include "host/window/Window.h"
#include "src/board/PuzzleFixture.h"
#include "src/board/interaction/PlayFixture.h"
#include "support/TempFolder.h"

// SDL's video and font libraries keep a few blocks from helper threads until the process ends; the
// leak checker cannot tell them from ours there, so this executable runs without it.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

namespace Iso = Velmora::Logic::Iso;
using Bus = Velmora::GrandCentralDispatch;

struct TestConfig : Velmora::GameConfig {};

bool Near(Host::Color a, Host::Color b, float tolerance = 0.06f) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}
std::string Text(Host::Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// A board fixture that dresses its board as the window front end does for boards without art, draws
// it into an offscreen window and checks the saved frame's pixels.
template <class Board>
class Screenshot : public Board {
 protected:
  Screenshot() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    config.commonSettings.validPieceColor = {0.1f, 1, 0.2f, 1};
    config.commonSettings.invalidPieceColor = {1, 0.1f, 0.1f, 1};
    Bus::RegisterRequest<Velmora::IMainGameConfig, Velmora::GameConfig*>({this, &Screenshot::Config});
  }
  ~Screenshot() override { Host::Window::Close(); }
  Velmora::GameConfig* Config() { return &config; }

  // Shaded tiles, a block per piece cell, the overlay (covering the floor) and the skirt.
  void DressBoard(Iso::IsoGrid& floor) {
    Iso::BoardArt::DressTiles(floor);
    int index = 0;
    for (Iso::IsoPolyomino* piece : Bus::Request<Iso::IsoPolyomino, std::vector<Iso::IsoPolyomino*>>())
      Iso::BoardArt::DressPiece(*piece, Iso::BoardArt::PieceColor(index++));
    skirt = Iso::BoardArt::MakeSkirt(nullptr);
    Iso::BoardArt::MakeOverlay(nullptr)->OnBoardStart();
  }
  // The test templates are plain pieces without the piece view; the lifted one goes on the layers
  // the view gives the selected piece.
  static void PutOnActiveLayers(Iso::IsoPolyomino& piece) {
    if (dynamic_cast<Iso::PuzzlePiecePolyomino*>(&piece)) return;
    auto* graphics = piece.GetComponent<Iso::PieceGraphicController>();
    graphics->UpdateSortOrders(1, 0);
    graphics->SetSortingLayers(Iso::PuzzlePiecePolyomino::BGActiveSortingLayer, Iso::PuzzlePiecePolyomino::FGActiveSortingLayer);
  }

  // Opens the 480 x 360 offscreen window that saves the frame drawn after `frames` frames.
  bool OpenWindow(int frames) {
    Host::WindowOptions options;
    options.width = 480;
    options.height = 360;
    options.offscreen = true;
    options.screenshotPath = (std::filesystem::path(folder.path()) / "board.png").string();
    options.screenshotFrames = frames;
    screenshotPath = options.screenshotPath;
    return Host::Window::Open(options);
  }
  // Runs the window until it has saved its frame (at most `limit` frames) and reads the frame back.
  std::optional<Host::PngImage> RunToScreenshot(int limit) {
    for (int i = 0; i < limit && Host::Window::RunFrame(*this->world, 1 / 60.f); ++i) {
    }
    auto image = Host::PngImage::Load(screenshotPath);
    // To look at the frame: VELMORA_KEEP_SCREENSHOT=/some/file.png.
    if (const char* keep = std::getenv("VELMORA_KEEP_SCREENSHOT"); keep && image)
      std::filesystem::copy_file(screenshotPath, keep, std::filesystem::copy_options::overwrite_existing);
    return image;
  }

  Host::Color PixelAt(const Host::PngImage& image, Host::Vector3 iso) const {
    const Host::Vector3 s = Host::Camera::main()->WorldToScreenPoint(Host::IsoProjection::IsoToWorld(iso));
    return image.Pixel(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
  }

  // The frame of a lifted piece standing legally on open floor: the piece's own colour on its top,
  // an open tile (iso corner `openTile`) under the overlay's half-transparent white fill, the skirt's
  // valid colour just past the piece's down side, and the window's background outside the board.
  void ExpectBoardPieceOverlayAndSkirt(const Host::PngImage& image, Iso::IsoPolyomino& piece, Host::Vector3 openTile) {
    const Host::Color pieceColor = piece.IsoCells()[0]->GetComponent<Host::Sprite>()->color;
    const Host::Vector3 cell = piece.IsoCells()[0]->IsoPosition();
    const Host::Color top = PixelAt(image, cell + Host::Vector3{0.5f, 0, 0.5f});
    EXPECT_TRUE(Near(top, pieceColor)) << "piece top: got " << Text(top) << ", expected " << Text(pieceColor);

    const Host::Color tileColor{0xC8 / 255.f, 0xB4 / 255.f, 0x8F / 255.f};
    const Host::Color blended{(tileColor.r + 1) / 2, (tileColor.g + 1) / 2, (tileColor.b + 1) / 2};
    const Host::Color open = PixelAt(image, openTile + Host::Vector3{0.5f, 0, 0.5f});
    EXPECT_TRUE(Near(open, blended)) << "open tile: got " << Text(open) << ", expected " << Text(blended);

    const Iso::PuzzlePieceSkirtSprite* side = nullptr;
    for (auto* s : skirt->LiveSprites())
      if (s->Region == Iso::SkirtRegion::D) side = s;
    ASSERT_NE(side, nullptr);
    const Host::Vector3 p = side->TargetCell->IsoPosition();
    const Host::Color skirtPixel = PixelAt(image, {p.x + 0.5f, 0, p.z - 0.05f});
    EXPECT_GT(skirtPixel.g, skirtPixel.r + 0.15f) << "skirt: got " << Text(skirtPixel);
    EXPECT_GT(skirtPixel.g, skirtPixel.b + 0.15f) << "skirt: got " << Text(skirtPixel);

    EXPECT_TRUE(Near(image.Pixel(3, 3), {38 / 255.f, 36 / 255.f, 46 / 255.f}));
  }

  TestConfig config;
  Iso::PuzzlePieceSkirtController* skirt = nullptr;
  Testing::TempFolder folder;
  std::string screenshotPath;
};

class BoardScreenshotTest : public Screenshot<Testing::PuzzleFixture> {};

TEST_F(BoardScreenshotTest, MidDragShowsBoardPiecesOverlayAndSkirt) {
  Start("Puzzles/Study");
  auto* floor = Floor();
  ASSERT_NE(floor, nullptr);
  DressBoard(*floor);

  auto* cameraObject = world->CreateObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0, 1.7f, -10});
  cameraObject->AddComponent<Host::Camera>()->orthographicSize = 3;

  // Take the chair from the shelf, lifted, and drag it a step at a time until it stands on open floor.
  auto* chair = Piece("Chair");
  ASSERT_NE(chair, nullptr);
  ASSERT_TRUE(controller.PerformPlayerAction(Velmora::PlayerAction::PlaceAndHardSelect, chair));
  target = chair;
  chair->SetAsPersistentTarget(true);
  ASSERT_EQ(lifted, chair);
  for (Iso::CellCoord step : {Iso::CellCoord{1, 0}, Iso::CellCoord{0, 1}, Iso::CellCoord{1, 0}, Iso::CellCoord{0, 1}}) {
    if (floor->activeSelectionState.currentPlacementTest.IsLegal() && chair->RootPos() != Iso::CellCoord{0, 0}) break;
    floor->Move(chair, step);
  }
  ASSERT_TRUE(floor->activeSelectionState.currentPlacementTest.IsLegal());
  ASSERT_FALSE(skirt->LiveSprites().empty());
  PutOnActiveLayers(*chair);

  ASSERT_TRUE(OpenWindow(3));
  const auto image = RunToScreenshot(10);
  ASSERT_TRUE(image);
  ExpectBoardPieceOverlayAndSkirt(*image, *chair, {4, 0, 0});
}

class TouchDragScreenshotTest : public Screenshot<Testing::PlayFixture> {};

TEST_F(TouchDragScreenshotTest, AFingerHeldMidDragShowsTheLiftedPieceOverlayAndSkirt) {
  StartPuzzle("Moving Day");
  Iso::IsoGrid* floor = Floor();
  ASSERT_NE(floor, nullptr);
  Iso::IsoPolyomino* ottoman = Piece("Ottoman");
  ASSERT_NE(ottoman, nullptr);
  DressBoard(*floor);
  PutOnActiveLayers(*ottoman);
  // The interface (movement arrows, callout) has no art in this scene and would cover the lifted
  // piece with plain boxes; it stays at work, undrawn.
  for (auto* image : world->FindObjectsOfType<Host::Image>(true)) image->SetEnabled(false);

  // The window sets the screen's size and takes over the input: the script comes back after it, and
  // the touch points are taken on the window's screen.
  const std::int64_t start = world->time().frameCount + 2;
  ASSERT_TRUE(OpenWindow(static_cast<int>(start - world->time().frameCount) + 40));
  Host::Input::SetSource(script);
  // Down on the ottoman, a tile right, a tile up, then held there: the screenshot comes while the
  // finger is still down.
  script->AddStroke(0)
      .At(start, TilePoint(floor, {0, 0}))
      .At(start + 3, TilePoint(floor, {0, 0}))
      .At(start + 15, TilePoint(floor, {1, 0}))
      .At(start + 27, TilePoint(floor, {1, 1}))
      .At(start + 30, TilePoint(floor, {1, 1}))
      .Ending(Host::ScriptedTouchSource::StrokeEnd::Held);
  const auto image = RunToScreenshot(60);
  ASSERT_TRUE(image);

  EXPECT_EQ(TakeDragStates(), (std::vector<std::string>{"POSSIBLE", "BEGAN"})) << "the drag has not ended";
  EXPECT_EQ(drag->ActiveObject(), static_cast<Iso::IActiveObject*>(ottoman)) << "lifted by the drag controller";
  EXPECT_EQ(TakePerformed(), (std::vector<std::string>{"HardSelect:Ottoman"}));
  EXPECT_EQ(ottoman->RootPos(), (Host::Vector2Int{1, 1}));
  ASSERT_TRUE(floor->activeSelectionState.currentPlacementTest.IsLegal());
  ExpectBoardPieceOverlayAndSkirt(*image, *ottoman, {3, 0, 0});
}

}  // namespace
