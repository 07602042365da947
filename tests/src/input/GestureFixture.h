// A world with a main camera over a 1000 x 1000 pixel screen (100 pixels per world unit, screen
// centre at the world origin), a gesture factory on a fresh bus and a scripted touch source.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/GrandCentralDispatch.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/input/Screen.h"
#include "host/physics/BoxCollider2D.h"
#include "input/GestureFactory.h"
#include "input/TouchManager.h"
#include "support/WorldFixture.h"

namespace Testing {

class GestureFixture : public WorldFixture {
 protected:
  GestureFixture() {
    Velmora::GrandCentralDispatch::Init();
    Host::Screen::SetSize(1000, 1000);
    script = std::make_shared<Host::ScriptedTouchSource>();
    Host::Input::SetSource(script);
  }
  ~GestureFixture() override { factory.reset(); }

  // The camera and the factory; scene tests load both from their scene instead of the camera.
  void MakeCameraAndFactory() {
    auto* object = world->CreateObject("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({0, 0, -10});
    camera = object->AddComponent<Host::Camera>();
    factory = std::make_unique<Velmora::Input::GestureFactory>();
  }

  // A box collider centred on a screen point (pixels), size in pixels.
  Host::BoxCollider2D* BoxAtPixels(const std::string& name, Host::Vector2 centre, Host::Vector2 size) {
    auto* object = world->CreateObject(name);
    object->transform().SetPosition({(centre.x - 500) / 100, (centre.y - 500) / 100, 0});
    auto* box = object->AddComponent<Host::BoxCollider2D>();
    box->size = size / 100;
    return box;
  }

  // Steps at dt until the world's frame count reaches the frame.
  void PlayTo(std::int64_t frame, float dt = 1.0f / 60.0f) {
    while (world->time().frameCount < frame) world->Step(dt);
  }

  static std::vector<std::string> InfoLines() {
    std::vector<std::string> out;
    for (const auto& line : Host::Log::Captured())
      if (line.level == Host::LogLevel::Info) out.push_back(line.text);
    return out;
  }

  std::shared_ptr<Host::ScriptedTouchSource> script;
  Host::Camera* camera = nullptr;
  std::unique_ptr<Velmora::Input::GestureFactory> factory;
};

// What a handler received, state by state.
struct Received {
  std::vector<Velmora::Input::HGesture> gestures;

  std::vector<Velmora::Input::GestureState> States() const {
    std::vector<Velmora::Input::GestureState> out;
    for (const auto& g : gestures) out.push_back(g.state);
    return out;
  }
  std::string Text() const {
    std::string out;
    for (const auto& g : gestures) out += std::string(out.empty() ? "" : " ") + ToText(g.state);
    return out.empty() ? "(nothing)" : out;
  }
  template <class R>
  Host::Delegate<void(R*, Velmora::Input::HGesture)> Into() {
    return [this](R*, Velmora::Input::HGesture g) { gestures.push_back(g); };
  }
};

}  // namespace Testing
