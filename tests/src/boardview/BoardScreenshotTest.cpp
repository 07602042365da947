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
#include "host/core/Log.h"
#include "host/iso/IsoProjection.h"
#include "host/iso/IsoTransform.h"
#include "host/window/ProceduralShapes.h"
#include "host/objects/GameObject.h"
#include "host/ui/Image.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IISoGridAction.h"
#include "board/play/ControlCalloutButton.h"
#include "board/play/IsoMovementController.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/window/PngImage.h"
#include "host/window/SdlRenderer.h"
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
  // The test templates are plain pieces without the piece view: the art stages them as they now
  // stand, the lifted one on the layers the view gives the selected piece.
  static void StageBoard(Iso::IsoPolyomino& lifted) {
    Iso::BoardArt::MarkChanged();
    Iso::BoardArt::DressAll();
    ASSERT_EQ(Iso::BoardArt::CellArt(lifted, 0)->sortingLayerName, Iso::PuzzlePiecePolyomino::BGActiveSortingLayer);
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

  static Host::Color Shade(Host::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
  // Where a piece cell's solid shows its top and its front (the side towards -x), in iso space.
  static Host::Vector3 Top(Host::Vector3 art) { return art + Host::Vector3{0.5f, 0, 0.5f}; }
  static Host::Vector3 Front(Host::Vector3 art) { return art + Host::Vector3{0, -0.3f, 0.5f}; }
  void ExpectColor(const Host::PngImage& image, Host::Vector3 iso, Host::Color expected, const char* what) {
    const Host::Color got = PixelAt(image, iso);
    EXPECT_TRUE(Near(got, expected)) << what << ": got " << Text(got) << ", expected " << Text(expected);
  }

  Host::Color PixelAt(const Host::PngImage& image, Host::Vector3 iso) const {
    const Host::Vector3 s = Host::Camera::main()->WorldToScreenPoint(Host::IsoProjection::IsoToWorld(iso));
    return image.Pixel(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
  }

  // The frame of a lifted piece standing legally on open floor: the piece's own colour on its top,
  // an open tile (iso corner `openTile`) under the overlay's half-transparent white fill, the skirt's
  // valid colour just past the piece's down side, and the window's background outside the board.
  void ExpectBoardPieceOverlayAndSkirt(const Host::PngImage& image, Iso::IsoPolyomino& piece, Host::Vector3 openTile) {
    const Host::Color pieceColor = Iso::BoardArt::CellArt(piece, 0)->color;
    const Host::Vector3 cell = piece.IsoCells()[0]->IsoPosition();
    const Host::Color top = PixelAt(image, cell + Host::Vector3{0.5f, 0, 0.5f});
    EXPECT_TRUE(Near(top, pieceColor)) << "piece top: got " << Text(top) << ", expected " << Text(pieceColor);

    const Host::Color tileColor{0xC8 / 255.f, 0xB4 / 255.f, 0x8F / 255.f};
    const Host::Color blended{(tileColor.r + 1) / 2, (tileColor.g + 1) / 2, (tileColor.b + 1) / 2};
    const Host::Color open = PixelAt(image, openTile + Host::Vector3{0.5f, 0, 0.5f});
    EXPECT_TRUE(Near(open, blended)) << "open tile: got " << Text(open) << ", expected " << Text(blended);

    // Just past the piece's sides on the floor; the piece itself, a piece standing in front or an
    // arrow hanging there may cover some of them, so at least one shows the skirt's colour.
    int sides = 0, green = 0;
    std::string seen;
    for (auto* s : skirt->LiveSprites()) {
      const Host::Vector3 p = s->TargetCell->IsoPosition();
      Host::Vector3 probe;
      if (s->Region == Iso::SkirtRegion::D) probe = {p.x + 0.5f, 0, p.z - 0.05f};
      else if (s->Region == Iso::SkirtRegion::L) probe = {p.x - 0.05f, 0, p.z + 0.5f};
      else if (s->Region == Iso::SkirtRegion::U) probe = {p.x + 0.5f, 0, p.z + 1.05f};
      else if (s->Region == Iso::SkirtRegion::R) probe = {p.x + 1.05f, 0, p.z + 0.5f};
      else continue;
      ++sides;
      const Host::Color c = PixelAt(image, probe);
      if (c.g > c.r + 0.15f && c.g > c.b + 0.15f) ++green;
      seen += " " + Text(c);
    }
    ASSERT_GT(sides, 0);
    EXPECT_GT(green, 0) << "skirt: got" << seen;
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
  StageBoard(*chair);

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
  // Staged by the art as the window stages it: on the active layers once lifted, where it stands.
  Iso::BoardArt::InstallFor(*world);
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

  // The glow beneath the lifted piece stays beneath it: its front shows whole, down to the floor.
  Host::Sprite* art = Iso::BoardArt::CellArt(*ottoman, 0);
  EXPECT_EQ(art->sortingLayerName, Iso::PuzzlePiecePolyomino::BGActiveSortingLayer) << "lifted, so on the active layer";
  const Host::Vector3 cell = ottoman->IsoCells()[0]->IsoPosition();
  const Host::Color front = Shade(art->color, Host::ProceduralShapes::LeftShade);
  ExpectColor(*image, Front(cell), front, "the lifted piece's front");
  ExpectColor(*image, cell + Host::Vector3{0, -Iso::BoardArt::CellHeight + 0.05f, 0.5f}, front, "its front at the floor");
}

// Boards dressed the way the window dresses them: the art installed in the world's render phase,
// staging pieces as the board changes (lifted, stacked, on a wall).
class BoardArtScreenshotTest : public Screenshot<Testing::PlayFixture> {
 protected:
  void SetUpBoard(const std::string& puzzle) {
    StartPuzzle(puzzle);
    // The interface (arrows, callout) has no art in this scene; it stays at work, undrawn.
    for (auto* image : world->FindObjectsOfType<Host::Image>(true)) image->SetEnabled(false);
    Iso::BoardArt::InstallFor(*world);
  }
};

TEST_F(BoardArtScreenshotTest, AVaseDroppedOnTheTableRestsOnItsTopAndShows) {
  SetUpBoard("Still Life");
  Iso::IsoGrid* floor = Floor();
  ASSERT_NE(floor, nullptr);
  Iso::IsoPolyomino* vase = Piece("Vase");
  Iso::IsoPolyomino* table = Piece("Table");
  ASSERT_TRUE(vase && table);
  const std::int64_t start = world->time().frameCount + 2;
  ASSERT_TRUE(OpenWindow(90));
  Host::Input::SetSource(script);
  DragThrough(floor, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}, start);
  const auto image = RunToScreenshot(120);
  ASSERT_TRUE(image);
  ASSERT_TRUE(Host::Log::Contains("YOU WIN!!")) << "the vase stands on the table";

  Host::Sprite* vaseArt = Iso::BoardArt::CellArt(*vase, 0);
  ASSERT_NE(vaseArt, nullptr);
  const Host::Vector3 art = vaseArt->gameObject()->GetComponent<Host::IsoTransform>()->position;
  EXPECT_NEAR(art.y, vase->IsoCells()[0]->IsoPosition().y + Iso::BoardArt::CellHeight, 1e-4f) << "one table high";
  ExpectColor(*image, Top(art), vaseArt->color, "the vase's top");
  ExpectColor(*image, Front(art), Shade(vaseArt->color, Host::ProceduralShapes::LeftShade), "the vase's front");
  // The 2x2 table is one solid: its top where its back cells meet those beside them (the part the
  // vase does not hide) is its own colour, with no gap to the floor.
  Host::Sprite* tableArt = Iso::BoardArt::CellArt(*table, 0);
  const float tableTop = table->IsoCells()[0]->IsoPosition().y;
  ExpectColor(*image, {1.0f, tableTop, 1.9f}, tableArt->color, "the table's top where its cells meet");
  ExpectColor(*image, {1.9f, tableTop, 1.0f}, tableArt->color, "the table's top where its cells meet");
}

// Dressing and staging run when the board changes, not in every frame: a frame without a change
// touches nothing, and the next change puts everything right again.
TEST_F(BoardArtScreenshotTest, TheArtStagesOnlyWhenTheBoardChanges) {
  SetUpBoard("Moving Day");
  Frames(2);
  Iso::IsoPolyomino* ottoman = Piece("Ottoman");
  ASSERT_NE(ottoman, nullptr);
  Host::Sprite* art = Iso::BoardArt::CellArt(*ottoman, 0);
  ASSERT_NE(art, nullptr) << "dressed once the board was there";
  auto* iso = art->gameObject()->GetComponent<Host::IsoTransform>();
  const Host::Vector3 staged = iso->position;
  EXPECT_EQ(staged, ottoman->IsoCells()[0]->IsoPosition());
  iso->SetPosition({9, 9, 9});
  Frames(3);
  EXPECT_EQ(iso->position, (Host::Vector3{9, 9, 9})) << "no change on the board, no staging";
  Bus::Broadcast<Iso::IIsoGrid, Iso::IsoPolyomino*, Iso::IISoGridAction>(ottoman, Iso::IISoGridAction::Stable);
  Frame();
  EXPECT_EQ(iso->position, staged) << "a board change stages again";
}

// The callout's round buttons carry their name under the icon: as the window's font draws it, each
// name is no wider than its button's icon.
TEST_F(BoardArtScreenshotTest, CalloutLabelsFitTheirRoundButtons) {
  SetUpBoard("Moving Day");
  ASSERT_TRUE(OpenWindow(1));
  auto* renderer = dynamic_cast<Host::SdlRenderer*>(&Host::Window::renderer());
  ASSERT_NE(renderer, nullptr);
  int checked = 0;
  for (auto* button : world->FindObjectsOfType<Iso::Puzzle::ControlCalloutButton>(true)) {
    for (auto* text : button->gameObject()->GetComponentsInChildren<Host::Text>(true)) {
      const auto* icon = text->transform().parent()->gameObject()->GetComponent<Host::RectTransform>();
      ASSERT_NE(icon, nullptr);
      int w = 0, h = 0;
      ASSERT_TRUE(renderer->MeasureText(text->text, text->fontSize, w, h));
      EXPECT_LE(static_cast<float>(w), icon->sizeDelta.x) << "'" << text->text << "' is " << w << " px wide";
      EXPECT_LE(text->GetComponent<Host::RectTransform>()->sizeDelta.x, icon->sizeDelta.x) << "the label box of '" << text->text << "'";
      ++checked;
    }
  }
  EXPECT_GE(checked, 4) << "Remove, Rotate, Stack and Unstack";
}

TEST_F(BoardArtScreenshotTest, WallGridsDrawTheirWallAndThePaintingHangsOnIt) {
  SetUpBoard("Gallery");
  Iso::IsoPolyomino* painting = Piece("Painting");
  ASSERT_NE(painting, nullptr);
  ASSERT_TRUE(OpenWindow(5));
  const auto image = RunToScreenshot(20);
  ASSERT_TRUE(image);

  const Host::Color background{38 / 255.f, 36 / 255.f, 46 / 255.f};
  const Host::Color wall{0x9C / 255.f, 0x8E / 255.f, 0x9E / 255.f};
  // The east wall stands at iso x 4 over the floor's far edge: a tile of its upper rows, and the wall
  // below its lowest row, down to the floor.
  for (const Host::Vector3 at : {Host::Vector3{4, 2.5f, 2.5f}, Host::Vector3{4, 0.5f, 3.5f}}) {
    const Host::Color got = PixelAt(*image, at);
    EXPECT_FALSE(Near(got, background)) << "wall at " << at.ToString() << " is not drawn";
    EXPECT_GT(got.r + got.g + got.b, 0.6f) << "wall at " << at.ToString() << ": " << Text(got);
  }
  const Host::Color upper = PixelAt(*image, {4, 2.5f, 2.5f});
  EXPECT_TRUE(Near(upper, Shade(wall, Host::ProceduralShapes::LeftShade), 0.1f)) << "wall face: " << Text(upper);
  // The painting is a plaque on the wall in its own colour.
  Host::Sprite* art = Iso::BoardArt::CellArt(*painting, 0);
  ASSERT_NE(art, nullptr);
  const Host::Vector3 cell = painting->IsoCells()[0]->IsoPosition();
  ExpectColor(*image, cell + Host::Vector3{0.88f, 0.5f, 0.5f}, Shade(art->color, Host::ProceduralShapes::LeftShade),
              "the painting's face");
}

}  // namespace

// A vase held over the table's front cell: the glow beneath it lies on the floor under the table,
// not over the table's front, and the movement arrows (hanging at half a piece's height, inside the
// table there) stay behind the table's faces instead of covering them.
TEST_F(BoardArtScreenshotTest, ALiftedPieceOverAStackLeavesTheFrontOfThePieceBelowUncovered) {
  SetUpBoard("Still Life");
  Iso::IsoGrid* floor = Floor();
  Iso::IsoPolyomino* vase = Piece("Vase");
  Iso::IsoPolyomino* table = Piece("Table");
  ASSERT_TRUE(floor && vase && table);
  // The overlay as the board engine starts it, the cells beneath the lifted piece filled opaque.
  Frame();
  auto* overlay = world->FindObjectOfType<Iso::GridOverlayController>();
  ASSERT_NE(overlay, nullptr);
  overlay->OnBoardStart();
  auto& beneath = overlay->PuzzleOverlaySettings.beneathActiveSelection;
  beneath.legalOpenColor = beneath.legalStackableColor = beneath.illegalColor = {0.1f, 1, 0.2f, 1};
  beneath.showTileHighlights = true;
  beneath.tileHighlightAlpha = 1;
  const std::int64_t start = world->time().frameCount + 2;
  ASSERT_TRUE(OpenWindow(static_cast<int>(start - world->time().frameCount) + 40));
  Host::Input::SetSource(script);
  script->AddStroke(0)
      .At(start, TilePoint(floor, {3, 0}))
      .At(start + 3, TilePoint(floor, {3, 0}))
      .At(start + 12, TilePoint(floor, {2, 0}))
      .At(start + 21, TilePoint(floor, {1, 0}))
      .At(start + 30, TilePoint(floor, {0, 0}))
      .At(start + 33, TilePoint(floor, {0, 0}))
      .Ending(Host::ScriptedTouchSource::StrokeEnd::Held);
  const auto image = RunToScreenshot(60);
  ASSERT_TRUE(image);
  ASSERT_EQ(drag->ActiveObject(), static_cast<Iso::IActiveObject*>(vase)) << "still lifted";
  ASSERT_EQ(vase->RootPos(), (Host::Vector2Int{0, 0}));

  // The table's front cell, its left (-x) and right (-z) faces, down at the floor where the glow of
  // the tile beneath the vase lies.
  Host::Sprite* tableArt = Iso::BoardArt::CellArt(*table, 0);
  ASSERT_NE(tableArt, nullptr);
  const Host::Vector3 at = tableArt->gameObject()->GetComponent<Host::IsoTransform>()->position;
  ASSERT_NEAR(at.x + at.z, 0, 1e-4f) << "cell 0 is the table's front cell";
  const float low = -Iso::BoardArt::CellHeight + 0.15f;
  const Host::Color left = Shade(tableArt->color, Host::ProceduralShapes::LeftShade);
  const Host::Color right = Shade(tableArt->color, Host::ProceduralShapes::RightShade);
  ExpectColor(*image, at + Host::Vector3{0, low, 0.5f}, left, "the table's left face at the floor");
  ExpectColor(*image, at + Host::Vector3{0.5f, low, 0}, right, "the table's right face at the floor");

  // The arrows shown hang inside the table's front cell: each of their middles shows a table face.
  int shown = 0;
  const auto& arrows = world->FindObjectOfType<Iso::IsoMovementController>()->groundArrows;
  for (const auto* arrow : {&arrows.north, &arrows.south, &arrows.east, &arrows.west}) {
    Host::Sprite* sprite = arrow->Get();
    if (!sprite || !sprite->gameObject()->activeInHierarchy()) continue;
    ++shown;
    const Host::Vector3 s = Host::Camera::main()->WorldToScreenPoint(sprite->transform().position());
    const Host::Color got = image->Pixel(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
    EXPECT_TRUE(Near(got, left) || Near(got, right) || Near(got, tableArt->color))
        << sprite->gameObject()->name << " arrow covers the table: " << Text(got);
  }
  EXPECT_GT(shown, 0) << "the lifted vase shows its arrows";
}
