// What one frame of each screen a player sees costs: the game booted, the storyline started at an
// element as `--story` starts it, and the screen reached through the normal input path (a finger
// tapping through conversations and on buttons, a shelf piece dragged onto the board and held
// there; see support/ScreenPlayer.h). Per screen and frame: the logic alone (World::Step), the
// logic plus the headless draw list, a whole frame into a 1280 x 720 offscreen window (the software
// renderer the screenshot tests use), and the heap allocations of each.
//
// `bench_ScreensBench --probe SCREEN FRAMES` runs no benchmark: it reaches the screen, then plays
// FRAMES frames of each kind (logic, draw, window) with callgrind's collection switched on around
// them only, and dumps callgrind's counts after each kind under the kind's name, for
// tools/callgrind-screens. `--probe list 0` prints the screens. With SCREENS_BENCH_SHOT=FOLDER the
// probe saves the last window frame as FOLDER/SCREEN.png, to compare pictures across commits; with
// SCREENS_BENCH_DUMP=1 it prints the screen's draw list first.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid/IsoPolyomino.h"
#include "game/GameManager.h"
#include "hintmode/HintPurchaseController.h"
#include "host/dialogue/DialogueManager.h"
#include "host/input/Input.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/rain/RainEffect2D.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/window/SceneDrawList.h"
#include "host/window/Window.h"
#include "hud/PuzzlePieceShelf.h"
#include "hud/PuzzlePieceShelfCellView.h"
#include "hud/PuzzleUIController.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/winscreen/WinScreenController.h"
#include "support/AllocationCounter.h"
#include "support/PerFrame.h"
#include "support/ProbeMain.h"
#include "support/ScreenPlayer.h"
#include "tutorial/EmbeddedTutorialController.h"

