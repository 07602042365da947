// The configuration views the screens read, and configurations named by resource path (a main menu
// item's, the chapter replay's), read once and kept for the run: the active configuration is a plain
// pointer that must outlive every engine.
#pragma once

#include <string>

namespace Velmora {
class GameConfig;
}

namespace Velmora::UI {

class PrequelGameConfig;

// The main configuration (Request<IMainGameConfig>); null without a game manager.
GameConfig* MainGameConfig();
const PrequelGameConfig* MainPrequelConfig();
// The PrequelGameConfig at `path`, kept for the run; the main configuration when `path` is empty, and
// (with one error naming `what` and the path) when the file is missing or cannot be read.
GameConfig* KeptGameConfig(const std::string& path, const char* what);

}  // namespace Velmora::UI
