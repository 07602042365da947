/*
 * Exposes the dimming overlay's two fades as named sequence actions. Awake registers both names
 * with the shared registrar and OnDestroy removes them; the registered flag ties the two together.
 * The same fades are also registered as schema methods.
 */
#include "extras/FactsScreenDimBackground.h"

#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"
#include "host/ui/Image.h"
#include "sequencer/CustomSequenceActionRegistrar.h"

namespace Velmora::UI {

using Custom::DialogueSystem::CustomSequenceActionRegistrar;

void FactsScreenDimBackground::Awake() {
  auto* registry = CustomSequenceActionRegistrar::Instance();
  // Without a registrar the flag stays false, so OnDestroy has nothing to undo.
  if (!registry) return;
  registered_ = true;
  const Host::Handle<Host::Component> self(this);
  // The callback captures this object by raw pointer, which is why the name has to be removed when
  // the component is destroyed.
  registry->Register("dim-background", self, Custom::DialogueSystem::CustomActionCallback([this](const auto&) { Dim(); }, this));
  registry->Register("undim-background", self, Custom::DialogueSystem::CustomActionCallback([this](const auto&) { Undim(); }, this));
}

void FactsScreenDimBackground::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  // The registrar may be gone before this component, for example at shutdown, so its presence is
  // tested before Instance is used.
  if (CustomSequenceActionRegistrar::IsNull()) return;
  CustomSequenceActionRegistrar::Instance()->Deregister("dim-background");
  CustomSequenceActionRegistrar::Instance()->Deregister("undim-background");
}

void FactsScreenDimBackground::Dim() {
  // Fades towards a fixed alpha, so dimming twice still ends at 0.5 and does not darken further.
  if (auto* overlay = dimmingOverlay.Get()) Host::Tweens::Fade(*overlay, dimOpacity, dimEffectDuration);
}

void FactsScreenDimBackground::Undim() {
  if (auto* overlay = dimmingOverlay.Get()) Host::Tweens::Fade(*overlay, 0, dimEffectDuration);
}

void FactsScreenDimBackground::Describe(Host::ComponentSchema<FactsScreenDimBackground>& s) {
  s.Field("dimmingOverlay", &FactsScreenDimBackground::dimmingOverlay);
  s.Method("Dim", &FactsScreenDimBackground::Dim);
  s.Method("Undim", &FactsScreenDimBackground::Undim);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::FactsScreenDimBackground)
