/*
 * Shows and hides indicators by index, with SetVisible as the one place that switches them. Bad
 * indices and empty handles are passed over silently.
 */
#include "dialogue/QTEControls.h"

#include <utility>

namespace Velmora::Dialogue {

QTEControls::QTEControls(std::vector<Host::Handle<Host::GameObject>> indicators) : indicators_(std::move(indicators)) {
  HideAll();
}

bool QTEControls::IsVisible(int index) const {
  if (index < 0 || index >= Count()) return false;
  // An indicator whose handle yields no object counts as hidden, so AreVisible skips it and goes
  // on to the next.
  const Host::GameObject* indicator = indicators_[static_cast<std::size_t>(index)].Get();
  return indicator && indicator->activeSelf();
}

bool QTEControls::AreVisible() const {
  for (int i = 0; i < Count(); ++i)
    if (IsVisible(i)) return true;
  return false;
}

void QTEControls::HideAll() {
  for (int i = 0; i < Count(); ++i) HideIndicator(i);
}

void QTEControls::SetVisible(int index, bool visible) {
  if (index < 0 || index >= Count()) return;
  if (Host::GameObject* indicator = indicators_[static_cast<std::size_t>(index)].Get()) indicator->SetActive(visible);
}

}  // namespace Velmora::Dialogue
