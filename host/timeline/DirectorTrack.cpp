/*
 * Registers the track without an actor, which is complete in its header.
 */
#include "host/timeline/DirectorTrack.h"

#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Host::DirectorTrack)
