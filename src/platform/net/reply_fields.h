#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veyloran {

/// The fields of a backend reply, read with checks. A reading that is missing, of the wrong form or out of
/// range gives a harmless value and spoils the reply, so read everything first and act only if it is still
/// `sound()`:
///
///     const int round = reply.Number(1, 0, 3);
///     const std::vector<int> winners = reply.Nested(2, ",").Numbers(-1, 15);
///     if (!reply.sound()) return;
///
/// Copies and nested readers share that verdict.
class ReplyFields {
 public:
  static constexpr int kLeast = std::numeric_limits<int>::min();
  static constexpr int kMost = std::numeric_limits<int>::max();

  explicit ReplyFields(std::string_view text, std::string_view separator = "#");

  std::size_t size() const { return fields_.size(); }
  const std::vector<std::string>& all() const { return fields_; }
  /// False for a field that is missing, empty or "undefined". Asking spoils nothing.
  bool Has(std::size_t index) const;

  /// Empty when spoilt.
  std::string Text(std::size_t index) const;
  /// A whole number from `least` to `most`; the one nearest 0 when spoilt.
  int Number(std::size_t index, int least = kLeast, int most = kMost) const;
  std::int64_t Number64(std::size_t index, std::int64_t least, std::int64_t most) const;
  /// Every field as such a number.
  std::vector<int> Numbers(int least = kLeast, int most = kMost) const;
  /// A field that is itself a list.
  ReplyFields Nested(std::size_t index, std::string_view separator) const;

  /// Spoils the reply unless there are exactly `count` fields.
  const ReplyFields& Expect(std::size_t count) const;
  /// Spoils the reply unless a check of the reader's own holds.
  void Require(bool holds) const;
  bool sound() const { return *sound_; }

 private:
  std::vector<std::string> fields_;
  std::shared_ptr<bool> sound_ = std::make_shared<bool>(true);
};

}  // namespace veyloran
