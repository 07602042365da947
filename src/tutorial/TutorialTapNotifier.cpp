/*
 * Turns finished taps on a piece into tutorial messages while that piece is not the active one.
 * Awake finds the piece among its parents and connects the tap handler and the active-object
 * broadcast; each broadcast switches the handler on or off, and OnTap sets the Lua variable before
 * it posts its messages. OnDestroy undoes Awake's registrations.
 */
#include "tutorial/TutorialTapNotifier.h"

#include "board/grid/GridKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "input/GestureFactory.h"
#include "tutorial/Util.h"

namespace Velmora::Tutorial {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;

void TutorialTapNotifier::Awake() {
  piece_ = Host::Handle<IsoPolyomino>(GetComponentInParent<IsoPolyomino>());
  // Without a registered tap request no handler is made; handler_ stays null and only enabled_
  // follows the broadcasts.
  if (Bus::IsRequestRegistered<Input::GestureFactory, Input::SingleTapGestureRecognizer*>()) {
    handler_ = Input::GestureFactory::CompositeSingleTap2D({this, &TutorialTapNotifier::OnTap});
    for (const auto& collider : colliders) handler_->AddCollider(collider.Get());
  }
  Bus::RegisterBroadcastListener<Logic::Iso::IActiveObjectManager, IsoPolyomino*>({this, &TutorialTapNotifier::OnActiveObjectChanged});
  registered_ = true;
  InstancesTracker<TutorialTapNotifier>::Register(this);
}

void TutorialTapNotifier::OnDestroy() {
  InstancesTracker<TutorialTapNotifier>::Deregister(this);
  if (handler_) handler_->Disable();
  handler_.reset();
  if (registered_)
    Bus::DeregisterBroadcastListener<Logic::Iso::IActiveObjectManager, IsoPolyomino*>({this, &TutorialTapNotifier::OnActiveObjectChanged});
  registered_ = false;
}

void TutorialTapNotifier::OnActiveObjectChanged(IsoPolyomino* active) {
  // The first test matters when nothing is active: null would otherwise equal an empty piece_ and
  // stop the listening.
  enabled_ = !(active && active == piece_.Get());
  if (!handler_) return;
  if (enabled_) handler_->Enable();
  else handler_->Disable();
}

void TutorialTapNotifier::OnTap(Input::SingleTapGestureRecognizer*, Input::HGesture gesture) {
  if (gesture.state != Input::GestureState::ENDED || !enabled_) return;
  Util::SetLuaVariable("lastIncorrectTapPiece", piece_ ? piece_->Name() : std::string());
  Util::SequencerMessage("TappedPieceIncorrectly");
  // Counted before the numbered message, so a fresh notifier's first tap posts
  // TappedPieceIncorrectly_x1.
  numTapTries_ += 1;
  Util::SequencerMessage("TappedPieceIncorrectly_x{0}", numTapTries_);
}

}  // namespace Velmora::Tutorial

HOST_REGISTER_COMPONENT(Velmora::Tutorial::TutorialTapNotifier)
