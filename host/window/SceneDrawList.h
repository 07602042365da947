// Turns what the world shows this frame into draw commands: the renderer half of the window that
// needs no platform, so tests can check what would be drawn and in which order.
//
// World renderers (sprites, meshes, text meshes) that are enabled on active objects are drawn
// through the main camera (or the first enabled camera; without one a default view of half-height
// 5 round the origin), ordered by sorting layer (the project's order), then sorting order, then
// farther back first (iso depth for objects with an iso transform, else world z), then creation
// order. Interface canvases follow, lowest canvas sorting order first, each in hierarchy order, and
// the developer panel's last pass (Host::ImmediateGui) comes last, over everything.
// A renderer whose "_Selected" property reads above 0.5 is drawn pulsing towards white.
#pragma once

#include "host/window/DrawCommand.h"

namespace Host {

class World;

class SceneDrawList {
 public:
  static DrawList Build(World& world, int screenWidth, int screenHeight);
};

}  // namespace Host
