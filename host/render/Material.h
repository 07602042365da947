// A surface description: a shader name with named float and colour properties.
//
// Materials are authored under assets/ as JSON ({"shader": "...", "floats": {"_Glow": 1},
// "colors": {"_Color": [1, 1, 1, 1]}}) and loaded by resource path. A loaded material is shared by
// everything that loads it; Clone it before changing it for one object.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/math/Color.h"

namespace Host {

class Material {
 public:
  Material() = default;
  explicit Material(std::string name_) : name(std::move(name_)) {}

  std::string name;
  std::string shader = "Default";

  bool HasProperty(std::string_view property) const;
  // An unset property reads 0 (float) or white (colour).
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  // The main colour, "_Color".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color value) { SetColor("_Color", value); }

  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  // The material at a resource path ("Material/Plane_No_zTest"); a missing or broken one logs an error
  // and gives a plain default material, so drawing goes on.
  static std::shared_ptr<Material> Load(std::string_view path);

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace Host
