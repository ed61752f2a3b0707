/*
 * Turns a whole record into one text and back. Both directions walk the same schemas and meet in
 * PrintField and ParseField, so the order of groups and fields in a schema is also their order in
 * the text. Heroes and mails have printers and parsers of their own, because their number varies.
 * ParseRecordString reads the sections from first to last, and that order matters: the hero
 * section is judged by ownership flags that an earlier section has stored.
 */
#include "record/save/record_string.h"

#include "record/field_reader.h"
#include "record/new_player.h"
#include "record/save/schema.h"

namespace veyloran {
namespace {

using save::Field;
using save::Group;
using save::SlotFile;
using save::Texts;

/// Up to here a section is the file of the same number.
constexpr int kHeroSection = 11;
constexpr int kPoolSection = 12;
constexpr int kMailSection = 13;

std::string PrintField(const Field& field, const SavedRecord& record) {
  const Texts texts = field.print(record);
  // The whole list is dropped when its first entry is the none text; ParseField takes the empty
  // result back.
  if (field.omittedWhenUnset && texts.front() == kNoneText) return {};
  return Join(texts, field.listSeparator);
}

bool ParseField(const Field& field, std::string_view text, SavedRecord& record) {
  if (field.shape == Field::Shape::Value) return field.parse({std::string(text)}, record);
  // An empty text stands for no entries, not for one empty entry. A field that may be omitted
  // keeps what the record has; any other must accept an empty list, which one of fixed size such
  // as GiftPageTimes refuses.
  if (text.empty()) return field.omittedWhenUnset || field.parse({}, record);
  const auto entries = Split(text, field.listSeparator);
  return field.parse(Texts(entries.begin(), entries.end()), record);
}

using Fields = std::vector<const Field*>;

Fields FieldsOf(const Group& group) {
  Fields fields;
  for (const Field& field : group.fields) fields.push_back(&field);
  return fields;
}

std::string PrintFields(const Fields& fields, std::string_view separator, const SavedRecord& record) {
  return Join(fields, separator, [&](const Field* field) { return PrintField(*field, record); });
}

/// Splits `text` into as many pieces as there are `items` and hands each pair to `parse`.
bool ParsePieces(std::string_view text, std::string_view separator, const auto& items, const auto& parse) {
  const auto pieces = Split(text, separator);
  // equal also compares the lengths, so a missing or surplus piece fails. `parse` is passed as the
  // comparison and does the storing on the way, so a failure can leave the record partly filled.
  return std::ranges::equal(items, pieces, parse);
}

bool ParseFields(const Fields& fields, std::string_view separator, std::string_view text,
                 SavedRecord& record) {
  return ParsePieces(text, separator, fields, [&](const Field* field, std::string_view piece) {
    return ParseField(*field, piece, record);
  });
}

// A section that mirrors one file.

std::vector<Fields> RecordGroups(const save::FileSchema& schema) {
  // The last group must bear the highest number, since it sets the size. Groups with the same
  // number are run together: the eight save groups of Main0 become five pieces, the third of which
  // holds four fields.
  std::vector<Fields> recordGroups(schema.groups.back().recordGroup + 1);
  for (const Group& group : schema.groups) {
    std::ranges::copy(FieldsOf(group), std::back_inserter(recordGroups[group.recordGroup]));
  }
  return recordGroups;
}

std::string PrintFile(SlotFile file, const SavedRecord& record) {
  const save::FileSchema& schema = SchemaOf(file);
  return Join(RecordGroups(schema), schema.groupSeparator,
              [&](const Fields& fields) { return PrintFields(fields, schema.fieldSeparator, record); });
}

bool ParseFile(SlotFile file, std::string_view text, SavedRecord& record) {
  const save::FileSchema& schema = SchemaOf(file);
  return ParsePieces(text, schema.groupSeparator, RecordGroups(schema),
                     [&](const Fields& fields, std::string_view piece) {
                       return ParseFields(fields, schema.fieldSeparator, piece, record);
                     });
}

// The owned heroes: each its id and its fields, joined by "*".

Fields HeroFields(HeroId hero) { return FieldsOf(SchemaOf(save::HeroFile(hero.group)).groups[hero.index]); }

std::string PrintHeroes(const SavedRecord& record) {
  std::array<Texts, RoleNum.size()> groups;
  for (const HeroId hero : kAllHeroes) {
    if (record.HaveRole[hero])
      groups[hero.group].push_back(hero.ToString() + "*" + PrintFields(HeroFields(hero), "*", record));
  }
  return Join(groups, "$", [](const Texts& heroes) { return Join(heroes, "&"); });
}

bool ParseHero(int group, std::string_view text, SavedRecord& record) {
  const std::size_t idEnd = text.find('*');
  const auto hero = HeroId::Parse(text.substr(0, idEnd));
  // A text without "*" has to be refused before the next line, where idEnd + 1 would wrap round to
  // 0.
  if (!hero || hero->group != group || idEnd == std::string_view::npos) return false;
  // A hero who is not owned is accepted but not read. HaveRole comes from the first main file, so
  // that section must have been parsed already.
  return !record.HaveRole[*hero] || ParseFields(HeroFields(*hero), "*", text.substr(idEnd + 1), record);
}

bool ParseHeroes(std::string_view text, SavedRecord& record) {
  return ParsePieces(text, "$", std::array{0, 1}, [&](int group, std::string_view heroes) {
    // A group without owned heroes is printed as an empty text, while its "$" remains, so both
    // groups are always expected.
    return heroes.empty() || std::ranges::all_of(Split(heroes, "&"), [&](std::string_view hero) {
             return ParseHero(group, hero, record);
           });
  });
}

// The mailbox: its counters, "$", and the mails joined by "^".

Fields MailCounters() { return FieldsOf(SchemaOf(SlotFile::Mailbox).groups.front()); }

std::string PrintMailbox(const SavedRecord& record) {
  const std::string mails = Join(record.Mails, "^", [](const Mail& mail) { return mail.ToString(); });
  return fmt::format("{}${}", PrintFields(MailCounters(), "*", record), mails.empty() ? kNoneText : mails);
}

bool ParseMailbox(std::string_view text, SavedRecord& record) {
  const std::size_t countersEnd = text.find('$');
  if (countersEnd == std::string_view::npos) return false;
  FieldReader mails(text.substr(countersEnd + 1), "^");
  // The none text stands for an empty mailbox. Mails are appended, so the record has to start
  // without any, as the new one in ParseRecordString does.
  if (!mails.Skip(kNoneText)) {
    while (mails.left() > 0) record.Mails.push_back(mails.Value<Mail>());
  }
  return mails.Finish(true) && ParseFields(MailCounters(), "*", text.substr(0, countersEnd), record);
}

bool ParseSection(int section, std::string_view text, Random& random, MainDataSave& record) {
  if (section < kHeroSection) return ParseFile(save::kSlotFiles[section], text, record);
  if (section == kHeroSection) return ParseHeroes(text, record);
  if (section == kMailSection) return ParseMailbox(text, record);
  // The none text asks for a fresh draw. Sections 0 to 11 are already in the record by then, but
  // the mailbox is not.
  if (text != kNoneText) return ParseFile(SlotFile::Pools, text, record);
  record.AllPropX(true, random);
  return true;
}

}  // namespace

std::array<std::string, kRecordSectionCount> RecordSections(const SavedRecord& record) {
  std::array<std::string, kRecordSectionCount> sections;
  for (int section = 0; section < kHeroSection; ++section)
    sections[section] = PrintFile(save::kSlotFiles[section], record);
  sections[kHeroSection] = PrintHeroes(record);
  sections[kPoolSection] = PrintFile(SlotFile::Pools, record);
  sections[kMailSection] = PrintMailbox(record);
  return sections;
}

std::string RecordString(const SavedRecord& record) {
  return Join(RecordSections(record), kRecordSectionSeparator);
}

std::string InforContAll(int slot, DateTime now, Random& random) {
  auto sections = RecordSections(NewPlayer(slot, now, random));
  // The pools of the new player are discarded here, so ParseSection draws them with the random
  // source of whoever reads the string.
  sections[kPoolSection] = kNoneText;
  return Join(sections, kRecordSectionSeparator);
}

Result<MainDataSave> ParseRecordString(std::string_view text, Random& random) {
  const auto sections = Split(text, kRecordSectionSeparator);
  // The count is checked first because the loop below indexes `sections` up to
  // kRecordSectionCount.
  if (sections.size() != kRecordSectionCount) {
    return Error{
        fmt::format("a record string has {} sections, not {}", kRecordSectionCount, sections.size())};
  }
  // All sections go into this local record, so a bad one yields only an error and no half-read
  // record gets out.
  MainDataSave record;
  for (int section = 0; section < kRecordSectionCount; ++section) {
    if (!ParseSection(section, sections[section], random, record)) {
      return Error{fmt::format("section {} of the record string cannot be read", section)};
    }
  }
  return record;
}

}  // namespace veyloran
