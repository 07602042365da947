// The interface text layout measured with SDL_ttf and the game's DejaVu fonts.
#include "host/window/TrueTypeMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "host/core/Log.h"
#include "host/ui/FontMetrics.h"
#include "host/window/LibraryAllocations.h"
#include "host/window/SdlRenderer.h"

namespace Host {

namespace {

// The fonts by size and weight, opened on first use and closed with the measures.
struct Fonts {
  // Null is stored for a font that would not open, so a failed size and weight is tried only once.
  std::map<std::pair<int, bool>, TTF_Font*> open;
  bool ttf = false;

  // Fonts must be closed before TTF_Quit, which runs only when TTF_Init succeeded and so balances
  // it.
  ~Fonts() {
    VELMORA_LIBRARY_ALLOCATIONS;
    for (auto& [key, font] : open)
      if (font) TTF_CloseFont(font);
    if (ttf) TTF_Quit();
  }
  TTF_Font* Get(int size, bool bold) {
    VELMORA_LIBRARY_ALLOCATIONS;
    // Clamping comes before the key is made, so sizes 0 and 4 share one entry.
    size = std::clamp(size, 4, 256);
    const auto key = std::make_pair(size, bold);
    if (auto it = open.find(key); it != open.end()) return it->second;
    const std::string path = SdlRenderer::FontFolder() + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    open[key] = font;
    return font;
  }
};

std::shared_ptr<Fonts>& Current() {
  static std::shared_ptr<Fonts> fonts;
  return fonts;
}

}  // namespace

bool TrueTypeMetrics::Install() {
  VELMORA_LIBRARY_ALLOCATIONS;
  auto fonts = std::make_shared<Fonts>();
  fonts->ttf = TTF_Init() == 0;
  // Opening one font here shows early whether the fonts can be used; on failure the local owner
  // goes and its destructor cleans up.
  if (!fonts->ttf || !fonts->Get(14, false)) {
    Log::WarningFormat("The font's measures are not at hand ({0}); texts are laid out by an estimate.", TTF_GetError());
    return false;
  }
  Current() = fonts;
  // The callback holds the fonts weakly: once Current() lets go of them, lock() gives null and a
  // default LineSize is returned.
  FontMetrics::Install([weak = std::weak_ptr<Fonts>(fonts)](std::string_view text, int size, bool bold) {
    FontMetrics::LineSize out;
    auto fonts = weak.lock();
    TTF_Font* font = fonts ? fonts->Get(size, bold) : nullptr;
    if (!font) return out;
    VELMORA_LIBRARY_ALLOCATIONS;
    out.height = static_cast<float>(TTF_FontHeight(font));
    out.skip = static_cast<float>(TTF_FontLineSkip(font));
    int w = 0, h = 0;
    // Copied because a string_view need not end in a null, which TTF_SizeUTF8 needs; empty text
    // keeps the default width but still gets its height and skip.
    if (!text.empty() && TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) == 0) out.width = static_cast<float>(w);
    return out;
  });
  return true;
}

void TrueTypeMetrics::Uninstall() {
  FontMetrics::Install(nullptr);
  Current().reset();
}

}  // namespace Host
