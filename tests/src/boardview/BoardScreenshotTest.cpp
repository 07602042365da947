#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/drawing/BoardArt.h"
#include "board/drawing/GridOverlayController.h"
#include "board/drawing/PieceGraphicController.h"
#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/drawing/PuzzlePieceSkirtController.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "host/camera/Camera.h"
#include "host/iso/IsoProjection.h"
#include "host/objects/GameObject.h"
#include "host/window/PngImage.h"
#include "host/window/Window.h"
#include "src/board/PuzzleFixture.h"
#include "support/TempFolder.h"

// SDL's video and font libraries keep a few blocks from helper threads until the process ends; the
// leak checker cannot tell them from ours there, so this executable runs without it.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

namespace Iso = Velmora::Logic::Iso;
using Testing::PuzzleFixture;
using Bus = Velmora::GrandCentralDispatch;

struct TestConfig : Velmora::GameConfig {};

class BoardScreenshotTest : public PuzzleFixture {
 protected:
  BoardScreenshotTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    config.commonSettings.validPieceColor = {0.1f, 1, 0.2f, 1};
    config.commonSettings.invalidPieceColor = {1, 0.1f, 0.1f, 1};
    Bus::RegisterRequest<Velmora::IMainGameConfig, Velmora::GameConfig*>({this, &BoardScreenshotTest::Config});
  }
  ~BoardScreenshotTest() override { Host::Window::Close(); }
  Velmora::GameConfig* Config() { return &config; }

  Host::Vector2 ScreenOf(Host::Vector3 iso) const {
    const Host::Vector3 s = camera->WorldToScreenPoint(Host::IsoProjection::IsoToWorld(iso));
    return {s.x, s.y};
  }
  Host::Color PixelAt(const Host::PngImage& image, Host::Vector3 iso) const {
    const Host::Vector2 p = ScreenOf(iso);
    return image.Pixel(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
  }

  TestConfig config;
  Host::Camera* camera = nullptr;
};

bool Near(Host::Color a, Host::Color b, float tolerance = 0.06f) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}
std::string Text(Host::Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

TEST_F(BoardScreenshotTest, MidDragShowsBoardPiecesOverlayAndSkirt) {
  Start("Puzzles/Study");
  auto* floor = Floor();
  ASSERT_NE(floor, nullptr);
  Iso::BoardArt::DressTiles(*floor);
  int index = 0;
  for (Iso::IsoPolyomino* piece : Bus::Request<Iso::IsoPolyomino, std::vector<Iso::IsoPolyomino*>>())
    Iso::BoardArt::DressPiece(*piece, Iso::BoardArt::PieceColor(index++));
  auto* skirt = Iso::BoardArt::MakeSkirt(nullptr);
  auto* overlay = Iso::BoardArt::MakeOverlay(nullptr);
  overlay->OnBoardStart();

  auto* cameraObject = world->CreateObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0, 1.7f, -10});
  camera = cameraObject->AddComponent<Host::Camera>();
  camera->orthographicSize = 3;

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
  // The test templates are plain pieces without the piece view; the lifted one goes on the layers
  // the view gives the selected piece.
  if (!dynamic_cast<Iso::PuzzlePiecePolyomino*>(chair)) {
    auto* graphics = chair->GetComponent<Iso::PieceGraphicController>();
    graphics->UpdateSortOrders(1, 0);
    graphics->SetSortingLayers(Iso::PuzzlePiecePolyomino::BGActiveSortingLayer, Iso::PuzzlePiecePolyomino::FGActiveSortingLayer);
  }

  Testing::TempFolder folder;
  const std::string path = (std::filesystem::path(folder.path()) / "board.png").string();
  Host::WindowOptions options;
  options.width = 480;
  options.height = 360;
  options.offscreen = true;
  options.screenshotPath = path;
  options.screenshotFrames = 3;
  ASSERT_TRUE(Host::Window::Open(options));
  for (int i = 0; i < 10 && Host::Window::RunFrame(*world, 1 / 60.f); ++i) {
  }
  const auto image = Host::PngImage::Load(path);
  ASSERT_TRUE(image);
  // To look at the frame: VELMORA_KEEP_SCREENSHOT=/some/file.png.
  if (const char* keep = std::getenv("VELMORA_KEEP_SCREENSHOT"))
    std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);

  // The lifted chair: the top of its first cell shows the chair's own colour.
  const Host::Color chairColor = chair->IsoCells()[0]->GetComponent<Host::Sprite>()->color;
  const Host::Vector3 cell = chair->IsoCells()[0]->IsoPosition();
  const Host::Color top = PixelAt(*image, cell + Host::Vector3{0.5f, 0, 0.5f});
  EXPECT_TRUE(Near(top, chairColor)) << "chair top: got " << Text(top) << ", expected " << Text(chairColor);

  // An open tile far from every piece: the tile under the overlay's half-transparent white fill.
  const Host::Color tileColor{0xC8 / 255.f, 0xB4 / 255.f, 0x8F / 255.f};
  const Host::Color blended{(tileColor.r + 1) / 2, (tileColor.g + 1) / 2, (tileColor.b + 1) / 2};
  const Host::Color open = PixelAt(*image, {4.5f, 0, 0.5f});
  EXPECT_TRUE(Near(open, blended)) << "open tile: got " << Text(open) << ", expected " << Text(blended);

  // The skirt: on the floor just past an exposed side of the chair, the valid colour shows.
  const Iso::PuzzlePieceSkirtSprite* side = nullptr;
  for (auto* s : skirt->LiveSprites())
    if (s->Region == Iso::SkirtRegion::D) side = s;
  ASSERT_NE(side, nullptr);
  const Host::Vector3 p = side->TargetCell->IsoPosition();
  const Host::Color skirtPixel = PixelAt(*image, {p.x + 0.5f, 0, p.z - 0.05f});
  EXPECT_GT(skirtPixel.g, skirtPixel.r + 0.15f) << "skirt: got " << Text(skirtPixel);
  EXPECT_GT(skirtPixel.g, skirtPixel.b + 0.15f) << "skirt: got " << Text(skirtPixel);

  // Outside the board: the window's background.
  EXPECT_TRUE(Near(image->Pixel(3, 3), {38 / 255.f, 36 / 255.f, 46 / 255.f}));
}

}  // namespace
