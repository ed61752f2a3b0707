/*
 * Writes a record as an enciphered XML document and reads it back, both driven by the schema of
 * the file. A document holds groups and a group holds fields; the fields print and parse plain
 * text, and the cipher is applied here to each text. Errors gain the field, then the file, on
 * their way up through ReadSlotFile.
 */
#include "record/save/documents.h"

#include <fmt/format.h>

namespace veyloran::save {
namespace {

XmlElement WriteField(const Field& field, const SavedRecord& record, const GeneralClass2& cipher) {
  const Texts texts = field.print(record);
  if (field.shape == Field::Shape::Value) return {.name = field.tag, .text = cipher.AesEn(texts.front())};

  XmlElement list{.name = field.tag};
  list.children.reserve(texts.size());
  for (const std::string& text : texts) {
    // The size is read before the append, so numbered entries run NO0, NO1, NO2. Reading goes by
    // position and ignores these names.
    list.Append(field.numbersEntries ? "NO" + std::to_string(list.children.size()) : "NO",
                cipher.AesEn(text));
  }
  return list;
}

Result<> ReadField(const Field& field, const XmlElement& element, const GeneralClass2& cipher,
                   SavedRecord& record) {
  Texts texts;
  // A value keeps its text in the element itself, a list in its children. All texts are deciphered
  // before the field is parsed, so a cipher failure leaves this field of the record untouched.
  for (const XmlElement& holder :
       field.shape == Field::Shape::Value ? std::span(&element, 1) : std::span(element.children)) {
    auto text = cipher.AesDe(holder.text);
    if (!text) return text.failure();
    texts.push_back(std::move(*text));
  }
  if (!field.parse(texts, record)) return Error{"not a valid value"};
  return {};
}

Result<> ReadGroup(const Group& group, const XmlElement& element, const GeneralClass2& cipher,
                   SavedRecord& record) {
  const auto values = group.isOwnField ? std::span(&element, 1) : std::span(element.children);
  for (std::size_t position = 0; position < group.fields.size(); ++position) {
    // Fields are matched by position, not by tag, so reordering or inserting fields in a group
    // changes how stored files are read. Surplus elements are ignored.
    const Field& field = group.fields[position];
    const Result<> read =
        position < values.size() ? ReadField(field, values[position], cipher, record) : Error{"missing"};
    if (!read) return Error{fmt::format("{}/{}: {}", group.tag, field.tag, read.error())};
  }
  return {};
}

}  // namespace

Path PathOf(const SlotFolder& slot, SlotFile file) { return slot.path() / SchemaOf(file).fileName; }

XmlElement WriteGroup(const Group& group, const SavedRecord& record, const GeneralClass2& cipher) {
  if (group.isOwnField) return WriteField(group.fields.front(), record, cipher);
  XmlElement element{.name = group.tag};
  element.children.reserve(group.fields.size());
  for (const Field& field : group.fields) element.children.push_back(WriteField(field, record, cipher));
  return element;
}

XmlElement WriteDocument(SlotFile file, const SavedRecord& record, const GeneralClass2& cipher) {
  const FileSchema& schema = SchemaOf(file);
  XmlElement root{.name = std::string(schema.rootTag)};
  root.SetAttribute("name", schema.rootName);
  for (const Group& group : schema.groups) {
    // Groups of heroes who are not owned are written too; ReadSlotFile passes over them.
    if (!group.tag.empty()) root.children.push_back(WriteGroup(group, record, cipher));
  }
  return root;
}

Result<> ReadSlotFile(const SlotFolder& slot, SlotFile file, SavedRecord& record) {
  const Path path = PathOf(slot, file);
  const auto root = LoadXml(path);
  if (!root) return root.failure();

  const FileSchema& schema = SchemaOf(file);
  for (const Group& group : schema.groups) {
    // Ownership must already be in the record: while HaveRole is false, the hero's group is
    // skipped without an error.
    if (group.hero && !record.HaveRole[*group.hero]) continue;
    const XmlElement* element = root->Child(group.tag);
    // The record keeps the values it had for this group.
    if (element == nullptr && schema.mayLackGroups) continue;
    const Result<> read =
        element != nullptr ? ReadGroup(group, *element, slot.cipher, record) : Error{group.tag + ": missing"};
    if (!read) return Error{fmt::format("{}: {}", path.string(), read.error())};
  }
  return {};
}

}  // namespace veyloran::save
