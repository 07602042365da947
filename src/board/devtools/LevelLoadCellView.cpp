/*
 * Registers the developer level list's row type with the component registry.
 */
#include "board/devtools/LevelLoadCellView.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::LevelLoadCellView)
