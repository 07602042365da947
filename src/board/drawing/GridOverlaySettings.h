// The grid overlay's colours per puzzle: with nothing selected, and for cells not beneath and
// beneath the selected piece. Colours are RGBA from 0 to 1. Authored as the puzzle asset's
// "overlaySettings" (colours as [r, g, b] or [r, g, b, a] arrays, like the configuration's).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "host/core/EnumNames.h"
#include "host/math/Color.h"

namespace Velmora::Logic::Iso {

namespace OverlayColors {
constexpr Host::Color Bytes(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }
}  // namespace OverlayColors

struct NoSelectionOverlaySettings {
  bool showGridLines = true;
  bool showTileHighlights = true;
  Host::Color legalOpenColor = OverlayColors::Bytes(149, 149, 149);
  Host::Color legalMovableColor = OverlayColors::Bytes(0, 255, 255);
  Host::Color illegalColor = OverlayColors::Bytes(0, 0, 0);
  float gridLineAlpha = 1;
  float tileHighlightAlpha = 0.5f;
};

struct SelectionOverlaySettings {
  bool showGridLines = true;
  bool showTileHighlights = true;
  Host::Color legalOpenColor;
  Host::Color legalStackableColor;
  Host::Color illegalColor;
  float gridLineAlpha = 1;
  float tileHighlightAlpha = 0.5f;
  float tileScale = 0;
};

struct GridOverlaySettings {
  NoSelectionOverlaySettings noSelection;
  SelectionOverlaySettings notBeneathActiveSelection{true, true, OverlayColors::Bytes(255, 255, 255),
                                                     OverlayColors::Bytes(255, 255, 0), OverlayColors::Bytes(0, 0, 0),
                                                     1, 0.5f, 0};
  SelectionOverlaySettings beneathActiveSelection{true, true, OverlayColors::Bytes(0, 255, 0),
                                                  OverlayColors::Bytes(255, 255, 0), OverlayColors::Bytes(255, 0, 0),
                                                  1, 1, 1.5f};
};

// Reads an "overlaySettings" block over the defaults already in `settings`. Lenient: a missing field
// keeps its value; a malformed one (wrong type, a colour that is not 3 or 4 numbers from 0 to 1) logs
// an error naming `source` and the field, and keeps its value. Never throws.
void ReadGridOverlaySettings(const nlohmann::json& j, const std::string& source, GridOverlaySettings& settings);

enum class OverlayTarget : int { ActiveObject = 0, PersistentTarget = 1 };
inline constexpr Host::EnumNames<OverlayTarget, 2> OverlayTargetNames{{{
    {OverlayTarget::ActiveObject, "ActiveObject"}, {OverlayTarget::PersistentTarget, "PersistentTarget"}}}};
constexpr const auto& EnumNamesOf(OverlayTarget) { return OverlayTargetNames; }
enum class NoSelectionCellType : int { LegalOpen = 0, LegalMovable = 1, Illegal = 2 };
enum class SelectionCellType : int { LegalOpen = 0, LegalStackable = 1, Illegal = 2 };

}  // namespace Velmora::Logic::Iso
