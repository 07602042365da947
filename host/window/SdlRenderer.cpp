#include "host/window/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/core/Log.h"
#include "host/window/LibraryAllocations.h"
#include "host/window/WindowPlacement.h"

namespace Host {

namespace {

// A rendered line (or wrapped block) of text: what the texture depends on. Looked up by a view of the
// command's own string, so a hit copies nothing.
struct TextKeyView {
  std::string_view text;
  int fontSize = 0;
  bool bold = false;
  Uint32 color = 0;  // RGBA bytes
  Uint32 wrap = 0;   // wrap width in pixels; 0: one line
  int align = 0;     // how wrapped lines sit in the box: TTF_WRAPPED_ALIGN_LEFT, _CENTER or _RIGHT
};
struct TextKey {
  std::string text;
  int fontSize = 0;
  bool bold = false;
  Uint32 color = 0;
  Uint32 wrap = 0;
  int align = 0;
  TextKeyView View() const { return {text, fontSize, bold, color, wrap, align}; }
};
struct TextKeyHash {
  using is_transparent = void;
  std::size_t operator()(const TextKeyView& k) const {
    std::size_t h = std::hash<std::string_view>()(k.text);
    for (const std::size_t part : {static_cast<std::size_t>(k.fontSize) * 2 + (k.bold ? 1 : 0),
                                   static_cast<std::size_t>(k.color), static_cast<std::size_t>(k.wrap) * 4 + static_cast<std::size_t>(k.align)})
      h ^= part + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
  }
  std::size_t operator()(const TextKey& k) const { return (*this)(k.View()); }
};
struct TextKeyEqual {
  using is_transparent = void;
  static TextKeyView ViewOf(const TextKeyView& k) { return k; }
  static TextKeyView ViewOf(const TextKey& k) { return k.View(); }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    const TextKeyView x = ViewOf(a), y = ViewOf(b);
    return x.fontSize == y.fontSize && x.bold == y.bold && x.color == y.color && x.wrap == y.wrap && x.align == y.align &&
           x.text == y.text;
  }
};
struct CachedText {
  SDL_Texture* texture = nullptr;  // null: the text renders to nothing (kept, so it is not tried again)
  int w = 0, h = 0;
  std::uint64_t lastUsed = 0;
};

}  // namespace

struct SdlRenderer::State {
  // Rendered texts kept across frames, so a steady frame creates and destroys no texture (destroying
  // one flushes SDL's render queue). Bounded; the least recently drawn goes first.
  static constexpr std::size_t TextCacheSize = 256;

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  bool ttf = false;
  bool fontMissingLogged = false;
  int width = 0, height = 0;
  bool presented = false;
  const DrawList* last = nullptr;  // the caller keeps it until the next Present
  std::vector<SDL_Vertex> vertices;
  std::vector<SDL_FRect> rows;  // the pixel rows of one-colour triangles, one colour at a time
  bool fillRows = false;        // software renderer: opaque one-colour triangles go as rows of rectangles
  std::unordered_map<TextKey, CachedText, TextKeyHash, TextKeyEqual> texts;
  std::uint64_t draws = 0;

