// Bus markers of the framework: configuration and the routine and thread host. Empty types, used only
// as the first type of a message's key.
#pragma once

namespace Velmora {

// Command<ISetActiveGameConfig, GameConfig*>: make the given configuration the active one (game manager).
struct ISetActiveGameConfig {};

// Request<IActiveGameConfig, GameConfig*>: the active configuration (game manager).
struct IActiveGameConfig {};

// Request<IMainGameConfig, GameConfig*>: the main configuration the game started with (game manager).
struct IMainGameConfig {};

// Request<IStartCoroutine, routine, routine handle>: run a routine on the async host for a plain object.
struct IStartCoroutine {};

// Command<IStopCoroutine, routine handle>: stop a routine the async host runs.
struct IStopCoroutine {};

// Request<IStartOperation, routine, action, IOperation>: start a pooled operation on the async host.
struct IStartOperation {};

// Request<IStartThread, routine[, action], task>: step a routine on a background task.
struct IStartThread {};

}  // namespace Velmora
