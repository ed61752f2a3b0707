/*
 * Splits a reply into fields and reads them with checks that all report to one shared flag. Number
 * and Numbers go through Number64, which goes through Text, so a missing field and a malformed or
 * out-of-range number end in the same Require. Readers can therefore test the flag once, after the
 * last reading.
 */
#include "platform/net/reply_fields.h"

#include <algorithm>

#include "platform/base/text.h"

namespace veyloran {

ReplyFields::ReplyFields(std::string_view text, std::string_view separator) {
  for (const std::string_view field : Split(text, separator)) fields_.emplace_back(field);
}

bool ReplyFields::Has(std::size_t index) const {
  return index < size() && !fields_[index].empty() && fields_[index] != "undefined";
}

std::string ReplyFields::Text(std::size_t index) const {
  Require(index < size());
  return index < size() ? fields_[index] : std::string();
}

int ReplyFields::Number(std::size_t index, int least, int most) const {
  return static_cast<int>(Number64(index, least, most));
}

std::int64_t ReplyFields::Number64(std::size_t index, std::int64_t least, std::int64_t most) const {
  const auto number = ParseInt64(Text(index));
  if (number && *number >= least && *number <= most) return *number;
  Require(false);
  // The 0 is moved into the range: 1 to 15 gives 1, -9 to -2 gives -2, and -1 to 15 gives 0.
  return std::max(least, std::min<std::int64_t>(0, most));
}

std::vector<int> ReplyFields::Numbers(int least, int most) const {
  std::vector<int> numbers;
  for (std::size_t index = 0; index < size(); ++index) numbers.push_back(Number(index, least, most));
  return numbers;
}

ReplyFields ReplyFields::Nested(std::size_t index, std::string_view separator) const {
  ReplyFields nested(Text(index), separator);
  nested.sound_ = sound_;
  return nested;
}

const ReplyFields& ReplyFields::Expect(std::size_t count) const {
  Require(size() == count);
  return *this;
}

void ReplyFields::Require(bool holds) const {
  // The flag is only ever cleared here, so a later good reading cannot hide an earlier bad one.
  if (!holds) *sound_ = false;
}

}  // namespace veyloran
