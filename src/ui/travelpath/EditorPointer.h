// The path editor's pointer: finger 0 (the mouse in the window) in world units through the main
// camera, and what its press this frame lands on.
#pragma once

#include <optional>

#include "host/math/Vector.h"
#include "host/input/Touch.h"

namespace Host {
class Component;
}

namespace Velmora::UI::EditorPointer {

// Finger 0 this frame, when it is down or just lifted and not over an interface element (the menu).
std::optional<Host::Touch> Primary();
// Its world position on the z = 0 plane.
Host::Vector3 WorldPosition(const Host::Touch& touch);
// Whether a 2D collider on the component's object holds that world point.
bool IsOver(const Host::Component& component, Host::Vector3 world);

}  // namespace Velmora::UI::EditorPointer
