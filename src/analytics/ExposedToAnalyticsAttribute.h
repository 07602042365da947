// Marks a value as one the analytics may report; nothing in the game carries or reads it yet.
#pragma once

namespace Velmora {

struct ExposedToAnalyticsAttribute {};

}  // namespace Velmora
