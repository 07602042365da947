// Registration of the box collider for scenes.
#include "host/physics/BoxCollider2D.h"

HOST_REGISTER_COMPONENT(Host::BoxCollider2D)
