#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "record/saved_record.h"

// The one description of a slot's files. The builder, the loader, the writer and the record string all read
// it.

namespace veyloran::save {

/// The plain texts of a field: one for a value, one for each entry of a list.
using Texts = std::vector<std::string>;

/// One element of a file and the part of the record that it holds.
struct Field {
  enum class Shape {
    Value,        ///< The element's own text.
    List,         ///< A fixed number of children.
    GrowingList,  ///< Any number of children.
  };

  std::string tag;
  Shape shape = Shape::Value;
  std::function<Texts(const SavedRecord&)> print;
  /// False when the texts are not of the field's form; the field may then be half changed.
  std::function<bool(const Texts&, SavedRecord&)> parse;

  bool numbersEntries = true;            ///< "NO0", "NO1" and so on, rather than "NO" for all.
  std::string_view listSeparator = ",";  ///< Between a list's entries in the record string.
  bool omittedWhenUnset = false;         ///< The record string leaves the list out when it starts with "-1".
};

/// An element under the root: what the writer rewrites at once. Its fields are found by position.
struct Group {
  int recordGroup = 0;  ///< The group of the record string in which its fields stand.
  std::string tag;      ///< Empty for a group number that has no element.
  std::vector<Field> fields;
  bool isOwnField = false;       ///< The element is its only field, with no level between.
  std::optional<HeroId> hero{};  ///< Whose record it is; it is read only if that hero is owned.
};

struct FileSchema {
  std::string fileName;
  std::string_view rootTag;
  std::string_view rootName;
  std::vector<Group> groups;
  bool mayLackGroups = false;  ///< A missing group leaves its fields as they are.
  std::string_view groupSeparator = "$";
  std::string_view fieldSeparator = "&";
};

/// The files of a slot, in reading order. The main files come first, under their own numbers.
enum class SlotFile { FirstMain = 0, Bag = 8, Equipment, Runes, Heroes0, Heroes1, SendNum, Pools, Mailbox };
inline constexpr int kSlotFileCount = 16;

inline constexpr auto kSlotFiles = [] {
  std::array<SlotFile, kSlotFileCount> files{};
  for (int i = 0; i < kSlotFileCount; ++i) files[i] = static_cast<SlotFile>(i);
  return files;
}();

constexpr SlotFile MainFile(int number) { return static_cast<SlotFile>(number); }
constexpr SlotFile HeroFile(int heroGroup) { return heroGroup == 0 ? SlotFile::Heroes0 : SlotFile::Heroes1; }

const FileSchema& SchemaOf(SlotFile file);

/// The schemas of the main files, in order.
std::vector<FileSchema> MainFileSchemas();

}  // namespace veyloran::save
