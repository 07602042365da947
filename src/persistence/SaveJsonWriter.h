// Writes a save record as compact JSON: no whitespace, members in declaration order, pure ASCII.
//
// Records describe themselves with a static Fields(self, visitor) that visits each member by name;
// the same list drives SaveJsonReader, so the two can never disagree on names or order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmora {

class SaveJsonWriter;

template <class T>
concept SaveRecord = requires(const T& record, SaveJsonWriter& writer) { T::Fields(record, writer); };

class SaveJsonWriter {
 public:
  const std::string& text() const { return text_; }
  std::string TakeText() { return std::move(text_); }

  // One member of the record being written.
  template <class T>
  void operator()(std::string_view name, const T& value) {
    if (!first_) text_ += ',';
    first_ = false;
    String(name);
    text_ += ':';
    Value(value);
  }

  // A record's format version is written like any int; only reading treats it strictly.
  void Version(std::string_view name, int value) { (*this)(name, value); }

  template <SaveRecord T>
  void Record(const T& record) {
    text_ += '{';
    const bool outerFirst = first_;
    first_ = true;
    T::Fields(record, *this);
    first_ = outerFirst;
    text_ += '}';
  }

  void Value(bool value) { text_ += value ? "true" : "false"; }
  void Value(int value) { Integer(value); }
  void Value(std::int64_t value) { Integer(value); }
  void Value(float value);
  void Value(const std::string& value) { String(value); }

  template <class T>
    requires std::is_enum_v<T>
  void Value(T value) {
    Integer(static_cast<std::int64_t>(value));
  }

  template <SaveRecord T>
  void Value(const T& record) {
    Record(record);
  }

  // A sub-record set to nothing is written as a fresh default, so the stored form never holds null
  // and reads back as that default.
  template <SaveRecord T>
  void Value(const std::shared_ptr<T>& record) {
    if (record) {
      Record(*record);
    } else {
      Record(T{});
    }
  }

  template <class T>
  void Value(const std::vector<T>& list) {
    text_ += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i) text_ += ',';
      Value(list[i]);
    }
    text_ += ']';
  }

 private:
  void Integer(std::int64_t value);
  // Text outside 7-bit ASCII becomes \u escapes (UTF-16, with surrogate pairs), so ids survive a
  // save and load unchanged while the file stays ASCII. Bytes that are not valid UTF-8 become U+FFFD.
  void String(std::string_view value);

  std::string text_;
  bool first_ = true;
};

}  // namespace Velmora
