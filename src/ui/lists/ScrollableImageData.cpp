/*
 * Resolves the icon path once, during construction, and keeps the result for later reads.
 */
#include "ui/lists/ScrollableImageData.h"

namespace Velmora::UI {

ScrollableImageData::ScrollableImageData(std::string_view iconPath, float cellHeight)
    : ScrollableData(cellHeight), iconSprite_(Host::UISprite::Load(iconPath)) {}

}  // namespace Velmora::UI
