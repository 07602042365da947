// A small immediate-mode interface for developer screens: boxes, labels, buttons and a scroll view,
// drawn anew in every pass. The host keeps what the last pass drew, so a headless run can read it
// and click a button by its label; the window front end paints the same record.
//
// A pass runs at the render phase of every frame once AttachTo(world) was called: each drawer
// registered with AddDrawer draws, and a click queued with Click(label) is given to the first button
// of that label drawn in that pass.
//
// Fingers and the mouse press buttons as they press interface buttons (Host::InterfacePointerClicks):
// a finger that goes down on a button of the last pass and lifts over the same button, without
// travelling farther than the click slop, clicks it in the next pass. Rectangles are screen pixels
// from the top left, y down; touches are from the bottom left, y up, and are turned over here.
#pragma once

#include <string>
#include <vector>

#include "host/core/Delegate.h"
#include "host/math/Color.h"
#include "host/math/Rect.h"

namespace Host {

class World;

class ImmediateGui {
 public:
  enum class ItemKind { Box, Label, Button, BeginScrollView, EndScrollView };
  struct Item {
    ItemKind kind;
    Rect rect;  // screen pixels; inside a scroll view relative to the view's content
    std::string text;
    Color color;
  };

  // Installs the pass in this world's render phase (once per world).
  static void AttachTo(World& world);
  static void AddDrawer(const Action& drawer);
  static void RemoveDrawer(const Action& drawer);
  // One pass by hand (tests, front ends that drive their own loop).
  static void Pass();

  // Drawing, valid inside a pass.
  static void Box(Rect rect, const std::string& text);
  static void Label(Rect rect, const std::string& text, Color color = Color(1, 1, 1, 1));
  // True when this button was clicked in this pass.
  static bool Button(Rect rect, const std::string& text, Color color = Color(1, 1, 1, 1));
  static void BeginScrollView(Rect rect);
  static void EndScrollView();

  // What the last finished pass drew.
  static const std::vector<Item>& Drawn();
  static std::vector<std::string> ButtonLabels();
  static const Item* FindButton(const std::string& text);
  // Queues a click for the next pass; false when the last pass drew no button of that label.
  static bool Click(const std::string& text);
  // The index in Drawn() of the button at a screen point (pixels, origin bottom-left), the last drawn
  // on top; -1 when there is none.
  static int ButtonAt(float x, float y);
};

}  // namespace Host