namespace {

using Bench::ScreenPlayer;
using Host::Vector2;

constexpr int WarmUpFrames = 60;
constexpr int WindowWarmUpFrames = 10;

bool ConversationUp(const char* title) {
  const auto* dialogue = Host::DialogueManager::Current();
  return dialogue && dialogue->IsConversationActive() && dialogue->LastConversationStarted() == title &&
         ScreenPlayer::IsLineShown();
}

// ---- How each screen is reached ----

bool MainMenu(ScreenPlayer& p) {
  if (!p.Boot()) return false;
  // The menu's buttons slide in.
  p.Frames(120);
  return true;
}

bool PuzzleIntroduction(ScreenPlayer& p) {
  return p.Boot() && p.StartStory("Puzzle 2.1") &&
         p.WaitUntil([] { return ConversationUp("Puzzle 2.1 Intro"); }, 30, "the first line of \"Puzzle 2.1 Intro\"");
}

bool PuzzleWorking(ScreenPlayer& p) {
  if (!PuzzleIntroduction(p) || !p.TapThroughUntil(&ScreenPlayer::IsWorking, 120, "the working phase of Puzzle 2.1"))
    return false;
  // The camera zooms onto the board and the HUD slides in.
  p.Frames(180);
  return true;
}

bool PuzzleDrag(ScreenPlayer& p) {
  if (!PuzzleWorking(p)) return false;
  auto* shelf = p.world().FindObjectOfType<Velmora::UI::PuzzlePieceShelf>();
  const auto cells = shelf ? shelf->ShownCells() : std::vector<Velmora::UI::PuzzlePieceShelfCellView*>{};
  const auto* image = cells.empty() ? nullptr : cells.front()->image.Get();
  const auto* rect = image ? image->GetComponent<Host::RectTransform>() : nullptr;
  if (!rect) return p.Fail("the shelf shows no piece");
  // Up out of the shelf and onto the middle of the board, then held still.
  p.finger().DragAndHold(ScreenPlayer::CentreOf(*rect), {ScreenPlayer::Width / 2.f, ScreenPlayer::Height / 2.f}, 30);
  p.Frames(40);
  Velmora::Logic::Iso::IsoPolyomino* piece = shelf->EntryPiece(0);
  if (!piece || !piece->IsPlaced() || piece->IsStable()) return p.Fail("the drag did not lift the shelf's first piece onto the board");
  return p.finger().IsHolding() || p.Fail("the finger is not held");
}

bool HintWindow(ScreenPlayer& p) {
  if (!PuzzleWorking(p)) return false;
  auto* hud = p.world().FindObjectOfType<Velmora::UI::PuzzleUIController>();
  const auto* hint = hud ? hud->hintButton.Get() : nullptr;
  if (!p.TapButton(hint ? hint->Button() : nullptr, "the hint button")) return false;
  if (!p.WaitUntil([] { auto* window = Velmora::Puzzle::Hints::HintPurchaseController::First(); return window && window->IsShown(); }, 5,
                   "the hint window"))
    return false;
  p.Frames(60);
  return true;
}

bool WinScreen(ScreenPlayer& p) {
  if (!p.Boot() || !p.StartStory("Puzzle 2.1")) return false;
  // The project's own playthrough of this puzzle: the conversation tapped through, the cage from the
  // shelf dragged two cells left, the crate tapped into the middle. Once the win screen can be
  // closed the finger is the player's again, and stays up.
  // Read from the fixtures by path: their folder never joins the game's asset roots here.
  const std::string path = VELMORA_FIXTURES_DIR "/Input/SmugglersHoldWithConversations.json";
  std::ifstream in(path);
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  auto script = json.is_discarded() ? nullptr : Host::ScriptedTouchSource::FromJson(json, path);
  if (!script) return p.Fail("no touch script at " + path);
  script->SetStartFrame(p.world().time().frameCount);
  Host::Input::SetSource(script);
  const bool shown = p.WaitUntil(
      [&] {
        const auto* win = p.world().FindObjectOfType<Velmora::Puzzle::WinScreenController>();
        return win && win->closeButton && win->closeButton->IsInteractable();
      },
      static_cast<float>(script->LastFrame()) * ScreenPlayer::FrameStep, "the win screen's close button");
  p.UseFinger();
  return shown;
}

bool Cutscene(ScreenPlayer& p) {
  return p.Boot() && p.StartStory("Cutscene 3.2") &&
         p.WaitUntil(
             [] {
               const auto* dialogue = Host::DialogueManager::Current();
               return dialogue && dialogue->IsConversationActive() && ScreenPlayer::IsLineShown();
             },
             60, "the cutscene's conversation");
}

bool Rain(ScreenPlayer& p) {
  if (!p.Boot() || !p.StartStory("Puzzle 4.2")) return false;
  const auto raining = [&] {
    const auto* rain = p.world().FindObjectOfType<Host::RainEffect2D>();
    return rain && rain->IsRaining() && rain->VisibleStreaks() > 0;
  };
  if (!p.TapThroughUntil([&] { return ScreenPlayer::IsWorking() && raining(); }, 180, "rain over the working phase of Puzzle 4.2"))
    return false;
  p.Frames(180);
  return true;
}

bool TutorialDimming(ScreenPlayer& p) {
  if (!p.Boot() || !p.StartStory("Tutorial 1.2")) return false;
  const auto dimmed = [&] {
    const auto engine = Velmora::GameManager::GetCurrentEngine<Velmora::Puzzle::PuzzleEngine>();
    const auto* tutorial = p.world().FindObjectOfType<Velmora::Tutorial::EmbeddedTutorialController>();
    return engine && engine->CurrentFlowState() == Velmora::FlowState::PuzzleWorking && tutorial &&
           tutorial->environmentDimmer && tutorial->environmentDimmer->activeInHierarchy();
  };
  if (!p.TapThroughUntil(dimmed, 180, "the tutorial's dimming in the working phase of Tutorial 1.2")) return false;
  // The line is typed out under the dim.
  p.Frames(90);
  return true;
}

struct Screen {
  const char* name;
  const char* title;
  bool (*reach)(ScreenPlayer&);
};

const Screen Screens[] = {
    {"main-menu", "main menu, idle", &MainMenu},
    {"puzzle", "Puzzle 2.1, working phase, idle", &PuzzleWorking},
    {"drag", "Puzzle 2.1, a shelf piece dragged and held", &PuzzleDrag},
    {"dialogue", "dialogue stage, \"Puzzle 2.1 Intro\"", &PuzzleIntroduction},
    {"cutscene", "Cutscene 3.2 with the stage conversation up", &Cutscene},
    {"rain", "Puzzle 4.2 with rain", &Rain},
    {"win", "win screen after Puzzle 2.1", &WinScreen},
    {"hint", "hint window over Puzzle 2.1", &HintWindow},
    {"tutorial", "Tutorial 1.2 working phase with the dimming", &TutorialDimming},
};

const Screen* FindScreen(std::string_view name) {
  for (const Screen& s : Screens)
    if (name == s.name) return &s;
  return nullptr;
}

// A screen reached, and its frames.
class ScreenFrames {
 public:
  explicit ScreenFrames(const Screen& screen) {
    if (screen.reach(player_)) player_.Frames(WarmUpFrames);
  }
  ~ScreenFrames() { Host::Window::Close(); }

