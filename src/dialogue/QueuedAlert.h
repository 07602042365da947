// An alert waiting for the one before it to go: its text and how many seconds it stays up.
#pragma once

#include <string>

namespace Velmora::Dialogue {

struct QueuedAlert {
  std::string message;
  float duration = 0;
};

}  // namespace Velmora::Dialogue
