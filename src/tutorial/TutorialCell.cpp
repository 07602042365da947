/*
 * Registers the tutorial cell component with the host, its one described field being visualHeight.
 */
#include "tutorial/TutorialCell.h"

HOST_REGISTER_COMPONENT(Velmora::Tutorial::TutorialCell)
