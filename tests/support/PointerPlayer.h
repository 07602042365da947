// Plays the game with the mouse, as a person at a desktop does: an offscreen window (SDL's offscreen
// video driver), mouse presses, moves and releases queued into the window's own event queue, and every
// frame stepped and drawn through Host::Window::RunFrame. Where to press is worked out from what the
// screen shows: a board cell's top face through the main camera, an interface element's rectangle
// through its canvas. Nothing here calls the game's logic; it only reads where things are.
//
// Screen points are pixels, origin bottom-left (the game's screen space).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board/grid/IsoGrid.h"
#include "board/grid/IsoGridCell.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/IsoTile.h"
#include "host/camera/Camera.h"
#include "host/input/Screen.h"
#include "host/iso/IsoProjection.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "host/window/Window.h"
#include "support/WorldFixture.h"

namespace Testing {

class PointerPlayer {
 public:
  explicit PointerPlayer(Host::World& world) : world_(world) {}

  // --- Frames and the mouse.

  // False once the window asked to stop (closed, or the world quits).
  bool Frames(int n) {
    for (int i = 0; i < n; ++i)
      if (!Host::Window::RunFrame(world_, FrameStep)) return false;
    return true;
  }
  bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      if (!Host::Window::RunFrame(world_, FrameStep)) return false;
    }
    return done();
  }
  void Tap(Host::Vector2 at, int settle = 20) {
    Host::Window::PostMouse(Host::Window::MouseEvent::Move, at);
    Host::Window::PostMouse(Host::Window::MouseEvent::Press, at);
    Frames(2);
    Host::Window::PostMouse(Host::Window::MouseEvent::Release, at);
    Frames(settle);
  }
  // Press, a steady slide in `steps` frames, a short rest, release.
  void Drag(Host::Vector2 from, Host::Vector2 to, int steps = 16, int settle = 20) {
    Host::Window::PostMouse(Host::Window::MouseEvent::Move, from);
    Host::Window::PostMouse(Host::Window::MouseEvent::Press, from);
    Frames(3);
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      Host::Window::PostMouse(Host::Window::MouseEvent::Move, from + (to - from) * t);
      Frames(1);
    }
    Frames(3);
    Host::Window::PostMouse(Host::Window::MouseEvent::Release, to);
    Frames(settle);
  }

  // --- Where things are on the screen.

  static bool OnScreen(Host::Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Host::Screen::width()) &&
           p.y < static_cast<float>(Host::Screen::height());
  }
  // The middle of a tile's top face, where a finger over the tile meets it.
  static Host::Vector2 TileTop(const Velmora::Logic::Iso::IsoTile& tile) {
    return WorldToScreen(Host::IsoProjection::IsoToWorld(tile.SurfacePosition() + Host::Vector3(0.5f, 0, 0.5f)));
  }
  static Host::Vector2 CellTop(const Velmora::Logic::Iso::IsoGrid& grid, Velmora::Logic::Iso::CellCoord cell) {
    const Velmora::Logic::Iso::IsoGridCell* found = grid.GetGridCell(cell);
    EXPECT_TRUE(found && found->tile) << "no tile at (" << cell.x << ", " << cell.y << ")";
    return found && found->tile ? TileTop(*found->tile) : Host::Vector2{-1, -1};
  }
  static Host::Vector2 WorldToScreen(Host::Vector3 world) {
    const Host::Camera* camera = Host::Camera::main();
    return camera ? camera->WorldToScreenPoint(world).xy() : Host::Vector2{-1, -1};
  }
  // The middle of an interface element, through its canvas's camera when it has one.
  static Host::Vector2 Centre(const Host::GameObject& object) {
    const auto* rect = object.GetComponent<Host::RectTransform>();
    if (!rect) return WorldToScreen(object.transform().position());
    const auto corners = rect->GetWorldCorners();
    const Host::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const auto* canvas = object.GetComponentInParent<Host::Canvas>();
    const Host::Camera* camera = canvas ? canvas->ConversionCamera() : nullptr;
    return camera ? camera->WorldToScreenPoint(middle).xy() : middle.xy();
  }
  // The middle of the part of an interface element that lies on the screen, as a person presses a
  // card that is cut by the window's edge; (-1, -1) when none of it is on the screen.
  static Host::Vector2 VisibleCentre(const Host::GameObject& object) {
    const auto* rect = object.GetComponent<Host::RectTransform>();
    if (!rect) return Centre(object);
    const auto corners = rect->GetWorldCorners();
    const auto* canvas = object.GetComponentInParent<Host::Canvas>();
    const Host::Camera* camera = canvas ? canvas->ConversionCamera() : nullptr;
    Host::Vector2 a = camera ? camera->WorldToScreenPoint(corners[0]).xy() : corners[0].xy();
    Host::Vector2 b = camera ? camera->WorldToScreenPoint(corners[2]).xy() : corners[2].xy();
    const float w = static_cast<float>(Host::Screen::width()), h = static_cast<float>(Host::Screen::height());
    a = {std::clamp(a.x, 0.f, w - 1), std::clamp(a.y, 0.f, h - 1)};
    b = {std::clamp(b.x, 0.f, w - 1), std::clamp(b.y, 0.f, h - 1)};
    if (b.x - a.x < 4 || b.y - a.y < 4) return {-1, -1};
    return (a + b) * 0.5f;
  }
  // A pressable button whose label (its own text or a child's) reads `label`, and that the pointer
  // reaches: the topmost interface element at its middle is the button or a part of it.
  Host::UIButton* ButtonLabelled(const std::string& label) const {
    for (Host::UIButton* button : world_.FindObjectsOfType<Host::UIButton>()) {
      if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
      const Host::Graphic* top = Host::InterfaceRaycaster::RaycastTop(Centre(*button->gameObject()));
      if (!top || (&top->transform() != &button->transform() && !top->transform().IsChildOf(&button->transform()))) continue;
      for (const Host::Text* text : button->gameObject()->GetComponentsInChildren<Host::Text>())
        if (text->text == label && text->isActiveAndEnabled()) return button;
    }
    return nullptr;
  }
  bool TapButton(const std::string& label, int settle = 20) {
    Host::UIButton* button = ButtonLabelled(label);
    if (!button) return false;
    Tap(Centre(*button->gameObject()), settle);
    return true;
  }

  // A picture of the frame drawn last, kept when VELMORA_KEEP_SCREENSHOT names a folder.
  static void Keep(const std::string& name) {
    const char* folder = std::getenv("VELMORA_KEEP_SCREENSHOT");
    if (!folder || !std::filesystem::is_directory(folder)) return;
    Host::Window::SaveScreenshot((std::filesystem::path(folder) / (name + ".png")).string());
  }

 private:
  Host::World& world_;
};

}  // namespace Testing
