/*
 * Turns the start of a drag on the listed colliders into sequencer messages. Awake ties the
 * notifier to its parent piece and builds the drag handler; each active-object broadcast then
 * switches that handler on or off, and OnDrag reports and counts.
 */
#include "tutorial/TutorialDragNotifier.h"

#include "board/grid/GridKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Statics.h"
#include "input/GestureFactory.h"
#include "tutorial/Util.h"

namespace Velmora::Tutorial {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;

int& TutorialDragNotifier::NumDragTries() {
  static int tries = 0;
  static Host::StaticReset reset([] { tries = 0; });
  return tries;
}

void TutorialDragNotifier::Awake() {
  piece_ = Host::Handle<IsoPolyomino>(GetComponentInParent<IsoPolyomino>());
  // Without a registered gesture request handler_ stays null, which is why its later uses test it
  // first.
  if (Bus::IsRequestRegistered<Input::GestureFactory, Input::DragGestureRecognizer*>()) {
    handler_ = Input::GestureFactory::CompositeDrag2D({this, &TutorialDragNotifier::OnDrag});
    for (const auto& collider : colliders) handler_->AddCollider(collider.Get());
  }
  Bus::RegisterBroadcastListener<Logic::Iso::IActiveObjectManager, IsoPolyomino*>({this, &TutorialDragNotifier::OnActiveObjectChanged});
  registered_ = true;
}

void TutorialDragNotifier::OnDestroy() {
  if (handler_) handler_->Disable();
  handler_.reset();
  if (registered_)
    Bus::DeregisterBroadcastListener<Logic::Iso::IActiveObjectManager, IsoPolyomino*>({this, &TutorialDragNotifier::OnActiveObjectChanged});
  registered_ = false;
}

bool TutorialDragNotifier::IsListening() const { return enabled_; }

void TutorialDragNotifier::OnActiveObjectChanged(IsoPolyomino* active) {
  // The null test comes first so that a lowered piece, reported as null, cannot match an empty
  // piece_ handle.
  enabled_ = active && active == piece_.Get();
  if (!handler_) return;
  if (enabled_) handler_->Enable();
  else handler_->Disable();
}

void TutorialDragNotifier::OnDrag(Input::DragGestureRecognizer*, Input::HGesture gesture) {
  // Later states of the same gesture are ignored, so one drag counts once.
  if (gesture.state != Input::GestureState::BEGAN || !enabled_) return;
  Util::SequencerMessage("DraggedPieceIncorrectly");
  NumDragTries() += 1;
  // The count is raised before this message, so the first drag sends "_x1" and the third "_x3".
  Util::SequencerMessage("DraggedPieceIncorrectly_x{0}", NumDragTries());
}

}  // namespace Velmora::Tutorial

HOST_REGISTER_COMPONENT(Velmora::Tutorial::TutorialDragNotifier)
