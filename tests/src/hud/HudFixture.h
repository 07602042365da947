// The game's puzzle HUD template in a bare world, with a stand-in puzzle on the bus: the current
// puzzle and its record, its pieces (plain IsoPolyomino objects) and the board's player actions,
// recorded. Init() sends the puzzle engine's Init as the engine would.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "board/play/PlayerAction.h"
#include "framework/GameState.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioLog.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/scenes/SceneLoader.h"
#include "persistence/HintsState.h"
#include "persistence/StoryPuzzleState.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "support/WorldFixture.h"

namespace Testing {

// Puts a HUD in a world where the board and the puzzle engine are played by the fixture itself.
// The constructor registers bus handlers that capture this and read the members when called, so a
// test steers the HUD by changing a member, with no need to register anything again. A test makes
// its pieces, loads the HUD, then sends engine states through Engine(). What the HUD asks of the
// board comes back in the recorded actions, the refusal counter, and the captured log and audio
// lines. The destructor takes the world down before it cleans the bus.
class HudFixture : public WorldFixture {
 protected:
  using Bus = Velmora::GrandCentralDispatch;
  using IsoPolyomino = Velmora::Logic::Iso::IsoPolyomino;
  using PlayerAction = Velmora::PlayerAction;

  HudFixture() {
    // The game's own HUD template and sound catalogue, before the fixtures' catalogue of the same name.
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
    Host::Log::SetCapture(true);
    // The captured lines are static and outlast one test, so they are emptied here; otherwise
    // Logged() could match a line from an earlier test.
    Host::Log::ClearCaptured();
    Host::AudioLog::Clear();
    // Loaded by resource path, so the asset root has to be added first.
    Host::AudioCatalogue::Load("Audio/Catalogue");
    // Tests write through this pointer, as in record.hintsState->removedPieceIds, so it has to
    // exist before the test body runs.
    record.hintsState = std::make_shared<Velmora::HintsState>();
    namespace Play = Velmora::Logic::Iso::Puzzle;
    namespace P = Velmora::Puzzle;
    // This request and the next share one key and are told apart by their return type alone.
    Bus::RegisterRequest<P::ICurrentPuzzle, P::PuzzleStoryElement*>(
        Host::Delegate<P::PuzzleStoryElement*()>([this] { return &puzzle; }));
    Bus::RegisterRequest<P::ICurrentPuzzle, Velmora::StoryPuzzleState*>(
        Host::Delegate<Velmora::StoryPuzzleState*()>([this] { return &record; }));
    // The list is built at each request, so pieces made after this constructor are still found.
    Bus::RegisterRequest<Play::IPuzzlePieces, std::vector<IsoPolyomino*>>(
        Host::Delegate<std::vector<IsoPolyomino*>()>([this] { return Pieces(); }));
    Bus::RegisterCommand<Play::IPerformPlayerAction, PlayerAction, IsoPolyomino*>(
        Host::Delegate<void(PlayerAction, IsoPolyomino*)>([this](PlayerAction a, IsoPolyomino* p) { actions.emplace_back(a, p); }));
    // Same key and arguments as the command above, but with an answer: both forms append to
    // actions, and only this one reports selectSucceeds.
    Bus::RegisterRequest<Play::IPerformPlayerAction, PlayerAction, IsoPolyomino*, bool>(
        Host::Delegate<bool(PlayerAction, IsoPolyomino*)>([this](PlayerAction a, IsoPolyomino* p) {
          actions.emplace_back(a, p);
          return selectSucceeds;
        }));
    Bus::RegisterBroadcastListener<Play::IIndicateIllegalPlacement>(Host::Action([this] { ++illegal; }));
  }
  ~HudFixture() override {
    // The world goes first, so its objects are destroyed while the bus handlers and the members
    // they read still exist.
    world.reset();
    Bus::Clean();
    Host::Log::SetCapture(false);
  }

  // Pieces named in order, none placed.
  void MakePieces(std::vector<std::string> names) {
    // Keys follow the order of the names from 1, so Piece(0) has key 1 and Piece(1) key 2. A
    // second call would start at 1 again, so make all of a test's pieces in one call.
    int key = 1;
    for (auto& name : names) {
      Host::GameObject* object = world->CreateObject(name);
      auto* piece = object->AddComponent<IsoPolyomino>();
      piece->UniqueKey = key++;
      pieces.emplace_back(piece);
    }
  }
  // Leaves out pieces that have been destroyed, so after a destruction an index here may differ
  // from the one Piece() takes.
  std::vector<IsoPolyomino*> Pieces() const {
    std::vector<IsoPolyomino*> out;
    for (const auto& p : pieces)
      if (p.Get()) out.push_back(p.Get());
    return out;
  }
  // There is no range check: i must be from 0 to one below the number of pieces made.
  IsoPolyomino* Piece(int i) const { return pieces[static_cast<std::size_t>(i)].Get(); }

  Host::GameObject* LoadHud() {
    hud = Host::InstantiateTemplate("Templates/HUD/Puzzle HUD");
    Frame();
    return hud;
  }
  template <class T>
  T* Find() const { return world->FindObjectOfType<T>(true); }
  // Walks one level per path segment, looking at direct children only. For "A/B" the first pass
  // takes "A" and moves start to 2; the second finds no slash, takes "B" and stops. A segment
  // without a match gives nullptr. LoadHud() must have run, since hud is dereferenced.
  Host::GameObject* Child(const std::string& path) const {
    Host::Transform* t = &hud->transform();
    std::size_t start = 0;
    while (t && start <= path.size()) {
      const auto end = path.find('/', start);
      const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      Host::Transform* next = nullptr;
      // The loop does not stop at a match, so of several children with the same name the last is
      // taken.
      for (Host::Transform* c : t->children())
        if (c->gameObject()->name == name) next = c;
      t = next;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return t ? t->gameObject() : nullptr;
  }
  void Engine(Velmora::GameState state) { Bus::Broadcast<Velmora::Puzzle::PuzzleEngine, Velmora::GameState>(state); }
  // How often the sound group was played.
  static std::size_t Played(const std::string& group) {
    // The closing quote is part of the search text, so a group whose name merely begins with this
    // one is not counted.
    return Host::AudioLog::Matching("Play '" + group + "' variation").size();
  }
  static bool Logged(const std::string& text) {
    for (const auto& line : Host::Log::Captured())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  Velmora::Puzzle::PuzzleStoryElement puzzle;
  Velmora::StoryPuzzleState record;
  // Handles rather than pointers, because the world owns the components and may destroy them
  // first.
  std::vector<Host::Handle<IsoPolyomino>> pieces;
  std::vector<std::pair<PlayerAction, IsoPolyomino*>> actions;
  bool selectSucceeds = true;
  int illegal = 0;
  Host::GameObject* hud = nullptr;
};

}  // namespace Testing
