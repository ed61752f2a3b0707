/*
 * Reads or changes one stored value of a record, found by a path of tags. Find follows the path
 * through the schema of a main file to a field and, for lists, an entry. GetMainValue prints that
 * field and picks the entry; SetMainValue prints it too, replaces one text and parses the whole
 * field again, so a new value has to pass the field's own checks.
 */
#include "record/save/main_values.h"

#include "record/field_reader.h"
#include "record/save/save_groups.h"
#include "record/save/schema.h"

namespace veyloran {
namespace {

using save::Field;

struct Place {
  MainGroup group;
  const Field* field = nullptr;
  std::size_t entry = 0;
};

/// Takes the next tag of the path and gives the position of the item that bears it.
template <typename Item>
std::optional<int> Follow(FieldReader& tags, const std::vector<Item>& items) {
  const auto found = std::ranges::find(items, tags.Text(), &Item::tag);
  if (found == items.end()) return std::nullopt;
  return static_cast<int>(found - items.begin());
}

/// The number in a tag such as "NO7".
std::optional<int> NumberAfter(std::string_view prefix, std::string_view tag) {
  const auto number = tag.starts_with(prefix) ? ParseInt(tag.substr(prefix.size())) : std::nullopt;
  // An empty optional compares as less than 0, so a missing prefix, a bad number and a negative
  // one all end up as nullopt.
  return number >= 0 ? number : std::nullopt;
}

std::optional<Place> Find(std::string_view path) {
  FieldReader tags(path, "/");
  const auto file = NumberAfter("MainCont", tags.Text());
  if (!file || *file >= kMainFileCount) return std::nullopt;
  const auto& groups = SchemaOf(save::MainFile(*file)).groups;
  const auto group = Follow(tags, groups);
  if (!group) return std::nullopt;
  const auto& fields = groups[*group].fields;
  // The tag of an own-field group already names its one field, so no further tag is taken: in
  // "MainCont0/AllLineup/NO7" the next tag is the entry.
  const auto field = groups[*group].isOwnField ? 0 : Follow(tags, fields);
  if (!field) return std::nullopt;

  Place place{{*file, *group}, &fields[*field]};
  if (place.field->shape != Field::Shape::Value) place.entry = tags.Need(NumberAfter("NO", tags.Text()));
  return tags.Finish(place);
}

Error NoSuchValue(std::string_view path) { return {fmt::format("the main files have no value {}", path)}; }

}  // namespace

Result<std::string> GetMainValue(const SavedRecord& record, std::string_view path) {
  const auto place = Find(path);
  if (!place) return NoSuchValue(path);
  const save::Texts texts = place->field->print(record);
  if (place->entry >= texts.size()) return NoSuchValue(path);
  return texts[place->entry];
}

Result<MainGroup> SetMainValue(SavedRecord& record, std::string_view path, std::string_view value) {
  const auto place = Find(path);
  if (!place) return NoSuchValue(path);
  const Field& field = *place->field;
  save::Texts texts = field.print(record);
  // With three entries, NO3 adds a fourth, which is filled below, while NO4 is refused by the next
  // check.
  if (field.shape == Field::Shape::GrowingList && place->entry == texts.size()) texts.emplace_back();
  if (place->entry >= texts.size()) return NoSuchValue(path);
  texts[place->entry] = value;

  // A copy takes the trial, since a refused text may leave its field half changed.
  if (SavedRecord trial = record; !field.parse(texts, trial))
    return Error{fmt::format("{} cannot hold \"{}\"", path, value)};
  field.parse(texts, record);
  return place->group;
}

}  // namespace veyloran
