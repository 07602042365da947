// An ant mound of the tutorial's second part, standing on one floor cell: the player's mark on it
// (Neutral, Tasty, Nasty) with its sprite, the truth (isTasty), its draw order above the piece that
// covers it, its tap (which opens the callout) and its pulse. Live mounds are listed in
// InstancesTracker<TutorialAntIcon>, from wake to destruction, in the order they woke.
//
// Bus, from wake to destruction: the listeners of IPersistentTargetManager(piece), IIsoGrid(piece,
// action), IEnableAntIconTap and IDisableAntIconTap; a tap sends Command<ISelectAntIcon>(this).
#pragma once

#include <memory>
#include <string>

#include "board/grid/IISoGridAction.h"
#include "host/grid/GridJson.h"
#include "host/math/VectorInt.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/CompositeGestureHandler2D.h"
#include "input/HGesture.h"
#include "input/SingleTapGestureRecognizer.h"
#include "persistence/AntIconFlag.h"
#include "puzzle/levels/IFlag.h"

namespace Host {
class IsoTransform;
class Renderer;
class Sprite;
}  // namespace Host

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Tutorial {

class TutorialAntIcon : public Host::Component, public Puzzle::IFlag {
 public:
  static constexpr float HighlightDuration = 0.5f;
  static constexpr float ScaleFactor = 1.1f;
  static constexpr const char* NeutralSpriteName = "AntIcon";
  static constexpr const char* TastySpriteName = "GoodMound";
  static constexpr const char* NastySpriteName = "BadMound";

  std::string nonActiveSortingLayer = "FloorLayer2";
  std::string activeSortingLayer = "Active";
  Host::Vector2Int gridRootPos{1, 1};  // iso x and z of grid cell (0, 0)
  bool isTasty = false;

  static void Describe(Host::ComponentSchema<TutorialAntIcon>& s);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // IFlag (the flag puzzles' shared interface). CellPosAsId is (x << 16) | y of the grid cell.
  int CellPosAsId() const override { return PackCell(_gridCellPos); }
  Host::Vector2Int GridCellPos() const override { return _gridCellPos; }
  Host::Vector3 IsoPosition() const override;
  bool DisplayCorrectness() const override { return displayCorrectness_; }
  void SetDisplayCorrectness(bool display) override { displayCorrectness_ = display; }
  // Neutral is never correct.
  bool CorrectlyFlagged() const override;

  AntIconFlag FlagState() const { return _flagState; }
  // Stores the mark, swaps the sprite and broadcasts IFlaggedAntIcon(this).
  void SetFlagState(AntIconFlag flag);
  void SetFlagStateWithoutBroadcast(AntIconFlag flag);
  Host::Renderer* CachedRenderer() const;
  Host::Sprite* CachedSprite() const;

  // An endless yoyo of the mound's scale to 1.1 and back, 0.5 s each way; a running one starts over.
  void Highlight();
  // The scale goes back to where the pulse began.
  void Unhighlight();
  void EnableTap(bool enable);
  // Computed from the iso position when the mound wakes; a mound placed later by code sets it here.
  void SetGridCellPos(Host::Vector2Int cell) { _gridCellPos = cell; }

 private:
  void UpdateSprite();
  void UpdateBasedOnState();
  void OnPersistentTargetChanged(Logic::Iso::IsoPolyomino* target);
  void OnGridAction(Logic::Iso::IsoPolyomino* piece, Logic::Iso::IISoGridAction action);
  void OnEnableTap() { EnableTap(true); }
  void OnDisableTap() { EnableTap(false); }
  void OnTapped(Input::SingleTapGestureRecognizer* recognizer, Input::HGesture gesture);

  Host::Vector2Int _gridCellPos{};
  AntIconFlag _flagState = AntIconFlag::Neutral;
  bool displayCorrectness_ = false;
  Host::Handle<Host::IsoTransform> iso_;
  Host::Handle<Host::Renderer> renderer_;
  Host::Handle<Host::Sprite> sprite_;
  Host::Handle<Logic::Iso::IsoPolyomino> _persistentTarget;
  std::shared_ptr<Input::CompositeGestureHandler2D<Input::SingleTapGestureRecognizer>> _tapHandler;
  bool registered_ = false;
};

}  // namespace Velmora::Tutorial
