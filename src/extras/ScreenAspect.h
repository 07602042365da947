// The screen shapes the extras screens lay themselves out for.
#pragma once

namespace Velmora::UI {

// Within 0.01 of 4:3 (1.3333334): the extras screen's second layout.
bool IsAspect4x3(float aspect);
// The main camera's aspect; the screen's without a camera.
float MainCameraAspect();

}  // namespace Velmora::UI
