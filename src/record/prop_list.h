#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/prop_id.h"

namespace veyloran {

/// So many of one kind of item; a negative count is a cost.
struct Prop {
  PropId id;
  std::int64_t count = 0;

  /// Reads "0_1*500"; the count must fit 32 bits.
  static std::optional<Prop> Parse(std::string_view text);
  std::string ToString() const;

  bool operator==(const Prop&) const = default;
};

/// A reward, a cost or a mail's attachments, in order: `PropList{{props::kGold, 500}, {props::kCrystal,
/// -20}}`, written "0_1*500%0_0*-20". The empty list is written "-1".
class PropList {
 public:
  PropList() = default;
  PropList(std::initializer_list<Prop> entries) : entries_(entries) {}

  /// Nothing if any entry is malformed or names an item that does not exist. "-1" and "" are the empty list.
  static std::optional<PropList> Parse(std::string_view text);
  /// Logs and skips the entries that `Parse` would refuse: for mails and replies of the backend.
  static PropList ParseLenient(std::string_view text);
  /// For the game's own tables, where a mistyped text is a programming error and throws.
  static PropList Of(std::string_view text);
  std::string ToString() const;

  // Entries.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  const Prop& operator[](std::size_t position) const { return entries_.at(position); }
  /// The sum of the counts of `id`.
  std::int64_t Count(PropId id) const;

  // Appending keeps entries of the same kind apart; see `Merged`.
  PropList& Add(PropId id, std::int64_t count);
  PropList& operator+=(const Prop& prop) { return Add(prop.id, prop.count); }
  PropList& operator+=(const PropList& other);
  friend PropList operator+(PropList first, const PropList& second) { return first += second; }

  /// Every count multiplied.
  PropList operator*(std::int64_t factor) const;
  /// A price as a cost, or a cost as its refund.
  PropList operator-() const { return *this * -1; }
  /// One entry for each kind, in the order of first appearance.
  PropList Merged() const;
  /// Without the entries whose count is 0.
  PropList WithoutZeros() const;
  /// The entries of one class, in order.
  PropList OfClass(PropClass propClass) const;

  bool operator==(const PropList&) const = default;

 private:
  std::vector<Prop> entries_;
};

}  // namespace veyloran
