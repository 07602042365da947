/*
 * Registers the pooled piece holder as a component with the host.
 */
#include "board/grid/IsoPolyominoStack.h"

#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoPolyominoStack)
