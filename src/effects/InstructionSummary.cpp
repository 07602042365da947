/*
 * Registers a marker component that has no fields to describe.
 */
#include "effects/InstructionSummary.h"

#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::InstructionSummary)
