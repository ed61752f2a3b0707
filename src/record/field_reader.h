#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace veyloran {

/// The text that stands for "none" in most records.
inline constexpr std::string_view kNoneText = "-1";

/// Takes the fields of a delimited text in order. A missing or bad field reads as a default value and spoils
/// the whole, which `Finish` reports.
class FieldReader {
 public:
  FieldReader(std::string_view text, std::string_view separator) : fields_(Split(text, separator)) {}

  std::size_t left() const { return fields_.size() - next_; }

  std::string_view Text() {
    if (left() > 0) return fields_[next_++];
    spoiled_ = true;
    return {};
  }
  /// Takes the next field only if it is `text`.
  bool Skip(std::string_view text) {
    if (left() == 0 || fields_[next_] != text) return false;
    ++next_;
    return true;
  }

  /// A whole number from `least` to `most`.
  int Int(int least = std::numeric_limits<int>::min(), int most = std::numeric_limits<int>::max()) {
    const auto number = ParseInt(Text());
    return Need(number && *number >= least && *number <= most ? number : std::nullopt);
  }
  /// An enumerator from the first to `last`.
  template <typename Enum>
  Enum UpTo(Enum last) {
    return static_cast<Enum>(Int(0, static_cast<int>(last)));
  }
  /// Anything that has a `Parse`.
  template <typename T>
  T Value() {
    return Need(T::Parse(Text()));
  }
  template <typename T>
  std::optional<T> ValueOrNone(std::string_view none = kNoneText) {
    if (Skip(none)) return std::nullopt;
    return Value<T>();
  }

  template <typename T>
  T Need(std::optional<T> value) {
    Require(value.has_value());
    return value ? std::move(*value) : T{};
  }
  void Require(bool condition) { spoiled_ |= !condition; }

  /// `value` if every field was read and sound.
  template <typename T>
  std::optional<T> Finish(T value) const {
    if (spoiled_ || left() > 0) return std::nullopt;
    return value;
  }

 private:
  std::vector<std::string_view> fields_;
  std::size_t next_ = 0;
  bool spoiled_ = false;
};

template <typename T>
std::string ToStringOrNone(const std::optional<T>& value, std::string_view none = kNoneText) {
  return value ? value->ToString() : std::string(none);
}

}  // namespace veyloran
