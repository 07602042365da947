/*
 * Gives each shown guard number a label and keeps its count up to date. OnDisplayGuardNumber looks
 * the number up in _guardNumToLabel; on a miss it takes a label through TakeNextLabel, places it
 * and records the pair. The fade and alpha calls walk that same list through ShownLabels, so
 * labels not yet handed out are left alone.
 */
#include "hud/GuardNumberCanvas.h"

#include <string>

#include "framework/GrandCentralDispatch.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/iso/IsoProjection.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"
#include "puzzle/levels/GuardFlagKeys.h"
#include "puzzle/levels/GuardNumber.h"

namespace Velmora::UI::Puzzle {

using Bus = GrandCentralDispatch;
using Velmora::Puzzle::GuardNumber;
using Velmora::Puzzle::IDisplayGuardNumber;

void GuardNumberCanvas::Describe(Host::ComponentSchema<GuardNumberCanvas>& s) {
  s.Field("_labels", &GuardNumberCanvas::_labels).Field("_isoLabelOffset", &GuardNumberCanvas::_isoLabelOffset);
}

void GuardNumberCanvas::Awake() {
  _canvas = Host::Handle<Host::Canvas>(GetComponent<Host::Canvas>());
  Bus::RegisterCommand<IDisplayGuardNumber, GuardNumber*>({this, &GuardNumberCanvas::OnDisplayGuardNumber});
  registered_ = true;
}

void GuardNumberCanvas::OnDestroy() {
  // The command is removed without naming a handler, so an instance that never registered must
  // stop here.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterCommand<IDisplayGuardNumber, GuardNumber*>();
}

Host::Text* GuardNumberCanvas::GetLabel(const GuardNumber* guardNumber) const {
  // Without this check a null argument would match an entry whose number has been destroyed, since
  // its handle also reads null.
  if (!guardNumber) return nullptr;
  for (const auto& [number, label] : _guardNumToLabel)
    if (number.Get() == guardNumber) return label.Get();
  return nullptr;
}

void GuardNumberCanvas::OnDisplayGuardNumber(GuardNumber* number) {
  if (!number) return;
  Host::Text* label = GetLabel(number);
  if (!label) {
    label = TakeNextLabel();
    // The number stays unrecorded, so its next showing tries again for a label.
    if (!label) return;
    const Host::GridPoint2 cell = number->GridCellPos();
    label->gameObject()->name = Host::Format("({0}, {1}) GN", cell.x, cell.y);
    // The number's point in the canvas's own space, on the canvas's plane.
    const Host::Vector3 world = Host::IsoProjection::IsoToWorld(number->IsoPosition() + _isoLabelOffset);
    Host::Transform& canvas = transform();
    Host::Vector3 local = canvas.InverseTransformPoint(world);
    // Flattening z in canvas space, not world space, keeps this right for a canvas that is moved
    // or turned.
    local.z = 0;
    label->transform().SetPosition(canvas.TransformPoint(local));
    _guardNumToLabel.emplace_back(Host::Handle<GuardNumber>(number), Host::Handle<Host::Text>(label));
  }
  // Outside the branch, so a repeat showing rewrites the count without moving the label.
  label->text = std::to_string(number->NumGuardsNearby());
}

Host::Text* GuardNumberCanvas::TakeNextLabel() {
  // With three labels, indices 0 to 2 use the authored ones; the fourth call finds 3 >= 3 and
  // appends a clone at index 3, which the return below then reads.
  if (_nextLabelIndex >= static_cast<int>(_labels.size())) {
    Host::Log::Warning("Allocating new guard number label. Consider increasing number of pre-allocated labels.");
    Host::Text* first = _labels.empty() ? nullptr : _labels.front().Get();
    Host::World* world = Host::World::TryCurrent();
    if (!first || !world) {
      Host::Log::Error("No guard number label to copy from. Create at least one label to use for copying. Returning null.");
      return nullptr;
    }
    Host::GameObject* clone = world->Instantiate(first->gameObject(), &transform());
    // An entry is added even when cloning fails, so the index below stays in range and the caller
    // gets null.
    _labels.emplace_back(clone ? clone->GetComponent<Host::Text>() : nullptr);
  }
  return _labels[static_cast<std::size_t>(_nextLabelIndex++)].Get();
}

std::vector<Host::Text*> GuardNumberCanvas::ShownLabels() const {
  std::vector<Host::Text*> out;
  for (const auto& entry : _guardNumToLabel)
    if (Host::Text* label = entry.second.Get()) out.push_back(label);
  return out;
}

void GuardNumberCanvas::FadeInAll(float alpha, float duration) {
  for (Host::Text* label : ShownLabels()) Host::Tweens::Fade(*label, alpha, duration).SetEase(Host::Ease::InQuad);
}

void GuardNumberCanvas::SetAlphaAll(float alpha) {
  for (Host::Text* label : ShownLabels()) {
    // A fade still running would overwrite the alpha set here on its next step.
    Host::Tweens::Kill(label);
    label->color.a = alpha;
  }
}

}  // namespace Velmora::UI::Puzzle

HOST_REGISTER_COMPONENT(Velmora::UI::Puzzle::GuardNumberCanvas)
