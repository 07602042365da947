// Turns what the world shows this frame into draw commands: the renderer half of the window that
// needs no platform, so tests can check what would be drawn and in which order.
//
// One order for everything (the project's sorting layers, assets/Project.json): world renderers
// (sprites, meshes, text meshes, vector lines) that are enabled on active objects are drawn through
// the main camera (or the first enabled camera; without one a default view of half-height 5 round
// the origin; a vector line through its own camera), ordered by sorting layer, then sorting order,
// then farther back first (iso depth for objects with an iso transform, else world z), then creation
// order. Interface canvases go in among them by the same layer and order, after the renderers of an
// equal layer and order, each in hierarchy order (Host::CanvasOrder, which the pointer test follows
// too). The developer panel's last pass (Host::ImmediateGui) comes last, over everything.
// A renderer whose "_Selected" property reads above 0.5 is drawn pulsing towards white.
#pragma once

#include <cstddef>
#include <vector>

#include "host/window/DrawCommand.h"
#include "host/window/ProceduralShapes.h"

namespace Host {

class Canvas;
class Renderer;
class World;

class SceneDrawList {
 public:
  // Labels every command with what drew it (DrawCommand::source, "Sprite 'Tile 0,0'"), for tests and
  // debugging. Off, a frame builds no strings of its own.
  bool labels = false;

  // This frame's commands. The list, its commands and their vertex storage are kept and refilled
  // frame after frame, so a steady frame allocates nothing here; the reference is good until the
  // next Build.
  const DrawList& Build(World& world, int screenWidth, int screenHeight);
  const DrawList& commands() const { return out_; }

  // One labelled list, built afresh (tests).
  static DrawList BuildLabelled(World& world, int screenWidth, int screenHeight);

 private:
  // A world renderer's command (in built_) and what it sorts by.
  struct Item {
    int layer = 0, order = 0;
    float depth = 0;
    std::size_t sequence = 0;
  };

  std::vector<Item> items_;
  std::vector<std::size_t> sorted_;  // indices into items_ and built_, in draw order
  DrawList built_;                   // world renderers' commands in the order found
  DrawList out_;
  DrawList spare_;        // commands past this frame's count, kept with their storage
  std::size_t used_ = 0;  // commands of out_ filled this frame
  std::vector<ProceduralShapes::WorldVertex> shape_;
  // The lookups' answers, kept so a steady frame reuses their storage.
  std::vector<Renderer*> renderers_;
  std::vector<Canvas*> foundCanvases_;
  std::vector<const Canvas*> canvases_;
  std::vector<Vector2> guiOrigins_;
};

}  // namespace Host
