/*
 * Turns an object's position into a board cell and its finished taps into OnTapped, which the
 * subclass defines. Awake builds the handler and fixes the cell, Start gives the handler its
 * colliders, and OnDestroy releases it. A null tapHandler_ means no taps, and the methods that use
 * it check for that first.
 */
#include "puzzle/levels/GuardBoardCell.h"

#include <cmath>

#include "framework/GrandCentralDispatch.h"
#include "host/iso/IsoProjection.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/GestureFactory.h"
#include "puzzle/levels/IFlag.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;

int GuardBoardCell::CellPosAsId() const { return IFlag::PackCell(cell_); }

Host::Vector3 GuardBoardCell::IsoPosition() const {
  if (const auto* iso = GetComponent<Host::IsoTransform>()) return iso->Position();
  return Host::IsoProjection::WorldToIso(transform().position());
}

void GuardBoardCell::Awake() {
  if (Bus::IsRequestRegistered<Input::GestureFactory, Input::SingleTapGestureRecognizer*>()) {
    tapHandler_ = Input::GestureFactory::CompositeSingleTap2D({this, &GuardBoardCell::HandleTap});
    tapEnabled_ = true;
  }
  // Once, at wake: moving the object later does not move it to another cell.
  const Host::Vector3 iso = IsoPosition();
  // With roots (4, 1), iso x 6.9 and z 3.2 round to 7 and 3 and give cell (3, 2). lround takes
  // halves away from zero.
  cell_ = {static_cast<int>(std::lround(iso.x)) - gridRootX, static_cast<int>(std::lround(iso.z)) - gridRootY};
}

void GuardBoardCell::Start() {
  if (!tapHandler_) return;
  tapHandler_->SetColliders(gameObject()->GetComponentsInChildren<Host::Collider2D>(true));
}

void GuardBoardCell::OnDestroy() {
  // Must come before the reset, since DisableTap does nothing once the handler is gone.
  DisableTap();
  tapHandler_.reset();
}

void GuardBoardCell::EnableTap() {
  if (!tapHandler_) return;
  tapEnabled_ = true;
  tapHandler_->Enable();
}

void GuardBoardCell::DisableTap() {
  if (!tapHandler_) return;
  tapEnabled_ = false;
  tapHandler_->Disable();
}

void GuardBoardCell::HandleTap(Input::SingleTapGestureRecognizer*, Input::HGesture gesture) {
  if (gesture.state == Input::GestureState::ENDED) OnTapped();
}

}  // namespace Velmora::Puzzle
