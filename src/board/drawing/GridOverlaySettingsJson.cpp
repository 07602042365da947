// The lenient reader of a puzzle's overlay settings: one bad field costs that field, not the puzzle.
#include <nlohmann/json.hpp>

#include "board/drawing/GridOverlaySettings.h"
#include "host/core/Log.h"

namespace Velmora::Logic::Iso {
namespace {

// One block of the settings, with where it sits ("overlaySettings.noSelection") for the messages.
class FieldReader {
 public:
  // The block and the source name are held by reference, so both must outlive the reader; here it
  // lives only inside one Read call. The path is taken by value because callers build it on the
  // spot.
  FieldReader(const nlohmann::json& block, const std::string& source, std::string where)
      : block_(block), source_(source), where_(std::move(where)) {}

  void Bool(const char* key, bool& out) const {
    if (const auto* v = Find(key)) {
      if (v->is_boolean()) out = v->get<bool>();
      else Malformed(key, "must be true or false");
    }
  }
  void Number(const char* key, float& out) const {
    if (const auto* v = Find(key)) {
      // Whole numbers pass too, so 1 reads as 1.0. Unlike colour parts, these values get no range
      // check: an alpha of 2 is stored as 2.
      if (v->is_number()) out = v->get<float>();
      else Malformed(key, "must be a number");
    }
  }
  void Colour(const char* key, Host::Color& out) const {
    const auto* v = Find(key);
    if (!v) return;
    const bool shaped = v->is_array() && (v->size() == 3 || v->size() == 4);
    // The parts are gathered here first, so a colour with one bad part leaves the old colour whole
    // instead of half overwritten. Alpha starts at 1 for the three-part form: [1, 0.5, 0] becomes
    // {1, 0.5, 0, 1}.
    float parts[4] = {0, 0, 0, 1};
    bool ok = shaped;
    for (std::size_t i = 0; ok && i < v->size(); ++i) {
      const auto& part = (*v)[i];
      // The type test must come first, since get<float> throws on a string or other non-number.
      // The first bad part ends the loop through ok.
      ok = part.is_number() && part.get<float>() >= 0 && part.get<float>() <= 1;
      if (ok) parts[i] = part.get<float>();
    }
    if (ok) out = {parts[0], parts[1], parts[2], parts[3]};
    else Malformed(key, "must be [r, g, b] or [r, g, b, a] with parts from 0 to 1");
  }

 private:
  // Absent and null both mean "not authored".
  const nlohmann::json* Find(const char* key) const {
    // The returned pointer points into the block, so it is valid only while the JSON document
    // lives and is not changed.
    const auto it = block_.find(key);
    return it == block_.end() || it->is_null() ? nullptr : &*it;
  }
  void Malformed(const char* key, const char* rule) const {
    Host::Log::ErrorFormat("{0}: {1}.{2} {3}; the default is kept.", source_, where_, key, rule);
  }

  const nlohmann::json& block_;
  const std::string& source_;
  std::string where_;
};

// The block under `key` of the settings object, or none (logged when it is there but not an object).
const nlohmann::json* Block(const nlohmann::json& j, const char* key, const std::string& source) {
  const auto it = j.find(key);
  // A missing or null block is normal and passes silently; only a value of the wrong type is worth
  // a message.
  if (it == j.end() || it->is_null()) return nullptr;
  if (it->is_object()) return &*it;
  Host::Log::ErrorFormat("{0}: overlaySettings.{1} must be an object; the defaults are kept.", source, key);
  return nullptr;
}

// The two settings structs share these fields but no base class, so the fields come in one by one
// as references.
void ReadShared(const FieldReader& r, bool& lines, bool& fills, Host::Color& open, Host::Color& illegal) {
  r.Bool("showGridLines", lines);
  r.Bool("showTileHighlights", fills);
  r.Colour("legalOpenColor", open);
  r.Colour("illegalColor", illegal);
}

void Read(const nlohmann::json& j, const std::string& source, NoSelectionOverlaySettings& s) {
  const FieldReader r(j, source, "overlaySettings.noSelection");
  ReadShared(r, s.showGridLines, s.showTileHighlights, s.legalOpenColor, s.illegalColor);
  r.Colour("legalMovableColor", s.legalMovableColor);
  r.Number("gridLineAlpha", s.gridLineAlpha);
  r.Number("tileHighlightAlpha", s.tileHighlightAlpha);
}

void Read(const nlohmann::json& j, const std::string& source, const char* key, SelectionOverlaySettings& s) {
  // The key serves only for messages here, since j is already the block itself; both selection
  // blocks go through this one overload.
  const FieldReader r(j, source, std::string("overlaySettings.") + key);
  ReadShared(r, s.showGridLines, s.showTileHighlights, s.legalOpenColor, s.illegalColor);
  r.Colour("legalStackableColor", s.legalStackableColor);
  r.Number("gridLineAlpha", s.gridLineAlpha);
  r.Number("tileHighlightAlpha", s.tileHighlightAlpha);
  r.Number("tileScale", s.tileScale);
}

}  // namespace

void ReadGridOverlaySettings(const nlohmann::json& j, const std::string& source, GridOverlaySettings& settings) {
  // A puzzle without overlay settings can pass null and keeps what it had, with no message.
  if (j.is_null()) return;
  if (!j.is_object()) {
    Host::Log::ErrorFormat("{0}: overlaySettings must be an object; the defaults are kept.", source);
    return;
  }
  // Each block is read independently, so a malformed one does not stop those after it.
  if (const auto* b = Block(j, "noSelection", source)) Read(*b, source, settings.noSelection);
  if (const auto* b = Block(j, "notBeneathActiveSelection", source)) Read(*b, source, "notBeneathActiveSelection", settings.notBeneathActiveSelection);
  if (const auto* b = Block(j, "beneathActiveSelection", source)) Read(*b, source, "beneathActiveSelection", settings.beneathActiveSelection);
}

}  // namespace Velmora::Logic::Iso
