/*
 * Brings a progress record just read up to the format in use, or refuses it with a logged reason:
 * version 0 is converted, 1 passes untouched, and -1 or 2 is refused unchanged.
 */
#include "persistence/CrossStoryState.h"

#include "host/core/Log.h"

namespace Velmora {

bool CrossStoryState::UpdateToCurrentVersion() {
  if (version < OldestSupportedVersion) {
    Host::Log::ErrorFormat("CrossStoryState version {0} is not supported. Oldest supported version is {1}.", version,
                           OldestSupportedVersion);
    return false;
  }
  if (version == 0) {
    // Records from before the token rework start with three tokens.
    numFreeTokensRemaining = 3;
    // With the version now 1, a second call leaves the token count alone.
    version = 1;
    return true;
  }
  if (version == CurrentVersion) return true;
  Host::Log::ErrorFormat("CrossStoryState version {0} is too new. Current code version is {1}.", version,
                         CurrentVersion);
  return false;
}

}  // namespace Velmora
