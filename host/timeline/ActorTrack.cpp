/*
 * Registers the actor-bound track; its behaviour is all inline in the header.
 */
#include "host/timeline/ActorTrack.h"

HOST_REGISTER_COMPONENT(Host::ActorTrack)
