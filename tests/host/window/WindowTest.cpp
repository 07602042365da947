/*
 * Checks the way from a world of objects to the pixels of a window, and from pointer input back to
 * that world. Many tests build sprites, cameras and canvases, let SceneDrawList turn them into
 * draw commands, and compare the commands without opening a window. Others call the renderer, the
 * touch source or the wheel zoom directly, and the last one runs a whole window and reads its
 * screenshot. Positions and screenshot pixels count from the lower left, so the same numbers serve
 * for layout, presses and commands; text destinations count from the top.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/camera/Camera.h"
#include "host/cameracontrol/CameraPanAndZoom.h"
#include "host/input/Screen.h"
#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/window/PngImage.h"
#include "host/window/SceneDrawList.h"
#include "host/window/SdlRenderer.h"
#include "host/window/SdlTouchSource.h"
#include "host/window/Window.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

// SDL's video and font libraries keep a few blocks from helper threads until the process ends; the
// leak checker cannot tell them from ours there, so this executable runs without it (ASan's other
// checks stay on).
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

using Testing::WorldFixture;

// Builds the objects the tests share. Each test gets a new fixture, so sprites, cameras and
// canvases made in one do not reach the next.
class WindowTest : public WorldFixture {
 protected:
  Host::Sprite* MakeSprite(const std::string& name, const std::string& frame, const std::string& layer, int order,
                           Host::Vector3 position = {}) {
    auto* object = world->CreateObject(name);
    object->transform().SetPosition(position);
    auto* sprite = object->AddComponent<Host::Sprite>();
    // The frames come from the collection "WindowTest". The tests use two of them: "red" as a
    // plain block and "marker" as a diamond.
    sprite->SetSprite("WindowTest", frame);
    sprite->SetSortingLayer(layer);
    sprite->sortingOrder = order;
    return sprite;
  }
  Host::Camera* MakeCamera(float size) {
    auto* object = world->CreateObject("Main Camera");
    // The tag is what marks the camera as the main one. Standing at z -10 it has the sprites,
    // which are at z 0, in front of it.
    object->SetTag("MainCamera");
    object->transform().SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<Host::Camera>();
    // Half the height of the view in world units: 5 on a screen 100 pixels high makes 100 / 10 =
    // 10 pixels per unit.
    camera->orthographicSize = size;
    return camera;
  }
  // Reduces a list to its labels in drawing order. It needs a labelled build, since the commands
  // of an unlabelled one have an empty source.
  static std::vector<std::string> Sources(const Host::DrawList& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c.source);
    return out;
  }
};

TEST_F(WindowTest, WorldDrawsByLayerThenOrderThenDepth) {
  // The sprites are made in another order than they must draw in, so the order of creation cannot
  // give the expected list. This one has the lowest order of all and still draws last, because its
  // layer comes first in the comparison.
  MakeSprite("active", "red", "Active", -100);
  MakeSprite("board 5", "red", "Board", 5);
  MakeSprite("board -3", "red", "Board", -3);
  // Equal layer and order: the one farther back (larger iso depth) first.
  auto* near = MakeSprite("near", "red", "Default", 0);
  near->gameObject()->AddComponent<Host::IsoTransform>()->SetPosition({0, 0, 0});
  auto* far = MakeSprite("far", "red", "Default", 0);
  far->gameObject()->AddComponent<Host::IsoTransform>()->SetPosition({3, 0, 3});
  auto* hidden = MakeSprite("hidden", "red", "Foreground", 0);
  // A disabled sprite gives no command: six sprites are made and five are expected.
  hidden->SetEnabled(false);
  const auto order = Sources(Host::SceneDrawList::BuildLabelled(*world, 320, 200));
  const std::vector<std::string> expected = {"Sprite 'far'", "Sprite 'near'", "Sprite 'board -3'", "Sprite 'board 5'",
                                             "Sprite 'active'"};
  EXPECT_EQ(order, expected);
}

// One layer table orders the world and every canvas, whichever woke first, and a press goes to what
// is drawn on top: the callout nested in the HUD over the dialogue panel, the settings over both,
// the loading screen's sprite over all of them (a sprite takes no press; the test here is the draw).
TEST_F(WindowTest, OneLayerTableOrdersWorldAndInterfaceAndPressesFollowIt) {
  // The same size as the list is built for below, so that a press position and a drawn position
  // mean the same pixel.
  Host::Screen::SetSize(400, 300);
  MakeCamera(5);
  MakeSprite("rain", "red", "Weather", 0);
  MakeSprite("fade", "red", "Loading", 0);
  // Makes a canvas on the given layer. A nested one also sets overrideSorting, so that it ranks by
  // its own layer: the callout has to leave the HUD it belongs to and draw above the dialogue.
  const auto canvas = [&](const char* name, const char* layer, Host::Transform* parent = nullptr) {
    auto* object = world->CreateObject(name, parent);
    auto* rect = object->AddComponent<Host::RectTransform>();
    // A nested canvas covers its parent.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* c = object->AddComponent<Host::Canvas>();
    c->sortingLayerName = layer;
    c->overrideSorting = parent != nullptr;
    return object;
  };
  // Lower-left anchored boxes, so positions are screen pixels.
  const auto box = [&](const char* name, Host::GameObject* parent, Host::Vector2 at, Host::Vector2 size) {
    auto* object = world->CreateObject(name, &parent->transform());
    auto* rect = object->AddComponent<Host::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(at);
    return object->AddComponent<Host::Image>();
  };
  // The canvases are made in an order that differs from the drawing order: the settings come first
  // here and draw over the other three.
  auto* settings = canvas("Settings", "Modal");
  box("Settings Panel", settings, {0, 0}, {100, 300});
  auto* dialogue = canvas("Dialogue", "Dialogue");
  box("Dialogue Panel", dialogue, {0, 0}, {400, 100});
  auto* hud = canvas("HUD", "HUD");
  box("Shelf", hud, {0, 0}, {200, 300});
  auto* callout = canvas("Callout", "Callout", &hud->transform());
  box("Remove", callout, {150, 50}, {40, 40});
  // Added to the HUD after the callout, yet drawn before the callout's button. Within the HUD it
  // follows the shelf, so it covers the shelf where they overlap.
  box("Bar", hud, {0, 250}, {400, 50});
  Frame();

  const auto drawn = Sources(Host::SceneDrawList::BuildLabelled(*world, 400, 300));
  // The layers run Weather, HUD, Dialogue, Callout, Modal, Loading. The world's sprites are at
  // both ends, with the whole interface between them.
  const std::vector<std::string> expected = {"Sprite 'rain'",  "Image 'Shelf'",          "Image 'Bar'",  "Image 'Dialogue Panel'",
                                             "Image 'Remove'", "Image 'Settings Panel'", "Sprite 'fade'"};
  EXPECT_EQ(drawn, expected);
  // The point (170, 70) lies in the shelf, the dialogue panel and the button, which spans 150 to
  // 190 by 50 to 90, and the button is on top. The point (50, 50) lies in three panels, of which
  // the settings win. At (150, 280) the bar covers the shelf, and (300, 200) is outside every box.
  const struct {
    Host::Vector2 at;
    const char* top;
  } presses[] = {{{170, 70}, "Remove"},      {{250, 50}, "Dialogue Panel"}, {{50, 50}, "Settings Panel"},
                 {{150, 280}, "Bar"},        {{150, 200}, "Shelf"},          {{300, 200}, nullptr}};
  for (const auto& p : presses) {
    const Host::Graphic* top = Host::InterfaceRaycaster::RaycastTop(p.at);
    // A press that hits nothing is compared as the word "nothing", so a null result on either side
    // is never read through.
    EXPECT_EQ(top ? top->gameObject()->name : std::string("nothing"), p.top ? p.top : "nothing") << p.at.x << "," << p.at.y;
  }
}

// The wheel: the world point under the pointer stays under it, and the view never leaves the camera's
// pan-and-zoom limits (so the board cannot shrink to a speck); a camera that may not zoom stays put.
TEST_F(WindowTest, WheelZoomsAboutThePointerWithinTheCameraLimits) {
  Host::Screen::SetSize(800, 600);
  Host::Camera* camera = MakeCamera(5);
  auto* limits = camera->gameObject()->AddComponent<Host::CameraPanAndZoom>();
  limits->minSize = 2;
  limits->maxSize = 8;
  // The pointer is off the centre on purpose. A zoom that forgot the pointer would still hold the
  // centre (400, 300) in place. At 60 pixels per unit this point is 3.33 units right of the centre
  // and 2.5 above it.
  const Host::Vector3 pointer{600, 450, 0};
  const Host::Vector3 before = camera->ScreenToWorldPoint(pointer);
  // A positive turn zooms in, which makes the size smaller. The size of a step is left open; what
  // counts is that the world point stays.
  Host::Window::Zoom(3, {pointer.x, pointer.y});
  EXPECT_LT(camera->orthographicSize, 5.f);
  const Host::Vector3 after = camera->ScreenToWorldPoint(pointer);
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.y, before.y, 1e-3f);

  // A turn far larger than the range needs, so the result has to be the limit itself. The next one
  // goes the other way and must stop at 8.
  Host::Window::Zoom(100, {pointer.x, pointer.y});
  EXPECT_FLOAT_EQ(camera->orthographicSize, 2.f) << "zoomed in no further than minSize";
  Host::Window::Zoom(-100, {pointer.x, pointer.y});
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8.f) << "zoomed out no further than maxSize";

  limits->allowZoom = false;
  // Holding the pointer's world point means moving the camera, so the position is checked along
  // with the size: a zoom that is not allowed may change neither.
  const Host::Vector3 position = camera->gameObject()->transform().position();
  Host::Window::Zoom(5, {pointer.x, pointer.y});
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8.f);
  EXPECT_EQ(camera->gameObject()->transform().position(), position);
}

TEST_F(WindowTest, TouchSourceReportsEveryPhaseAndTheBackKey) {
  // Events are gathered between samples, and each Sample turns them into the touches of one frame.
  // The first argument rises by one a call, as frames do.
  Host::SdlTouchSource source;
  // Mouse down and up within one frame: Began now, Ended next frame.
  source.Press(Host::SdlTouchSource::MouseFinger, {10, 10});
  // The release carries a new place, x 12. It must not be lost, though the touch is first reported
  // as Began; the next frame shows it with Ended.
  source.Release(Host::SdlTouchSource::MouseFinger, {12, 10});
  // The system's finger numbers can be anything. They are reported as small ids, here 1 and 2
  // after the mouse's 0.
  source.Press(501, {50, 60});
  source.Press(502, {70, 60});
  // The key is reported by the next sample and then forgotten, so the second frame no longer has
  // it.
  source.BackKeyUp();
  auto f1 = source.Sample(1, 0);
  ASSERT_EQ(f1.touches.size(), 3u);
  EXPECT_TRUE(f1.backKeyReleased);
  EXPECT_EQ(f1.touches[0].fingerId, 0);
  EXPECT_EQ(f1.touches[1].fingerId, 1);
  EXPECT_EQ(f1.touches[2].fingerId, 2);
  for (const auto& t : f1.touches) EXPECT_EQ(t.phase, Host::TouchPhase::Began) << t.fingerId;
  // One finger moves 5 pixels and the other has no event at all. The frame must still list the
  // quiet one, as Stationary, with the mouse as Ended.
  source.Move(501, {55, 60});
  auto f2 = source.Sample(2, 0);
  ASSERT_EQ(f2.touches.size(), 3u);
  EXPECT_FALSE(f2.backKeyReleased);
  EXPECT_EQ(f2.touches[0].phase, Host::TouchPhase::Ended);
  EXPECT_EQ(f2.touches[0].position, (Host::Vector2{12, 10}));
  EXPECT_EQ(f2.touches[1].phase, Host::TouchPhase::Moved);
  EXPECT_EQ(f2.touches[1].deltaPosition, (Host::Vector2{5, 0}));
  EXPECT_EQ(f2.touches[2].phase, Host::TouchPhase::Stationary);
  // The lifted finger's id is free again for the next finger.
  source.Release(501, {55, 60});
  // This sample is needed though its result is not read: it is the frame in which finger 501 ends,
  // and its id comes free after that.
  source.Sample(3, 0);
  source.Press(503, {1, 1});
  auto f4 = source.Sample(4, 0);
  ASSERT_EQ(f4.touches.size(), 2u);
  // The new finger takes the id 1 that was given back. The mouse has been let go too by then, but
  // its 0 is not handed out.
  EXPECT_EQ(f4.touches[1].fingerId, 1);
  // Taking the wheel empties it, so one turn is not used twice.
  source.Wheel(2);
  EXPECT_EQ(source.TakeWheel(), 2);
  EXPECT_EQ(source.TakeWheel(), 0);
}

TEST_F(WindowTest, InterfaceImagesDrawTheirFramesShapeTintedByTheirColour) {
  auto* canvasObject = world->CreateObject("Canvas");
  canvasObject->AddComponent<Host::RectTransform>();
  canvasObject->AddComponent<Host::Canvas>();
  // Each image gets the same rectangle, 20 by 10 at the lower left, and an opaque green, so that
  // differences between them come from the collection and the frame alone.
  auto image = [&](const char* name, const char* collection, const char* frame) {
    auto* object = world->CreateObject(name, &canvasObject->transform());
    auto* rect = object->AddComponent<Host::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = {20, 10};
    rect->SetAnchoredPosition({0, 0});
    auto* i = object->AddComponent<Host::Image>();
    i->color = Host::Color(0, 1, 0, 1);
    i->spriteCollection = collection;
    i->sprite = frame;
  };
  image("Marker", "WindowTest", "marker");
  image("Unknown frame", "WindowTest", "nothing");
  image("Unknown collection", "NoSuchCollection", "marker");
  Host::Log::ClearCaptured();
  // The first build is thrown away. With two builds the count of errors below would be 2 if the
  // missing collection were reported each time. The log was emptied before, so it holds nothing
  // older.
  Host::SceneDrawList::BuildLabelled(*world, 320, 200);
  const auto list = Host::SceneDrawList::BuildLabelled(*world, 320, 200);
  // Finds a command by its label. An ASSERT cannot be used in a function that returns a value, so
  // a missing command is recorded as a failure and the first command stands in for it.
  auto command = [&](const std::string& source) -> const Host::DrawCommand& {
    for (const auto& c : list)
      if (c.source == source) return c;
    ADD_FAILURE() << "nothing drawn for " << source;
    return list.front();
  };
  const auto& marker = command("Image 'Marker'");
  ASSERT_EQ(marker.vertices.size(), 6u) << "a diamond: two triangles";
  // The limits start outside any screen and close in on the vertices, giving the shape's own
  // bounds for the checks after the loop.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const auto& v : marker.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
    EXPECT_EQ(v.color.g, 1.f);
    EXPECT_EQ(v.color.r, 0.f) << "frame white times image green";
    // The image's alpha is 1, so the product is the frame's own 128 / 255, about 0.5.
    EXPECT_NEAR(v.color.a, 128 / 255.f, 1e-3) << "the frame's alpha";
  }
  EXPECT_EQ(maxX - minX, 20.f) << "fills the rectangle";
  EXPECT_EQ(maxY - minY, 10.f) << "fills the rectangle";
  // A diamond touches the middle of each side and no corner.
  for (const auto& v : marker.vertices)
    EXPECT_TRUE(v.position.x == (minX + maxX) / 2 || v.position.y == (minY + maxY) / 2) << v.position.x << "," << v.position.y;
  // When the frame or its collection is not found, the image still draws its rectangle. The alpha
  // of 1 shows that no frame's colour was multiplied in.
  for (const char* plain : {"Image 'Unknown frame'", "Image 'Unknown collection'"}) {
    const auto& c = command(plain);
    EXPECT_EQ(c.vertices.size(), 6u) << plain;
    EXPECT_EQ(c.vertices[0].color.a, 1.f) << plain << ": a plain rectangle in the image's colour";
  }
  int errors = 0;
  for (const auto& line : Host::Log::Captured())
    if (line.text.find("Sprite collection 'NoSuchCollection'") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1) << "a missing collection is reported once, not every frame";
}

TEST_F(WindowTest, MasksClipTheirChildrenToWhereTheirRectanglesOverlap) {
  auto* canvasObject = world->CreateObject("Canvas");
  canvasObject->AddComponent<Host::RectTransform>();
  canvasObject->AddComponent<Host::Canvas>();
  // Lower-left anchored boxes, so positions are screen pixels.
  auto box = [&](const char* name, Host::Transform* parent, Host::Vector2 at, Host::Vector2 size) {
    auto* object = world->CreateObject(name, parent);
    auto* rect = object->AddComponent<Host::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(at);
    object->AddComponent<Host::Image>();
    return object;
  };
  // The outer mask covers x 10 to 110 and y 10 to 60. The inner box starts at (10 + 50, 10 + 20) =
  // (60, 30) and reaches past it on the right and the top, so the two share 60 to 110 by 30 to 60:
  // corner (60, 30), size (50, 30).
  auto* outer = box("Outer", &canvasObject->transform(), {10, 10}, {100, 50});
  outer->AddComponent<Host::RectMask2D>();
  // Positions are local to the parent's pivot (its lower left here).
  auto* inner = box("Inner", &outer->transform(), {50, 20}, {100, 100});
  inner->AddComponent<Host::RectMask2D>();
  // The cell is smaller than the shared area and has no mask. Its clip is the shared area as it
  // stands, not cut down to the cell's 30 by 30.
  box("Cell", &inner->transform(), {0, 0}, {30, 30});
  // A child of the canvas and not of a mask, so it must come out unclipped.
  box("Beside", &canvasObject->transform(), {200, 10}, {10, 10});
  const auto list = Host::SceneDrawList::BuildLabelled(*world, 320, 200);
  struct Case {
    const char* source;
    bool clipped;
    Host::Vector2 min, size;
  };
  const Case cases[] = {
      {"Image 'Outer'", true, {10, 10}, {100, 50}},  // a mask clips its own image too
      {"Image 'Inner'", true, {60, 30}, {50, 30}},   // where both overlap
      {"Image 'Cell'", true, {60, 30}, {50, 30}},
      {"Image 'Beside'", false, {}, {}},
  };
  for (const auto& c : cases) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const Host::DrawCommand& d) { return d.source == c.source; });
    ASSERT_NE(it, list.end()) << c.source;
    EXPECT_EQ(it->clipped, c.clipped) << c.source;
    // For an unclipped command the clip box has no meaning and is not compared.
    if (!c.clipped) continue;
    EXPECT_EQ(it->clipMin, c.min) << c.source;
    EXPECT_EQ(it->clipSize, c.size) << c.source;
  }
}

// Everything a renderer reads from a command, as one comparable line.
std::string Describe(const Host::DrawCommand& c) {
  // The label comes first, with nothing before it, so that the reuse test can cut it off by its
  // length and compare the rest.
  std::string out = c.source + (c.kind == Host::DrawCommand::Kind::Text ? " text '" + c.text + "'" : " triangles");
  // Numbers are written with the six decimals of std::to_string, so smaller differences do not
  // count.
  const auto number = [&](float v) { out += " " + std::to_string(v); };
  for (const auto& v : c.vertices) {
    number(v.position.x), number(v.position.y), number(v.color.r), number(v.color.g), number(v.color.b), number(v.color.a);
  }
  out += " size " + std::to_string(c.fontSize) + (c.bold ? " bold" : "") + (c.clipped ? " clipped" : "");
  for (float v : {c.color.r, c.color.g, c.color.b, c.color.a, c.position.x, c.position.y, c.anchorX, c.anchorY, c.boxMin.x,
                  c.boxMin.y, c.boxSize.x, c.boxSize.y, c.clipMin.x, c.clipMin.y, c.clipSize.x, c.clipSize.y})
    number(v);
  return out;
}
std::vector<std::string> Describe(const Host::DrawList& list) {
  std::vector<std::string> out;
  for (const auto& c : list) out.push_back(Describe(c));
  return out;
}

// Runs one world through a series of changes. After each of them a list that has been reused since
// the start must equal one built from nothing, so whatever it keeps between builds has to notice
// every kind of change listed here.
TEST_F(WindowTest, AReusedDrawListMatchesAFreshOneAfterEveryChange) {
  MakeCamera(5);
  auto* red = MakeSprite("red", "red", "Default", 0);
  auto* marker = MakeSprite("marker", "marker", "Default", 1, {1, 1, 0});
  auto* canvasObject = world->CreateObject("Canvas");
  canvasObject->AddComponent<Host::RectTransform>();
  canvasObject->AddComponent<Host::Canvas>();
  auto* panel = world->CreateObject("Panel", &canvasObject->transform());
  auto* rect = panel->AddComponent<Host::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->sizeDelta = {60, 30};
  panel->AddComponent<Host::Image>()->color = Host::Color::green();
  auto* label = world->CreateObject("Label", &panel->transform());
  label->AddComponent<Host::RectTransform>();
  auto* text = label->AddComponent<Host::Text>();
  text->text = "Ant";

  // Both lists live through the whole series. Making them anew inside the loop would leave nothing
  // to go stale.
  Host::SceneDrawList reused;
  reused.labels = true;
  Host::SceneDrawList unlabelled;
  // The changes add up: each one starts from the world the last one left. The sprite hidden in the
  // third case returns in the fourth, when the order turns round, so entries have to go, come back
  // and change places.
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"first frame", [] {}},
      {"same again", [] {}},
      {"a sprite hidden", [&] { red->gameObject()->SetActive(false); }},
      {"the order turned round", [&] { marker->sortingOrder = -1, red->gameObject()->SetActive(true); }},
      {"a longer text", [&] { text->text = "A longer line of words"; }},
      {"the image masks its text", [&] { panel->AddComponent<Host::RectMask2D>(); }},
      {"the camera moved", [&] { Host::Camera::main()->transform().SetPosition({2, 1, -10}); }},
      {"a new sprite", [&] { MakeSprite("late", "red", "Foreground", 0, {-1, 0, 0}); }},
      {"the interface gone", [&] { canvasObject->SetActive(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // Built after the change and kept as a list too, because the length of each label is needed
    // below.
    const auto freshList = Host::SceneDrawList::BuildLabelled(*world, 320, 200);
    const auto fresh = Describe(freshList);
    EXPECT_EQ(Describe(reused.Build(*world, 320, 200)), fresh);
    // Without labels: no strings of its own, and the same commands otherwise.
    const auto& plain = unlabelled.Build(*world, 320, 200);
    // The loop uses one index for both lists, so their sizes must agree before it starts.
    ASSERT_EQ(plain.size(), fresh.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
      EXPECT_EQ(plain[i].source, "");
      // Cutting off the label turns "Sprite 'red' triangles ..." into " triangles ...", which is
      // what Describe gives for a command with an empty source.
      EXPECT_EQ(Describe(plain[i]), fresh[i].substr(freshList[i].source.size()));
    }
  }
}

TEST_F(WindowTest, TextsArePlacedOnWholePixels) {
  // A texture between pixels lost rows under the accelerated renderers ("Ant" drawn as "Λnt").
  const struct {
    Host::Vector2 position;
    float anchorX, anchorY;
    Host::Rect expected;
  } cases[] = {
      {{10, 90}, 0, 1, {10, 10, 30, 15}},          // top left on whole pixels
      {{100.5f, 50.25f}, 0.5f, 0.5f, {85, 42, 30, 15}},  // centred between pixels
      {{20.25f, 7.75f}, 1, 0, {-10, 77, 30, 15}},       // right and bottom anchors
  };
  // Rows count from the top here, on a screen 100 high. In the second case the left edge is 100.5
  // - 15 = 85.5 and the top 100 - 50.25 - 7.5 = 42.25, giving 85 and 42. In the third the left
  // edge is 20.25 - 30 = -9.75 and becomes -10, so rounding goes down and not towards zero.
  for (const auto& c : cases) {
    const Host::Rect got = Host::SdlRenderer::TextDestination(c.position, c.anchorX, c.anchorY, 30, 15, 100);
    EXPECT_EQ(got.x, c.expected.x) << c.position.x;
    EXPECT_EQ(got.y, c.expected.y) << c.position.y;
    // Just the place is rounded. The size stays that of the texture, since scaling it would blur
    // the letters or drop rows.
    EXPECT_EQ(got.width, 30);
    EXPECT_EQ(got.height, 15);
  }
}

TEST_F(WindowTest, OpaqueTrianglesCoverThePixelsSdlsOwnFillerCovers) {
  // The software renderer fills opaque one-colour triangles as rows of rectangles; SDL fills the rest.
  // The same triangles drawn both ways (opaque, then just short of opaque) must cover the same pixels.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Testing::TempFolder folder;
  Host::WindowOptions options;
  options.width = 96;
  options.height = 64;
  options.offscreen = true;
  auto renderer = Host::SdlRenderer::Open(options);
  ASSERT_TRUE(renderer);
  // Draws the triangles in white at the given alpha and returns one flag per pixel, row by row, so
  // pixel (x, y) is at y * 96 + x. If the picture cannot be loaded the result is empty.
  const auto covered = [&](float alpha, const std::vector<Host::Vector2>& corners, const std::string& name) {
    // A command per triangle: within one call SDL takes some pairs of triangles for rectangles.
    Host::DrawList list;  // the renderer keeps it for the screenshot
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // Every third corner begins a new command. The first one does too, which gives list.back()
      // something to refer to.
      if (i % 3 == 0) list.emplace_back();
      list.back().vertices.push_back({corners[i], Host::Color{1, 1, 1, alpha}});
    }
    renderer->Present(list);
    const std::string path = (std::filesystem::path(folder.path()) / name).string();
    EXPECT_TRUE(renderer->SaveScreenshot(path));
    // A pixel counts as lit above half brightness, so white at 0.996 passes as full white does and
    // the two ways of drawing can be compared.
    std::vector<bool> lit;
    if (const auto image = Host::PngImage::Load(path))
      for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) lit.push_back(image->Pixel(x, y).r > 0.5f);
    return lit;
  };
  // A square of two triangles, corners between pixels; a diamond of four round its centre; thin and
  // steep slivers; one past the left and bottom edges.
  const std::vector<Host::Vector2> shapes = {
      {4.3f, 4.6f}, {24.7f, 4.6f}, {24.7f, 24.2f}, {4.3f, 4.6f}, {24.7f, 24.2f}, {4.3f, 24.2f},
      {44, 16}, {44, 28}, {56, 16}, {44, 16}, {56, 16}, {44, 4}, {44, 16}, {44, 4}, {32, 16}, {44, 16}, {32, 16}, {44, 28},
      {60.2f, 2.7f}, {93.9f, 9.1f}, {61.5f, 5.3f}, {70.1f, 30.4f}, {72.8f, 58.6f}, {71.2f, 31.9f},
      {-20.5f, 40.2f}, {12.4f, 62.9f}, {3.3f, -9.1f}};
  // In eight bits 0.996 comes to 254 at most and 1 to 255, so the second drawing is not opaque and
  // goes to SDL's filler while looking almost the same.
  const std::vector<bool> rows = covered(1, shapes, "rows.png"), sdl = covered(0.996f, shapes, "sdl.png");
  // The sizes are checked first, since two pictures that failed to load would both be empty and
  // seem to agree.
  ASSERT_EQ(rows.size(), 96u * 64u);
  ASSERT_EQ(sdl.size(), rows.size());
  std::string differ;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i] != sdl[i]) differ += " (" + std::to_string(i % 96) + "," + std::to_string(i / 96) + ")";
  EXPECT_EQ(differ, "");
  // Corners far past the screen (SDL's filler gives up on these) and one at infinity, which draws nothing.
  const std::vector<bool> far = covered(1, {{60, 62.5f}, {1e7f, 62.5f}, {60, 58.5f}, {80, 40}, {90, 40},
                                            {85, std::numeric_limits<float>::infinity()}}, "far.png");
  ASSERT_EQ(far.size(), rows.size());
  EXPECT_TRUE(far[61 * 96 + 95]) << "the long triangle fills up to the right edge";
  EXPECT_FALSE(far[44 * 96 + 85]) << "a corner at infinity draws nothing";
}

TEST_F(WindowTest, OffscreenScreenshotShowsWorldAndInterface) {
  // SDL reads both names when it starts, so they are set before the window opens. The dummy driver
  // needs no sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Testing::TempFolder folder;
  const std::string path = (std::filesystem::path(folder.path()) / "shot.png").string();
  Host::WindowOptions options;
  options.width = 200;
  options.height = 100;
  options.offscreen = true;
  options.screenshotPath = path;
  // The window takes its picture and ends the run after two frames, which the count below
  // confirms.
  options.screenshotFrames = 2;
  ASSERT_TRUE(Host::Window::Open(options));
  MakeCamera(5);  // 10 pixels per world unit
  // At 10 pixels per unit the block covers columns 90 to 110 and rows 40 to 60, and so holds the
  // pixel (100, 50) looked at below.
  MakeSprite("red block", "red", "Default", 0);  // 2 x 2 units round the centre
  auto* canvasObject = world->CreateObject("Canvas");
  canvasObject->AddComponent<Host::RectTransform>();
  canvasObject->AddComponent<Host::Canvas>();
  auto* imageObject = world->CreateObject("Green", &canvasObject->transform());
  auto* rect = imageObject->AddComponent<Host::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->sizeDelta = {20, 20};
  rect->SetAnchoredPosition({0, 0});
  imageObject->AddComponent<Host::Image>()->color = Host::Color::green();
  // The limit ends the loop if the window never asks to stop, so a fault shows as a wrong count
  // and not as a hang.
  int frames = 0;
  while (Host::Window::RunFrame(*world, 1 / 60.f) && frames < 10) ++frames;
  EXPECT_EQ(Host::Window::framesRun(), 2);
  Host::Window::Close();
  // Closing the window must also take away the input source it installed, or later input would go
  // through an object that has gone.
  EXPECT_EQ(Host::Input::source(), nullptr);
  const auto image = Host::PngImage::Load(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 200);
  EXPECT_EQ(image->height(), 100);
  // Allows about 12 of 255 steps in each channel for blending and rounding. Alpha is not compared.
  const auto near = [](Host::Color c, Host::Color e) {
    return std::abs(c.r - e.r) < 0.05f && std::abs(c.g - e.g) < 0.05f && std::abs(c.b - e.b) < 0.05f;
  };
  // The second pixel lies in the image's 20 by 20 square at the corner. The third is clear of both
  // shapes and shows the colour the window is cleared to.
  const struct {
    int x, y;
    Host::Color expected;
    const char* what;
  } cases[] = {{100, 50, Host::Color::red(), "sprite at the centre"},
               {5, 5, Host::Color::green(), "image at the lower left"},
               {150, 80, Host::Color{38 / 255.f, 36 / 255.f, 46 / 255.f}, "background"}};
  for (const auto& c : cases) {
    const Host::Color got = image->Pixel(c.x, c.y);
    EXPECT_TRUE(near(got, c.expected)) << c.what << ": got " << got.r << "," << got.g << "," << got.b;
  }
}

}  // namespace
