// The object kept for the run.
#include "host/loop/KeepAcrossLoads.h"

#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

void KeepAcrossLoads::Awake() { gameObject()->world().DontDestroyOnLoad(gameObject()); }

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::KeepAcrossLoads)
