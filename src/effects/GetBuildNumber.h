// Shows "build: v" and the application's version on the text label of its object when it starts.
#pragma once

#include <string>

#include "host/objects/Component.h"

namespace Velmora {

class GetBuildNumber : public Host::Component {
 public:
  void Start() override;
  // The label's text, also what `velmora --version` prints.
  static std::string BuildText();
};

}  // namespace Velmora
