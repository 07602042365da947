// Bus markers raised by the dialogue UIs. Empty types, used only as message keys.
#pragma once

namespace Velmora::Dialogue {

// Broadcast<IContinueButtonClicked>: the player pressed a dialogue UI's Continue button.
struct IContinueButtonClicked {};

}  // namespace Velmora::Dialogue