  ~State() {
    VELMORA_LIBRARY_ALLOCATIONS;
    for (auto& [key, text] : texts)
      if (text.texture) SDL_DestroyTexture(text.texture);
    for (auto& [key, font] : fonts)
      if (font) TTF_CloseFont(font);
    if (ttf) TTF_Quit();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  TTF_Font* Font(int size, bool bold) {
    VELMORA_LIBRARY_ALLOCATIONS;
    if (!ttf) return nullptr;
    size = std::clamp(size, 4, 256);
    const auto key = std::make_pair(size, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::string path = FontFolder() + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font && !fontMissingLogged) {
      Log::ErrorFormat("Cannot open the font {0}: {1}; texts are not drawn", path, TTF_GetError());
      fontMissingLogged = true;
    }
    fonts[key] = font;
    return font;
  }

  // The texture of a text command, rendered on first use.
  const CachedText& Text(const DrawCommand& c, TTF_Font* font, SDL_Color color) {
    return Text(c.text, c, c.boxSize.x > 0 ? static_cast<Uint32>(c.boxSize.x) : 0, font, color);
  }
  const CachedText& Text(const std::string& string, const DrawCommand& c, Uint32 wrap, TTF_Font* font, SDL_Color color) {
    const Uint32 rgba = Uint32(color.r) << 24 | Uint32(color.g) << 16 | Uint32(color.b) << 8 | color.a;
    // Each line of a wrapped text sits in the box as the label's alignment says, not only the block.
    const int align = !wrap ? TTF_WRAPPED_ALIGN_LEFT
                      : c.anchorX < 0.25f ? TTF_WRAPPED_ALIGN_LEFT
                      : c.anchorX > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER;
    const TextKeyView key{string, c.fontSize, c.bold, rgba, wrap, align};
    if (auto found = texts.find(key); found != texts.end()) {
      found->second.lastUsed = draws;
      return found->second;
    }
    if (texts.size() >= TextCacheSize) EvictOldestText();
    CachedText entry;
    entry.lastUsed = draws;
    TTF_SetFontWrappedAlign(font, align);
    SDL_Surface* surface = wrap ? TTF_RenderUTF8_Blended_Wrapped(font, string.c_str(), color, wrap)
                                : TTF_RenderUTF8_Blended(font, string.c_str(), color);
    if (surface) {
      entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
      entry.w = surface->w;
      entry.h = surface->h;
      if (entry.texture) {
        // Glyphs are drawn texel for texel (see TextDestination); never blend neighbouring texels.
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeNearest);
        SDL_SetTextureAlphaMod(entry.texture, color.a);
      }
      SDL_FreeSurface(surface);
    }
    return texts.emplace(TextKey{string, c.fontSize, c.bold, rgba, wrap, align}, entry).first->second;
  }

  void EvictOldestText() {
    auto oldest = texts.begin();
    for (auto it = texts.begin(); it != texts.end(); ++it)
      if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    if (oldest == texts.end()) return;
    if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
    texts.erase(oldest);
  }
};

SdlRenderer::SdlRenderer() : state_(std::make_unique<State>()) {}
SdlRenderer::~SdlRenderer() = default;

std::string SdlRenderer::FontFolder() {
  const char* folder = std::getenv("VELMORA_FONT_DIR");
  return folder && *folder ? folder : "/usr/share/fonts/truetype/dejavu";
}

