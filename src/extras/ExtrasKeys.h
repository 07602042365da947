// Bus markers of the extras screen. Empty types, used only as message keys.
#pragma once

namespace Velmora::UI {

// Command<ISelectUnlockTab, UnlockType>: the extras screen shows that tab (UnlocksController, from
// its wake step until destroyed); the extras engine sends it at Init with its start record's tab.
struct ISelectUnlockTab {};

}  // namespace Velmora::UI
