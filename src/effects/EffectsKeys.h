// Bus markers of the presentation layer: the back key. Empty types, used only as message keys.
#pragma once

namespace Velmora {

// Command<IRegisterBackHandler, IBackButtonHandler*>: add a handler to the back-key manager's list,
// which it keeps sorted by priority.
struct IRegisterBackHandler {};

// Command<IDeregisterBackHandler, IBackButtonHandler*>: remove a handler from the back-key manager.
struct IDeregisterBackHandler {};

}  // namespace Velmora
