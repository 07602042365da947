// Shrinks and centres a new window that would not fit the display's usable area.
#include "host/window/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>

namespace Host {

namespace {
// Window managers often tell a window its frame only once it is shown; until then, room for a title bar.
constexpr int AssumedTitleBar = 32;
}  // namespace

void WindowPlacement::Fit(int& width, int& height, int roomWidth, int roomHeight) {
  if (width <= 0 || height <= 0 || roomWidth <= 0 || roomHeight <= 0 || (width <= roomWidth && height <= roomHeight)) return;
  const double k = std::min(static_cast<double>(roomWidth) / width, static_cast<double>(roomHeight) / height);
  width = std::max(1, static_cast<int>(width * k));
  height = std::max(1, static_cast<int>(height * k));
}

void WindowPlacement::FitToDisplay(SDL_Window* window) {
  const int display = window ? SDL_GetWindowDisplayIndex(window) : -1;
  SDL_Rect usable{};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0) top = AssumedTitleBar;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const int roomWidth = usable.w - left - right, roomHeight = usable.h - top - bottom;
  const int wasWidth = width, wasHeight = height;
  Fit(width, height, roomWidth, roomHeight);
  if (width == wasWidth && height == wasHeight) return;
  SDL_SetWindowSize(window, width, height);
  SDL_SetWindowPosition(window, usable.x + left + (roomWidth - width) / 2, usable.y + top + (roomHeight - height) / 2);
}

}  // namespace Host
