#include "host/window/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/core/Log.h"
#include "host/window/DirtyRegion.h"
#include "host/window/LibraryAllocations.h"
#include "host/window/WindowPlacement.h"
#include "host/window/TriangleCover.h"

namespace Host {

namespace {

using namespace TriangleCover;

// What a frame is drawn over.
constexpr SDL_Color Background{38, 36, 46, 255};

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
  std::vector<SDL_FRect> rows;  // the pixel rows of one-colour triangles, one colour at a time
  bool fillRows = false;        // software renderer: opaque one-colour triangles go as rows of rectangles
  std::unordered_map<TextKey, CachedText, TextKeyHash, TextKeyEqual> texts;
  std::uint64_t draws = 0;

  // The software renderer keeps the last frame (`frame`) and draws again only where it changed; the
  // unchanged bottom of the list under a change that recurs each frame is kept drawn in `base`.
  bool keepFrames = false;
  SDL_Texture* frame = nullptr;
  SDL_Texture* base = nullptr;
  int targetWidth = 0, targetHeight = 0;
  bool frameValid = false, baseValid = false;
  std::size_t baseCount = 0;  // the commands drawn in `base`
  DrawList previous;          // last frame's commands (the first previousCount), in storage kept
  std::size_t previousCount = 0, previousSame = 0;
  bool previousDirty = false;
  std::vector<DirtyRegion::Box> bounds, previousBounds;  // where each command may put pixels
  DirtyRegion dirty;

  // This frame's commands made ready once, however many boxes they are drawn in.
  struct Prepared {
    std::size_t first = 0, count = 0;  // its whole triangles' vertices in `sdl`
    bool opaque = true, flat = true;
  };
  std::vector<Prepared> prepared;
  std::vector<SDL_Vertex> sdl;                  // every command's vertices, SDL's coordinates
  std::vector<DirtyRegion::Box> triangleBoxes;  // one per triangle of `sdl`

