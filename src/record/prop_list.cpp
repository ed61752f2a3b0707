/*
 * Turns lists of props into text and back, and does arithmetic on them. The strict, the lenient
 * and the throwing reader share EntryTexts and Prop::Parse and differ in what a bad entry causes.
 * Appending goes through Add, which keeps duplicates, so callers who want one entry per kind use
 * Merged.
 */
#include "record/prop_list.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/log.h"
#include "record/field_reader.h"

namespace veyloran {
namespace {

// Both spellings of the empty list must end here, or "-1" would be refused as a malformed prop.
std::vector<std::string_view> EntryTexts(std::string_view text) {
  if (text.empty() || text == kNoneText) return {};
  return Split(text, "%");
}

}  // namespace

std::optional<Prop> Prop::Parse(std::string_view text) {
  FieldReader fields(text, "*");
  return fields.Finish(Prop{fields.Value<PropId>(), fields.Int()});
}

std::string Prop::ToString() const { return fmt::format("{}*{}", id.ToString(), count); }

std::optional<PropList> PropList::Parse(std::string_view text) {
  PropList list;
  for (const std::string_view entry : EntryTexts(text)) {
    const auto prop = Prop::Parse(entry);
    // One bad entry discards those already read.
    if (!prop) return std::nullopt;
    list += *prop;
  }
  return list;
}

PropList PropList::ParseLenient(std::string_view text) {
  PropList list;
  for (const std::string_view entry : EntryTexts(text)) {
    if (const auto prop = Prop::Parse(entry)) {
      list += *prop;
    } else {
      LogWarning("skipped the unknown prop \"{}\"", entry);
    }
  }
  return list;
}

PropList PropList::Of(std::string_view text) {
  auto list = Parse(text);
  if (!list) throw std::invalid_argument(fmt::format("\"{}\" is no prop list", text));
  return std::move(*list);
}

std::string PropList::ToString() const {
  if (empty()) return std::string(kNoneText);
  return Join(entries_, "%", [](const Prop& prop) { return prop.ToString(); });
}

// Costs count against gains: entries of 500 and -20 give 480.
std::int64_t PropList::Count(PropId id) const {
  std::int64_t count = 0;
  for (const Prop& prop : entries_) count += prop.id == id ? prop.count : 0;
  return count;
}

PropList& PropList::Add(PropId id, std::int64_t count) {
  entries_.push_back({id, count});
  return *this;
}

PropList& PropList::operator+=(const PropList& other) {
  // By position, since `other` may be this list.
  for (std::size_t i = 0, count = other.size(); i < count; ++i) *this += other[i];
  return *this;
}

PropList PropList::operator*(std::int64_t factor) const {
  PropList scaled = *this;
  for (Prop& prop : scaled) prop.count *= factor;
  return scaled;
}

PropList PropList::Merged() const {
  PropList merged;
  for (const Prop& prop : entries_) {
    // Ids compare by value, so "2_6" and "2_0_6" merge under the spelling met first. A total of 0
    // keeps its entry.
    const auto known = std::ranges::find(merged.entries_, prop.id, &Prop::id);
    if (known == merged.entries_.end()) {
      merged += prop;
    } else {
      known->count += prop.count;
    }
  }
  return merged;
}

PropList PropList::WithoutZeros() const {
  PropList kept = *this;
  // Judges single entries: 5 and -5 of one kind both stay unless merged first.
  std::erase_if(kept.entries_, [](const Prop& prop) { return prop.count == 0; });
  return kept;
}

PropList PropList::OfClass(PropClass propClass) const {
  PropList kept = *this;
  std::erase_if(kept.entries_, [&](const Prop& prop) { return prop.id.Class() != propClass; });
  return kept;
}

}  // namespace veyloran
