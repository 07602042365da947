// Full dotted type names ("Velmora.UI.IShowClues") for the texts that name types.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

namespace Detail {
// Parses the compiler's own spelling of T out of the function signature and turns "::" into ".".
std::string DottedNameFromSignature(std::string_view signature);

template <class T>
std::string RawTypeName() {
  return DottedNameFromSignature(__PRETTY_FUNCTION__);
}
}  // namespace Detail

// TypeNameOf<T>::Get() is specialised for built-in and container types; own types use the compiler's
// name with namespaces. Pointers, shared pointers and handles print as the type they point to.
template <class T>
struct TypeNameOf {
  static std::string Get() { return Detail::RawTypeName<T>(); }
};

template <class T>
const std::string& TypeName() {
  static const std::string name = TypeNameOf<T>::Get();
  return name;
}

#define VELMORA_BUILTIN_TYPE_NAME(type, text) \
  template <>                                 \
  struct TypeNameOf<type> {                   \
    static std::string Get() { return text; } \
  }
VELMORA_BUILTIN_TYPE_NAME(bool, "bool");
VELMORA_BUILTIN_TYPE_NAME(int, "int");
VELMORA_BUILTIN_TYPE_NAME(unsigned, "uint");
VELMORA_BUILTIN_TYPE_NAME(std::int64_t, "long");
VELMORA_BUILTIN_TYPE_NAME(std::uint64_t, "ulong");
VELMORA_BUILTIN_TYPE_NAME(float, "float");
VELMORA_BUILTIN_TYPE_NAME(double, "double");
VELMORA_BUILTIN_TYPE_NAME(std::string, "string");
VELMORA_BUILTIN_TYPE_NAME(char, "char");
#undef VELMORA_BUILTIN_TYPE_NAME

template <class T>
struct TypeNameOf<const T> {
  static std::string Get() { return TypeName<T>(); }
};
template <class T>
struct TypeNameOf<T*> {
  static std::string Get() { return TypeName<T>(); }
};
template <class T>
struct TypeNameOf<std::shared_ptr<T>> {
  static std::string Get() { return TypeName<T>(); }
};
template <class T>
struct TypeNameOf<std::optional<T>> {
  static std::string Get() { return TypeName<T>(); }
};
template <class T>
struct TypeNameOf<std::vector<T>> {
  static std::string Get() { return "List<" + TypeName<T>() + ">"; }
};
template <class T, std::size_t N>
struct TypeNameOf<std::array<T, N>> {
  static std::string Get() { return TypeName<T>() + "[]"; }
};
template <class K, class V>
struct TypeNameOf<std::map<K, V>> {
  static std::string Get() { return "Dictionary<" + TypeName<K>() + ", " + TypeName<V>() + ">"; }
};

}  // namespace Host
