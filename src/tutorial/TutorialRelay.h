// The tutorial's relay of board, HUD and hint events to its conversations: sequencer messages
// (Util::SequencerMessage) and the Lua variables removedPiece, tallPiece, shortPiece and
// currentClueId, plus the obscured-piece check. Nothing here is saved: after a load the one-time
// reports are armed again and the counts start at 0.
//
// Owned by the TutorialController. Bus, from the controller's set-up to its destruction: the
// listeners of IIsoGrid, IPieceDragged, ISetStableFailed, IActiveObjectManager, IActiveClueChanged,
// IPieceDragEnded, IHintModeEnabled, IHintIndicatorClicked and IButterflyPointsChanged.
#pragma once

#include <string>

#include "host/core/Destroyable.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Velmora::Logic::Iso {
class IsoPolyomino;
enum class IISoGridAction;
}  // namespace Velmora::Logic::Iso

namespace Velmora::Puzzle::Hints {
class HintIndicator;
}

namespace Velmora::Tutorial {

class TutorialController;

class TutorialRelay : public Host::Destroyable {
 public:
  using IsoPolyomino = Logic::Iso::IsoPolyomino;

  explicit TutorialRelay(TutorialController& owner) : owner_(owner) {}

  void Register();
  void Deregister();

  void OnGridAction(IsoPolyomino* piece, Logic::Iso::IISoGridAction action);
  void OnPieceDragged(IsoPolyomino* piece);
  void OnPieceDragEnded(IsoPolyomino* piece);
  void OnSetStableFailed(IsoPolyomino* piece);
  void OnActiveObjectChanged(IsoPolyomino* piece);
  void OnActiveClueChanged(int clueId);
  void OnHintModeEnabled(bool enabled);
  void OnHintIndicatorClicked(Puzzle::Hints::HintIndicator* indicator);
  void OnButterflyPointsChanged(int total);
  void CheckForObscuredPieces();
  // The drag and tap notifiers' try counts back to 0.
  void ClearNotificationCounts();

 private:
  std::string Judgement(const std::string& nameId) const;
  Host::Routine ReportSetStableFailedAtEndOfFrame();
  IsoPolyomino* FindOverlappingPiece(int x, int y);

  TutorialController& owner_;
  int _placeHomeAttemptCount = 0;
  int _placeGrasslandAttemptCount = 0;
  bool _checkForObscuredPieces = true;
  bool _checkForRemovedPieces = true;
  Host::Handle<IsoPolyomino> _possibleSetStableFailedPiece;
  bool registered_ = false;
};

}  // namespace Velmora::Tutorial
