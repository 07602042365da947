// Cost of one frame of a drag over a busy board: the poller, all eight recognizers' work for one
// moving finger, and the hit test of a composite handler over 40 piece colliders plus 20 tap handlers.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/GrandCentralDispatch.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/input/Screen.h"
#include "host/loop/World.h"
#include "host/physics/BoxCollider2D.h"
#include "host/resources/Resources.h"
#include "input/GestureFactory.h"

namespace {

using namespace Velmora::Input;

void DragOverABusyBoard(benchmark::State& state) {
  Host::Log::SetEcho(false);
  // The project tables' built-in defaults are enough here.
  Host::Resources::SetRoots({});
  Velmora::GrandCentralDispatch::Init();
  Host::Screen::SetSize(1000, 1000);
  Host::World world;
  auto* cameraObject = world.CreateObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Host::Camera>();
  GestureFactory factory;

  int changes = 0;
  auto drag = GestureFactory::CompositeDrag2D([&](DragGestureRecognizer*, HGesture) { ++changes; });
  for (int i = 0; i < 40; ++i) {
    auto* piece = world.CreateObject("Piece");
    piece->transform().SetPosition({static_cast<float>(i % 8) - 4, static_cast<float>(i / 8) - 2, 0});
    auto* box = piece->AddComponent<Host::BoxCollider2D>();
    drag->AddCollider(box);
  }
  std::vector<std::shared_ptr<GestureHandler2D<SingleTapGestureRecognizer>>> taps;
  for (int i = 0; i < 20; ++i) {
    taps.push_back(GestureFactory::SingleTap2D([](SingleTapGestureRecognizer*, HGesture) {}));
    auto* button = world.CreateObject("Button");
    button->transform().SetPosition({static_cast<float>(i) * 0.4f - 4, 4, 0});
    taps.back()->SetCollider(button->AddComponent<Host::BoxCollider2D>());
  }
  // One finger that keeps moving for as long as the benchmark runs.
  auto script = std::make_shared<Host::ScriptedTouchSource>();
  script->AddStroke(0).At(1, {100, 300}).At(100000000, {900, 700}).Ending(Host::ScriptedTouchSource::StrokeEnd::Held);
  Host::Input::SetSource(script);

  for (auto _ : state) world.Step(1.0f / 60.0f);
  benchmark::DoNotOptimize(changes);
  Host::Input::SetSource(nullptr);
}
BENCHMARK(DragOverABusyBoard);

}  // namespace

BENCHMARK_MAIN();
