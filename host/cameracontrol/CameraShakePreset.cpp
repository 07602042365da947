/*
 * Looks up a built-in shake by its exact, case-sensitive name; an unknown name gives nullopt,
 * which callers must check before reading values.
 */
#include "host/cameracontrol/CameraShakePreset.h"

namespace Host {

std::optional<CameraShakePreset> CameraShakePreset::Named(std::string_view name) {
  if (name == "Small") return CameraShakePreset{{0.05f, 0.05f}, 0.3f, 25};
  if (name == "Medium") return CameraShakePreset{{0.15f, 0.15f}, 0.5f, 20};
  if (name == "Large") return CameraShakePreset{{0.35f, 0.35f}, 0.8f, 15};
  if (name == "Refuse") return CameraShakePreset{{0.12f, 0}, 0.25f, 30};
  return std::nullopt;
}

}  // namespace Host