  const std::string& error() const { return player_.error(); }
  void Logic() { player_.world().Step(ScreenPlayer::FrameStep); }
  void LogicAndDrawList() {
    player_.world().Step(ScreenPlayer::FrameStep);
    benchmark::DoNotOptimize(drawList_.Build(player_.world(), ScreenPlayer::Width, ScreenPlayer::Height).size());
  }
  // The list's first frames make the storage later frames reuse.
  void WarmUpDrawList() {
    for (int i = 0; i < WindowWarmUpFrames; ++i) LogicAndDrawList();
  }
  bool OpenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Host::WindowOptions options;
    options.width = ScreenPlayer::Width;
    options.height = ScreenPlayer::Height;
    options.offscreen = true;
    options.mute = true;
    if (!Host::Window::Open(options)) return false;
    // The window reads its own mouse; the player's finger stays the input, held where it was.
    player_.UseFinger();
    // The window's first frames create what later frames reuse.
    for (int i = 0; i < WindowWarmUpFrames; ++i) WindowFrame();
    return true;
  }
  void WindowFrame() { Host::Window::RunFrame(player_.world(), ScreenPlayer::FrameStep); }
  // Each command of the frame with what drew it, its vertices, the pixels its box covers and its
  // lowest alpha: where a window frame's time goes.
  void PrintDrawList() {
    const Host::DrawList list = Host::SceneDrawList::BuildLabelled(player_.world(), ScreenPlayer::Width, ScreenPlayer::Height);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Host::DrawCommand& c = list[i];
      Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
      float alpha = c.color.a;
      for (const Host::DrawVertex& v : c.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        alpha = std::min(alpha, v.color.a);
      }
      const float area = c.vertices.empty() ? 0.f : (hi.x - lo.x) * (hi.y - lo.y);
      std::printf("%4zu %-5s %-48s %6zu vertices %9.0f px alpha %.2f%s\n", i, c.kind == Host::DrawCommand::Kind::Text ? "text" : "tris",
                  c.source.c_str(), c.vertices.size(), area, alpha, c.clipped ? " clipped" : "");
    }
  }

 private:
  ScreenPlayer player_;
  Host::SceneDrawList drawList_;  // kept, as the window keeps its own
};

void BM_ScreenLogic(benchmark::State& state, const Screen* screen) {
  ScreenFrames frames(*screen);
  Bench::PerFrame(state, frames.error(), [&] { frames.Logic(); });
}

void BM_ScreenLogicAndDrawList(benchmark::State& state, const Screen* screen) {
  ScreenFrames frames(*screen);
  frames.WarmUpDrawList();
  Bench::PerFrame(state, frames.error(), [&] { frames.LogicAndDrawList(); });
}

const bool registered = [] {
  for (const Screen& s : Screens) {
    benchmark::RegisterBenchmark((std::string("ScreenLogic/") + s.name).c_str(), &BM_ScreenLogic, &s);
    benchmark::RegisterBenchmark((std::string("ScreenLogicAndDrawList/") + s.name).c_str(), &BM_ScreenLogicAndDrawList, &s);
  }
  return true;
}();

// One kind of frame, counted: callgrind collects only these frames and dumps their counts under the
// kind's name; the allocations are printed for the script.
template <class Frame>
void Measure(const char* screen, const char* kind, int frames, Frame frame) {
  Bench::ResetAllocations();
  Bench::CountAllocations(true);
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < frames; ++i) frame();
  CALLGRIND_TOGGLE_COLLECT;
  Bench::CountAllocations(false);
  CALLGRIND_DUMP_STATS_AT(kind);
  std::printf("probe %s %s: %d frames, %ld allocations\n", screen, kind, frames, Bench::Allocations());
}

int Probe(std::string_view name, int frames) {
  if (name == "list") {
    for (const Screen& s : Screens) std::printf("%s\t%s\n", s.name, s.title);
    return 0;
  }
  const Screen* screen = FindScreen(name);
  if (!screen) {
    std::fprintf(stderr, "probe: unknown screen '%.*s' (--probe list 0 names them)\n", static_cast<int>(name.size()), name.data());
    return 2;
  }
  ScreenFrames reached(*screen);
  if (!reached.error().empty()) {
    std::fprintf(stderr, "probe %s: %s\n", screen->name, reached.error().c_str());
    return 1;
  }
  if (std::getenv("SCREENS_BENCH_DUMP")) reached.PrintDrawList();
  Measure(screen->name, "logic", frames, [&] { reached.Logic(); });
  reached.WarmUpDrawList();
  Measure(screen->name, "draw", frames, [&] { reached.LogicAndDrawList(); });
  if (!reached.OpenWindow()) {
    std::fprintf(stderr, "probe %s: the offscreen window did not open\n", screen->name);
    return 1;
  }
  Measure(screen->name, "window", frames, [&] { reached.WindowFrame(); });
  if (const char* folder = std::getenv("SCREENS_BENCH_SHOT"); folder && *folder)
    if (!Host::Window::SaveScreenshot(std::string(folder) + "/" + screen->name + ".png")) return 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return Bench::MainWithProbe(argc, argv, "list|main-menu|puzzle|drag|dialogue|cutscene|rain|win|hint|tutorial", &Probe);
}
