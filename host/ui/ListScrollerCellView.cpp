/*
 * Registers the cell view base class with the component registry.
 */
#include "host/ui/ListScrollerCellView.h"

#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Host::ListScrollerCellView)