  ~State() {
    VELMORA_LIBRARY_ALLOCATIONS;
    for (SDL_Texture* t : {frame, base})
      if (t) SDL_DestroyTexture(t);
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

  // The whole list into the current target.
  void DrawAll(const DrawList& commands);
  // Commands [begin, end) into the current target; with a region, only there (the others skipped,
  // every one clipped to it; `bounds` must hold this list's boxes).
  void DrawCommands(const DrawList& commands, std::size_t begin, std::size_t end, const DirtyRegion::Box* region);
  DirtyRegion::Box ClipBox(const DrawCommand& c) const;
  // The list made ready for SDL: its vertices, every triangle's box and every command's bounds.
  void Prepare(const DrawList& commands);
  // Where a command that changed has its pixels now and had them (either may be none), into the
  // dirty region; the boxes are the commands' bounds.
  void AddChanged(const DrawCommand* now, const DirtyRegion::Box& nowBox, const DrawCommand* was, const DirtyRegion::Box& wasBox);
  bool PrepareTargets();
  // Draws the list where it differs from the last one and shows it; false when frames cannot be
  // kept (nothing was drawn).
  bool PresentReusing(const DrawList& commands);
  void flushRows() {
    if (rows.empty()) return;
    SDL_RenderFillRectsF(renderer, rows.data(), static_cast<int>(rows.size()));
    rows.clear();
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
  s.keepFrames = s.fillRows && options.keepFrames;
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

// A command's triangle `t` (its first vertex) in SDL's coordinates, positions only.
void CornersOf(const DrawCommand& c, std::size_t t, float screenHeight, SDL_Vertex* out) {
  for (int k = 0; k < 3; ++k) out[k].position = {c.vertices[t + k].position.x, screenHeight - c.vertices[t + k].position.y};
}

// Whether a command that changed put the same pixels where its old and new triangles both lie: the
// same triangles in the same colours (each of one colour), drawn the same way (none may be half of
// a rectangle SDL would fill in its own way, unless it is opaque), under the same clip.
bool SameCoverDrawsSame(const DrawCommand& was, const DrawCommand& now, float screenHeight) {
  if (was.kind != DrawCommand::Kind::Triangles || now.kind != DrawCommand::Kind::Triangles) return false;
  if (was.vertices.size() != now.vertices.size() || was.vertices.size() < 3) return false;
  if (was.clipped != now.clipped || (was.clipped && !(was.clipMin == now.clipMin && was.clipSize == now.clipSize))) return false;
  const auto bits = [](const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof(Color)) == 0; };
  SDL_Vertex corners[3];
  for (std::size_t t = 0; t + 2 < now.vertices.size(); t += 3) {
    const Color c = now.vertices[t].color;
    for (std::size_t k = 0; k < 3; ++k)
      if (!bits(now.vertices[t + k].color, c) || !bits(was.vertices[t + k].color, c)) return false;
    if (ToSdl(c).a == 255) continue;
    for (const DrawCommand* d : {&was, &now}) {
      CornersOf(*d, t, screenHeight, corners);
      if (MayHalveRectangle(corners)) return false;
    }
  }
  return true;
}

// Boxes on their way into the dirty region, neighbours that are worth it joined first (a streak's two
// triangles, where it was and where it is now), so the region is handed a few boxes, not every
// triangle's.
struct Gather {
  DirtyRegion& region;
  DirtyRegion::Box pending;
  void Add(const DirtyRegion::Box& box) {
    if (box.IsEmpty()) return;
    if (pending.IsEmpty()) pending = box;
    else if (DirtyRegion::WorthMerging(pending, box)) pending = pending.Union(box);
    else {
      region.Add(pending);
      pending = box;
    }
  }
  void Flush() {
    region.Add(pending);
    pending = {};
  }
};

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
  State& s = *state_;
  if (!s.keepFrames || !s.PresentReusing(commands)) s.DrawAll(commands);
  SDL_RenderPresent(s.renderer);
  s.last = &commands;
  s.presented = true;
}

void SdlRenderer::State::DrawAll(const DrawList& commands) {
  VELMORA_LIBRARY_ALLOCATIONS;
  Prepare(commands);
  SDL_SetRenderDrawColor(renderer, Background.r, Background.g, Background.b, Background.a);
  SDL_RenderClear(renderer);
  DrawCommands(commands, 0, commands.size(), nullptr);
}

void SdlRenderer::State::DrawCommands(const DrawList& commands, std::size_t begin, std::size_t end, const DirtyRegion::Box* region) {
  VELMORA_LIBRARY_ALLOCATIONS;
  ++draws;
  rows.clear();
  const float h = static_cast<float>(height);
  // The clip set now (SDL's rectangle), or none; every change first flushes the rows that wait.
  bool clipping = false;
  SDL_Rect clip{};
  const auto setClip = [&](const SDL_Rect* want) {
    if (!want && !clipping) return;
    if (want && clipping && SDL_RectEquals(want, &clip)) return;
    flushRows();
    SDL_RenderSetClipRect(renderer, want);
    clipping = want != nullptr;
    if (want) clip = *want;
  };
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_SetRenderDrawBlendMode(renderer, blend);
  SDL_Color fill = Background;
  SDL_SetRenderDrawColor(renderer, fill.r, fill.g, fill.b, fill.a);
  // Opaque colours are copied rather than blended: the same pixels, without the per-pixel blend.
  const auto useBlend = [&](bool opaque) {
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (mode != blend) SDL_SetRenderDrawBlendMode(renderer, blend = mode);
  };
  // The clip a command is drawn with: none when it may draw anywhere on the screen.
  SDL_Rect wanted{};
  const DirtyRegion::Box screen{0, 0, width, height};
  const auto clipFor = [&](const DirtyRegion::Box& cut) -> const SDL_Rect* {
    if (cut == screen) return nullptr;
    wanted = {cut.x0, cut.y0, cut.x1 - cut.x0, cut.y1 - cut.y0};
    return &wanted;
  };
  for (std::size_t i = begin; i < end; ++i) {
    const DrawCommand& c = commands[i];
    // Screen space is y-up; SDL's rectangles are y-down from the top.
    DirtyRegion::Box cut = region ? *region : DirtyRegion::Box{0, 0, width, height};
    if (c.clipped) cut = cut.Intersection(ClipBox(c));
    if (region && !cut.Overlaps(bounds[i])) continue;
    if (cut.IsEmpty()) continue;
    setClip(clipFor(cut));
    if (c.kind == DrawCommand::Kind::Triangles) {
      const Prepared& p = prepared[i];
      if (p.count == 0) continue;
      const SDL_Vertex* corners = sdl.data() + p.first;
      const DirtyRegion::Box* boxes = triangleBoxes.data() + p.first / 3;
      // Within a region, the triangles that cannot reach it are left out.
      const auto reaches = [&](std::size_t t) { return !region || cut.Overlaps(boxes[t / 3]); };
      if (!p.flat || !p.opaque || !fillRows) {
        // Colours that vary across a triangle, see-through ones (SDL blends each triangle through a
        // surface of its own; its rounding is the picture's) or a renderer with its own triangle filler.
        // SDL takes two neighbouring triangles that make a rectangle for one rectangle, which blends
        // with other rounding: the triangles left in go in runs of neighbours, each run a call of its
        // own, so no two triangles meet in a call that did not meet in the whole list. (The halves of
        // a rectangle share their box: they are left in or out together.)
        //
        // SDL blends a triangle through a surface as large as its box (within the clip): a large
        // triangle that cannot be half of a rectangle goes on its own, clipped band by band to
        // where it lies, so the pixels it does not cover cost nothing.
        flushRows();
        useBlend(p.opaque);
        const auto banded = [&](std::size_t t) {
          return cut.Intersection(boxes[t / 3]).Area() > LargeTriangle && !MayHalveRectangle(corners + t);
        };
        for (std::size_t run = 0; run < p.count;) {
          while (run < p.count && !reaches(run)) run += 3;
          if (run < p.count && banded(run)) {
            TriangleBoxes(corners + run, cut, [&](const DirtyRegion::Box& band) {
              const SDL_Rect want{band.x0, band.y0, band.x1 - band.x0, band.y1 - band.y0};
              setClip(&want);
              SDL_RenderGeometry(renderer, nullptr, corners + run, 3, nullptr, 0);
            });
            run += 3;
            continue;
          }
          std::size_t stop = run;
          while (stop < p.count && reaches(stop) && !banded(stop)) stop += 3;
          if (stop > run) {
            setClip(clipFor(cut));
            SDL_RenderGeometry(renderer, nullptr, corners + run, static_cast<int>(stop - run), nullptr, 0);
          }
          run = stop;
        }
        continue;
      }
      useBlend(true);
      for (std::size_t t = 0; t < p.count; t += 3) {
        if (!reaches(t)) continue;
        const SDL_Color color = corners[t].color;
        if (!(color == fill)) {
          flushRows();
          SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
          fill = color;
        }
        TriangleRows(corners[t].position, corners[t + 1].position, corners[t + 2].position, width, height, rows, cut.y0, cut.y1);
      }
      continue;
    }
    flushRows();
    TTF_Font* font = Font(c.fontSize, c.bold);
    if (!font) continue;
    if (!c.lines.empty()) {
      for (const DrawCommand::Line& line : c.lines) {
        if (line.text.empty()) continue;
        const CachedText& text = Text(line.text, c, 0, font, ToSdl(c.color));
        if (!text.texture) continue;
        const Rect place = TextDestination(line.position, c.anchorX, 1, text.w, text.h, h);
        const SDL_FRect dst{place.x, place.y, place.width, place.height};
        SDL_RenderCopyF(renderer, text.texture, nullptr, &dst);
      }
      continue;
    }
    const CachedText& text = Text(c, font, ToSdl(c.color));
    if (!text.texture) continue;
    const Rect place = TextDestination(c.position, c.anchorX, c.anchorY, text.w, text.h, h);
    const SDL_FRect dst{place.x, place.y, place.width, place.height};
    SDL_RenderCopyF(renderer, text.texture, nullptr, &dst);
  }
  flushRows();
  setClip(nullptr);
}

DirtyRegion::Box SdlRenderer::State::ClipBox(const DrawCommand& c) const {
  const float h = static_cast<float>(height);
  const int x = static_cast<int>(std::floor(c.clipMin.x)), y = static_cast<int>(std::floor(h - c.clipMin.y - c.clipSize.y));
  return {x, y, x + static_cast<int>(std::ceil(c.clipSize.x)), y + static_cast<int>(std::ceil(c.clipSize.y))};
}

void SdlRenderer::State::Prepare(const DrawList& commands) {
  const DirtyRegion::Box screen{0, 0, width, height};
  const float h = static_cast<float>(height);
  bounds.resize(commands.size());
  prepared.resize(commands.size());
  sdl.clear();
  triangleBoxes.clear();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    Prepared& p = prepared[i];
    p = Prepared{sdl.size(), 0, true, true};
    DirtyRegion::Box box;
    if (c.kind == DrawCommand::Kind::Triangles) {
      p.count = c.vertices.size() / 3 * 3;
      for (std::size_t k = 0; k < p.count; ++k) {
        const DrawVertex& v = c.vertices[k];
        sdl.push_back({{v.position.x, h - v.position.y}, ToSdl(v.color), {0, 0}});
        const SDL_Color colour = sdl.back().color;
        p.opaque = p.opaque && colour.a == 255;
        p.flat = p.flat && (k % 3 == 0 || colour == sdl[sdl.size() - 1 - k % 3].color);
        if (k % 3 == 2) {
          triangleBoxes.push_back(TriangleBox(&sdl[sdl.size() - 3]));
          box = box.Union(triangleBoxes.back());
        }
      }
      box = screen.Intersection(box);
    } else if (TTF_Font* font = Font(c.fontSize, c.bold)) {
      const auto cover = [&](const CachedText& text, Vector2 position, float anchorY) {
        if (!text.texture) return;
        const Rect place = TextDestination(position, c.anchorX, anchorY, text.w, text.h, h);
        box = box.Union(screen.Intersection({static_cast<int>(place.x), static_cast<int>(place.y),
                                             static_cast<int>(place.x + place.width), static_cast<int>(place.y + place.height)}));
      };
      // A laid-out label puts its pixels where its lines go, each drawn on its own.
      if (!c.lines.empty()) {
        for (const DrawCommand::Line& line : c.lines)
          if (!line.text.empty()) cover(Text(line.text, c, 0, font, ToSdl(c.color)), line.position, 1);
      } else {
        cover(Text(c, font, ToSdl(c.color)), c.position, c.anchorY);
      }
    }
    if (c.clipped) box = box.Intersection(ClipBox(c));
    bounds[i] = box;
  }
}

void SdlRenderer::State::AddChanged(const DrawCommand* now, const DirtyRegion::Box& nowBox, const DrawCommand* was,
                                    const DirtyRegion::Box& wasBox) {
  // Triangle by triangle: the streaks of a rain all over the screen are many small boxes, not one
  // box over everything, and a long turning ray is its bands (TriangleBoxes). Where the command
  // keeps its triangles, each triangle's old place goes with its new one.
  Gather gather{dirty, {}};
  const float h = static_cast<float>(height);
  const auto triangles = [](const DrawCommand* c) {
    return c && c->kind == DrawCommand::Kind::Triangles && c->vertices.size() >= 6 ? c->vertices.size() / 3 * 3 : 0;
  };
  const std::size_t nowCount = triangles(now), wasCount = triangles(was);
  if (now && nowCount == 0) gather.Add(nowBox);
  if (was && wasCount == 0) gather.Add(wasBox);
  SDL_Vertex corners[3];
  if (now && was && SameCoverDrawsSame(*was, *now, h)) {
    // Where both cover a pixel it is blended the same: only the edges that moved change.
    SDL_Vertex before[3];
    const DirtyRegion::Box within = nowBox.Union(wasBox);
    for (std::size_t t = 0; t < nowCount; t += 3) {
      CornersOf(*now, t, h, corners);
      CornersOf(*was, t, h, before);
      const DirtyRegion::Box a = within.Intersection(TriangleBox(before)), b = within.Intersection(TriangleBox(corners));
      // A small triangle's two boxes are as cheap to draw again as its moved edges.
      if (a.Area() <= LargeTriangle && b.Area() <= LargeTriangle) {
        gather.Add(a);
        gather.Add(b);
        continue;
      }
      CoverChange(before, corners, within, [&](const DirtyRegion::Box& box) { gather.Add(box); });
    }
    gather.Flush();
    return;
  }
  for (std::size_t t = 0; t < std::max(nowCount, wasCount); t += 3) {
    if (t < nowCount) {
      CornersOf(*now, t, h, corners);
      TriangleBoxes(corners, nowBox, [&](const DirtyRegion::Box& b) { gather.Add(b); });
    }
    if (t < wasCount) {
      CornersOf(*was, t, h, corners);
      TriangleBoxes(corners, wasBox, [&](const DirtyRegion::Box& b) { gather.Add(b); });
    }
  }
  gather.Flush();
}

bool SdlRenderer::State::PrepareTargets() {
  if (frame && targetWidth == width && targetHeight == height) return true;
  VELMORA_LIBRARY_ALLOCATIONS;
  for (SDL_Texture* t : {frame, base})
    if (t) SDL_DestroyTexture(t);
  frame = base = nullptr;
  frameValid = baseValid = false;
  previousCount = 0;
  targetWidth = width;
  targetHeight = height;
  if (width <= 0 || height <= 0) return false;
  // The window's own format, so drawing into them blends exactly as drawing into the window would.
  Uint32 format = SDL_GetWindowPixelFormat(window);
  if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_RGB888;
  frame = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  base = frame ? SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height) : nullptr;
  if (!frame || !base) {
    Log::WarningFormat("Cannot keep frames between draws ({0}); every frame is drawn whole", SDL_GetError());
    for (SDL_Texture* t : {frame, base})
      if (t) SDL_DestroyTexture(t);
    frame = base = nullptr;
    return false;
  }
  SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
  return true;
}