std::unique_ptr<SdlRenderer> SdlRenderer::Open(const WindowOptions& options) {
  VELMORA_LIBRARY_ALLOCATIONS;
  if (options.offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The driver's own framebuffer: by default SDL would copy every finished frame into a GL texture
    // (Mesa's software GL without a display), which costs more than drawing the frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::ErrorFormat("Cannot start SDL video: {0}", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlRenderer> self(new SdlRenderer());
  State& s = *self->state_;
  const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
  if (!s.window) {
    Log::ErrorFormat("Cannot open the window: {0}", SDL_GetError());
    return nullptr;
  }
  if (!options.offscreen && options.fitToDisplay) WindowPlacement::FitToDisplay(s.window);
  s.renderer = SDL_CreateRenderer(s.window, -1, options.offscreen ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC);
  if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (!s.renderer) {
    Log::ErrorFormat("Cannot create a renderer: {0}", SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  s.fillRows = SDL_GetRendererInfo(s.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  s.ttf = TTF_Init() == 0;
  if (!s.ttf) Log::ErrorFormat("Cannot start SDL_ttf: {0}; texts are not drawn", TTF_GetError());
  self->UpdateSize();
  return self;
}

int SdlRenderer::width() const { return state_->width; }
int SdlRenderer::height() const { return state_->height; }

bool SdlRenderer::UpdateSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(state_->renderer, &w, &h);
  const bool changed = w != state_->width || h != state_->height;
  state_->width = w;
  state_->height = h;
  return changed;
}

unsigned SdlRenderer::WindowId() const { return SDL_GetWindowID(state_->window); }

void SdlRenderer::RequestSize(int width, int height) { SDL_SetWindowSize(state_->window, width, height); }

bool SdlRenderer::MeasureText(const std::string& text, int fontSize, int& w, int& h) {
  TTF_Font* font = state_->Font(fontSize, false);
  return font && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0;
}

namespace {

SDL_Color ToSdl(Color c) {
  const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool operator==(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// One side of a triangle, always taken from its upper end (the lower y; the lower x on a level side),
// so the two triangles sharing a side find the same x on every row.
struct Side {
  float x0, y0, slope;
  Side(SDL_FPoint a, SDL_FPoint b) {
    if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
    x0 = a.x;
    y0 = a.y;
    slope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.f;
  }
  float At(float y) const { return x0 + (y - y0) * slope; }
};

// A pixel index from a screen coordinate: the first pixel whose centre lies at or past it.
int FirstCentreAtOrPast(float v, int limit) {
  return static_cast<int>(std::ceil(std::clamp(v - 0.5f, 0.f, static_cast<float>(limit))));
}

// The pixels of an opaque one-colour triangle as rows of rectangles, cut to the screen. A pixel is inside when
// its centre is; centres on a left or top side are inside, on a right or bottom side outside, so
// triangles sharing a side neither overlap nor leave a gap. SDL's software triangle filler tests every
// pixel of the triangle's bounding box (at least twice its area); rows of rectangles are plain fills.
void TriangleRows(SDL_FPoint p0, SDL_FPoint p1, SDL_FPoint p2, int width, int height, std::vector<SDL_FRect>& rows) {
  // SDL's own filler drops the fraction of each corner (whole pixels); so do we, for the same picture.
  for (SDL_FPoint* p : {&p0, &p1, &p2}) {
    if (!std::isfinite(p->x) || !std::isfinite(p->y)) return;
    p->x = std::trunc(p->x);
    p->y = std::trunc(p->y);
  }
  if (p1.y < p0.y) std::swap(p0, p1);
  if (p2.y < p1.y) std::swap(p1, p2);
  if (p1.y < p0.y) std::swap(p0, p1);
  if (!(p2.y > p0.y)) return;
  const Side longSide(p0, p2), upper(p0, p1), lower(p1, p2);
  const int first = FirstCentreAtOrPast(p0.y, height), end = FirstCentreAtOrPast(p2.y, height);
  for (int row = first; row < end; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    float a = longSide.At(y);
    float b = y < p1.y ? upper.At(y) : lower.At(y);
    if (b < a) std::swap(a, b);
    const int left = FirstCentreAtOrPast(a, width), right = FirstCentreAtOrPast(b, width);
    if (right > left)
      rows.push_back({static_cast<float>(left), static_cast<float>(row), static_cast<float>(right - left), 1.f});
  }
}

}  // namespace

Rect SdlRenderer::TextDestination(Vector2 position, float anchorX, float anchorY, int w, int h, float screenHeight) {
  // Whole pixels: a texture placed between pixels is sampled unevenly by the accelerated renderers
  // (a row of texels drawn twice, the next one skipped: the bar of an "A" went missing and "Ant" read
  // "Λnt" under Mesa). The software renderer cuts to whole pixels itself, the same way.
  const float x = std::floor(position.x - anchorX * static_cast<float>(w));
  const float top = std::floor(screenHeight - (position.y + (1.f - anchorY) * static_cast<float>(h)));
  return {x, top, static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Present(const DrawList& commands) {
  Draw(commands);
  SDL_RenderPresent(state_->renderer);
  state_->last = &commands;
  state_->presented = true;
}

void SdlRenderer::Draw(const DrawList& commands) {
  VELMORA_LIBRARY_ALLOCATIONS;
  State& s = *state_;
  SDL_SetRenderDrawColor(s.renderer, 38, 36, 46, 255);
  SDL_RenderClear(s.renderer);
  ++s.draws;
  std::vector<SDL_Vertex>& vertices = s.vertices;
  std::vector<SDL_FRect>& rows = s.rows;
  rows.clear();
  const float h = static_cast<float>(s.height);
  bool clipping = false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_SetRenderDrawBlendMode(s.renderer, blend);
  SDL_Color fill{38, 36, 46, 255};
  // Opaque colours are copied rather than blended: the same pixels, without the per-pixel blend.
  const auto useBlend = [&](bool opaque) {
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (mode != blend) SDL_SetRenderDrawBlendMode(s.renderer, blend = mode);
  };
  // Rows of one colour wait until something else is drawn, so runs of same-coloured triangles (a
  // board's tiles) go to SDL in one call. The blend mode stays "none" while rows wait.
  const auto flushRows = [&] {
    if (rows.empty()) return;
    SDL_RenderFillRectsF(s.renderer, rows.data(), static_cast<int>(rows.size()));
    rows.clear();
  };
  for (const DrawCommand& c : commands) {
    if (c.clipped) {
      flushRows();
      // Screen space is y-up; SDL's rectangles are y-down from the top.
      const SDL_Rect clip{static_cast<int>(std::floor(c.clipMin.x)), static_cast<int>(std::floor(h - c.clipMin.y - c.clipSize.y)),
                          static_cast<int>(std::ceil(c.clipSize.x)), static_cast<int>(std::ceil(c.clipSize.y))};
      SDL_RenderSetClipRect(s.renderer, &clip);
      clipping = true;
    } else if (clipping) {
      flushRows();
      SDL_RenderSetClipRect(s.renderer, nullptr);
      clipping = false;
    }
    if (c.kind == DrawCommand::Kind::Triangles) {
      vertices.clear();
      bool opaque = true, flat = true;
      for (const DrawVertex& v : c.vertices) {
        vertices.push_back({{v.position.x, h - v.position.y}, ToSdl(v.color), {0, 0}});
        opaque = opaque && vertices.back().color.a == 255;
        const std::size_t corner = (vertices.size() - 1) % 3;
        flat = flat && (corner == 0 || vertices.back().color == vertices[vertices.size() - 1 - corner].color);
      }
      const std::size_t count = vertices.size() / 3 * 3;
      if (count == 0) continue;
      if (!flat || !opaque || !s.fillRows) {
        // Colours that vary across a triangle, see-through ones (SDL blends each triangle through a
        // surface of its own; its rounding is the picture's) or a renderer with its own triangle filler.
        flushRows();
        useBlend(opaque);
        SDL_RenderGeometry(s.renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        continue;
      }
      useBlend(true);
      for (std::size_t t = 0; t < count; t += 3) {
        const SDL_Color color = vertices[t].color;
        if (!(color == fill)) {
          flushRows();
          SDL_SetRenderDrawColor(s.renderer, color.r, color.g, color.b, color.a);
          fill = color;
        }
        TriangleRows(vertices[t].position, vertices[t + 1].position, vertices[t + 2].position, s.width, s.height, rows);
      }
      continue;
    }
    flushRows();
    TTF_Font* font = s.Font(c.fontSize, c.bold);
    if (!font) continue;
    if (!c.lines.empty()) {
      for (const DrawCommand::Line& line : c.lines) {
        if (line.text.empty()) continue;
        const CachedText& text = s.Text(line.text, c, 0, font, ToSdl(c.color));
        if (!text.texture) continue;
        const Rect place = TextDestination(line.position, c.anchorX, 1, text.w, text.h, h);
        const SDL_FRect dst{place.x, place.y, place.width, place.height};
        SDL_RenderCopyF(s.renderer, text.texture, nullptr, &dst);
      }
      continue;
    }
    const CachedText& text = s.Text(c, font, ToSdl(c.color));
    if (!text.texture) continue;
    const Rect place = TextDestination(c.position, c.anchorX, c.anchorY, text.w, text.h, h);
    const SDL_FRect dst{place.x, place.y, place.width, place.height};
    SDL_RenderCopyF(s.renderer, text.texture, nullptr, &dst);
  }
  flushRows();
  if (clipping) SDL_RenderSetClipRect(s.renderer, nullptr);
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  State& s = *state_;
  if (!s.presented || !s.last) {
    Log::WarningFormat("No frame drawn yet for the screenshot {0}", path);
    return false;
  }
  VELMORA_LIBRARY_ALLOCATIONS;
  // What a window shows after a present is not readable everywhere: draw the frame again unpresented.
  Draw(*s.last);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool ok = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) == 0 &&
            IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::ErrorFormat("Cannot save the screenshot {0}: {1}", path, SDL_GetError());
  else Log::InfoFormat("Screenshot saved: {0}", path);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace Host
