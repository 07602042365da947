// The quick-time indicators of a dialogue UI: one authored graphic per indicator index, all hidden
// until a sequence shows one. Indices outside the authored list are ignored.
#pragma once

#include <vector>

#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"

namespace Velmora::Dialogue {

class QTEControls {
 public:
  QTEControls() = default;
  // Hides every indicator.
  explicit QTEControls(std::vector<Host::Handle<Host::GameObject>> indicators);

  int Count() const { return static_cast<int>(indicators_.size()); }
  bool IsVisible(int index) const;
  bool AreVisible() const;

  void ShowIndicator(int index) { SetVisible(index, true); }
  void HideIndicator(int index) { SetVisible(index, false); }
  void HideAll();

 private:
  void SetVisible(int index, bool visible);

  std::vector<Host::Handle<Host::GameObject>> indicators_;
};

}  // namespace Velmora::Dialogue