bool SdlRenderer::State::PresentReusing(const DrawList& commands) {
  if (!PrepareTargets()) return false;
  VELMORA_LIBRARY_ALLOCATIONS;
  const std::size_t count = commands.size();
  Prepare(commands);
  // The bottom commands that are as they were last frame, and the places whose pixels changed: where
  // a command changed, both where it was and where it is now.
  std::size_t same = 0;
  while (same < count && same < previousCount && DrawsSame(commands[same], previous[same])) ++same;
  dirty.Clear();
  if (!frameValid) {
    dirty.Add({0, 0, width, height});
  } else {
    for (std::size_t i = same; i < std::max(count, previousCount); ++i) {
      if (i < count && i < previousCount && DrawsSame(commands[i], previous[i])) continue;
      AddChanged(i < count ? &commands[i] : nullptr, i < count ? bounds[i] : DirtyRegion::Box{},
                 i < previousCount ? &previous[i] : nullptr, i < previousCount ? previousBounds[i] : DirtyRegion::Box{});
    }
  }
  // The base: the bottom commands drawn once and kept, for changes that come back frame after frame
  // above an unchanged bottom (the win screen's turning rays over its dimmed board, rain over a
  // darkened one). Only what stayed the same may be in it.
  if (baseValid && baseCount > same) baseValid = false;
  const bool recurring = !dirty.IsEmpty() && previousDirty && previousSame >= same;
  if (recurring && same > 0 && (!baseValid || baseCount < same)) {
    SDL_SetRenderTarget(renderer, base);
    if (!baseValid) {
      SDL_SetRenderDrawColor(renderer, Background.r, Background.g, Background.b, Background.a);
      SDL_RenderClear(renderer);
      baseCount = 0;
    }
    DrawCommands(commands, baseCount, same, nullptr);
    baseCount = same;
    baseValid = true;
  }
  SDL_SetRenderTarget(renderer, frame);
  for (const DirtyRegion::Box& box : dirty.boxes()) {
    const SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_RenderSetClipRect(renderer, &rect);
    if (baseValid) {
      SDL_RenderCopy(renderer, base, &rect, &rect);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, Background.r, Background.g, Background.b, Background.a);
      SDL_RenderFillRect(renderer, &rect);
    }
    DrawCommands(commands, baseValid ? baseCount : 0, count, &box);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, frame, nullptr, nullptr);
  // Kept for the next frame, in storage that stays: copying into the same commands reuses theirs.
  if (previous.size() < count) previous.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    DrawCommand& keep = previous[i];
    const DrawCommand& c = commands[i];
    keep.kind = c.kind;
    keep.vertices.assign(c.vertices.begin(), c.vertices.end());
    keep.text.assign(c.text);
    keep.lines.assign(c.lines.begin(), c.lines.end());
    keep.fontSize = c.fontSize;
    keep.color = c.color;
    keep.position = c.position;
    keep.anchorX = c.anchorX;
    keep.anchorY = c.anchorY;
    keep.bold = c.bold;
    keep.boxMin = c.boxMin;
    keep.boxSize = c.boxSize;
    keep.clipped = c.clipped;
    keep.clipMin = c.clipMin;
    keep.clipSize = c.clipSize;
  }
  previousCount = count;
  previousBounds.assign(bounds.begin(), bounds.end());
  previousSame = same;
  previousDirty = !dirty.IsEmpty();
  frameValid = true;
  return true;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  State& s = *state_;
  if (!s.presented || !s.last) {
    Log::WarningFormat("No frame drawn yet for the screenshot {0}", path);
    return false;
  }
  VELMORA_LIBRARY_ALLOCATIONS;
  // The kept frame is what was shown; otherwise (what a window shows after a present is not
  // readable everywhere) the frame is drawn again unpresented.
  const bool kept = s.frame && s.frameValid;
  if (kept) SDL_SetRenderTarget(s.renderer, s.frame);
  else s.DrawAll(*s.last);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ABGR8888);
  bool ok = surface && SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) == 0;
  if (kept) SDL_SetRenderTarget(s.renderer, nullptr);
  if (!surface) return false;
  ok = ok && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::ErrorFormat("Cannot save the screenshot {0}: {1}", path, SDL_GetError());
  else Log::InfoFormat("Screenshot saved: {0}", path);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace Host
