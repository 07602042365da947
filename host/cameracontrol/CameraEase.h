// The easing curves a camera view-size change can follow.
#pragma once

namespace Host {

enum class CameraEase { Linear = 0, InOutQuad = 1 };

// t in [0, 1] to the eased fraction in [0, 1].
float EvaluateCameraEase(CameraEase ease, float t);

}  // namespace Host
