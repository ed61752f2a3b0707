// The layout of the bag, store, hero, counter, pool and mailbox files.

#include "record/save/schema.h"

#include "record/save/forms.h"

namespace veyloran::save {
namespace {

using R = SavedRecord;

// The tag and the number are joined with nothing between them, so ("NO", 3) gives "NO3".
std::string Numbered(std::string_view tag, int number) { return fmt::format("{}{}", tag, number); }

FileSchema BagFile() {
  FileSchema file{.fileName = "Prop0.xml", .rootTag = "PropFile1", .rootName = "Prop", .fieldSeparator = "*"};
  // The bag writer finds a class's group by using the class number as a position in this list, so
  // each class must stand at the position of its own number.
  for (const PropClass propClass :
       {PropClass::Currency, PropClass::Item, PropClass::Material, PropClass::Box}) {
    const int number = static_cast<int>(propClass);
    // Classes up to Item keep their counts directly under the class element. Later classes get one
    // child for each row, tagged "NO0", "NO1" and so on. The test relies on the order of the
    // enumerators.
    Group group{
        .recordGroup = number, .tag = Numbered("PropN", number), .isOwnField = propClass <= PropClass::Item};
    // Only the first prop of a row is asked about, so the rows of a class must follow one another
    // without a gap; a row behind a gap would get no field.
    for (int row = 0; PropId(number, row, 0).InBag(); ++row) {
      // The lambda captures by value because the schema outlives this loop.
      group.fields.push_back(Entries(group.isOwnField ? group.tag : Numbered("NO", row),
                                     [=](auto& record) { return record.AllPropN.Row(propClass, row); }));
    }
    file.groups.push_back(std::move(group));
  }
  return file;
}

// Makes one group for each store page, in page order, since the store writer uses the page number
// as the group's position. The pages are growing lists because their lengths differ and change.
template <typename Store>
std::vector<Group> StorePages(std::string_view tag, Store R::*store) {
  std::vector<Group> pages;
  for (int page = 0; page < kStorePageCount; ++page) {
    // The explicit `auto&` return type matters: without it the lambda would return a copy of the
    // page, and whatever a parse put there would be lost.
    const auto entries = [=](auto& record) -> auto& { return (record.*store).pages[page]; };
    pages.push_back(OwnGroup(page, GrowingEntries(Numbered(tag, page), entries)));
  }
  return pages;
}

/// A suit by its code.
struct SuitCode {
  static std::string Print(EquipmentId suit) { return Plain::Print(suit.Code()); }
  static bool Parse(std::string_view text, EquipmentId& suit) {
    const auto code = ParseInt(text);
    // The code is checked as an equipment prop before it is converted, and `suit` is assigned only
    // after that, so a refused text leaves it alone.
    if (!code || !PropId(static_cast<int>(PropClass::Equipment), *code).Exists()) return false;
    suit = EquipmentId::FromCode(*code);
    return true;
  }
};

Group HeroGroup(HeroId hero) {
  using H = CharacterData;
  // Turns a pointer to a member into an accessor for this hero's member. The hero is captured by
  // value because the fields are kept after this function returns.
  const auto of = [hero](auto member) {
    return [=](auto& record) -> auto& { return record.AllCharInfor[hero].*member; };
  };
  const Within skin(0, kSkinCount - 1);
  // A slot entry is either none or a number bounded to the indices of the store pages.
  const Joined<OrNone<Within>> slots{.form = {.form = Within(0, kStorePageCount - 1)}};

  Field combat = Value("Combat", of(&H::CombatValue2));
  // The capture copies the ordinary print before the assignment replaces it. An unowned hero with
  // a CombatValue2 of 4200 is therefore written as "1000", and an owned one as "4200". The parse
  // is not touched.
  combat.print = [hero, owned = combat.print](const R& record) {
    return record.HaveRole[hero] ? owned(record) : Texts{"1000"};
  };
  return {
      .tag = Numbered("RoleN", hero.index),
      .fields = {Value("Grade", of(&H::Grade)), Value("HaveEx", of(&H::NowExperience)), combat,
                 Value("HaveSkin", of(&H::HaveSkin), Listed<Within>{skin}),
                 Value("UseSkin", of(&H::InUeSkin), skin),
                 Value("RoleStar", of(&H::RoleStar), Within(1, kTopStar)),
                 Value("RoleTalent", of(&H::Talent), Within(0, kTopTalent)),
                 Value("Awaken", of(&H::RoleAwakenType), Listed<Within>{{0, 2}, kAwakeningSteps}),
                 NumberList("BasicsA", of(&H::AllBasicsAttribute)),
                 NumberList("BonusA", of(&H::AllBonusAttribute)), NumberList("PerPlus", of(&H::AllPerPlus)),
                 NumberList("PerAttr", of(&H::AllPerAttr)), Value("EQNum", of(&H::RoleEquipment), slots),
                 Value("Rune", of(&H::RoleRune), slots), NumberList("CompeteTalent", of(&H::CompleteTalent)),
                 Value("EQSuit", of(&H::EquipmentSuit), OrNone<SuitCode>{})},
      .hero = hero};
}

FileSchema HeroGroupFile(int group) {
  FileSchema file{fmt::format("Role{}.xml", group), "RoleFile1", "Role"};
  // A hero's index is also its group's position, and the writer shifts a bit by that index to
  // choose the hero to rewrite. Heroes must therefore be added in index order, with none left out.
  for (int index = 0; index < RoleNum[group]; ++index) file.groups.push_back(HeroGroup({group, index}));
  return file;
}

/// The counter of pending commands starts at 0 in every run, so the file is written and never read.
FileSchema CounterFile() {
  // The field sets no parse. Calling an empty std::function throws, so code that reads the slot's
  // files has to step over this one.
  return {"SendNum.xml", "SendFile1", "SNum", {OwnGroup(0, {.tag = "Num", .print = [](const R&) {
                                                              return Texts{"0"};
                                                            }})}};
}

/// A prop list of so many prizes.
struct Prizes : Plain {
  explicit Prizes(std::size_t count) : count(count) {}
  bool Parse(std::string_view text, PropList& prizes) const {
    // The length is tested after the parse, so `prizes` may already be overwritten when this gives
    // false. With a count of 16, a well-formed list of 15 is refused.
    return Plain::Parse(text, prizes) && prizes.size() == count;
  }
  std::size_t count;
};

/// Prop lists joined by a separator; none of them is empty.
struct Tiers : Joined<> {
  explicit Tiers(std::string_view separator = "-") : Joined{separator} {}
  bool Parse(std::string_view text, std::span<PropList> tiers) const {
    // The emptiness test looks at the tiers already filled in, so a refusal can leave them
    // changed.
    return ParseEach(Split(text, separator), tiers, form) && std::ranges::none_of(tiers, &PropList::empty);
  }
};

/// Goals that all pay the same two kinds: "kind*kind^count%count*count%count…".
struct RankingGoals {
  // The kinds are taken from the first goal alone, so there must be at least one goal, and all
  // must name the same kinds in the same order. Goals of 5 A and 1 B, then 10 A and 2 B, print as
  // "A*B^5%1*10%2".
  static std::string Print(std::span<const PropList> goals) {
    const auto counts = [](const PropList& goal) {
      return Join(goal, "%", [](const Prop& prop) { return Plain::Print(prop.count); });
    };
    return Join(goals.front(), "*", [](const Prop& prop) { return prop.id.ToString(); }) + "^" +
           Join(goals, "*", counts);
  }
  static bool Parse(std::string_view text, std::span<PropList> goals) {
    FieldReader halves(text, "^");
    // Each call of `halves.Text()` moves on to the next part, so the kinds must be taken before
    // the counts.
    FieldReader kinds(halves.Text(), "*");
    FieldReader pairs(halves.Text(), "*");
    const auto ids = halves.Need(kinds.Finish(std::array{kinds.Value<PropId>(), kinds.Value<PropId>()}));
    for (PropList& goal : goals) {
      FieldReader counts(pairs.Text(), "%");
      // Braced initializers are evaluated from left to right, so the first number read goes to the
      // first kind. In "5%1", 5 belongs to `ids[0]` and 1 to `ids[1]`.
      goal = halves.Need(counts.Finish(PropList{{ids[0], counts.Int()}, {ids[1], counts.Int()}}));
    }
    return pairs.Finish(true) && halves.Finish(true);
  }
};

// Each pool has its own element, yet all carry record group 0. The two separators are the reverse
// of the defaults in FileSchema.
FileSchema PoolFile() {
  const Tiers dashed("—");
  return {.fileName = "AllProp.xml",
          .rootTag = "PropFile1",
          .rootName = "Prop",
          .groups = {{0, "LuckyDraw", {Value("NO0", &R::LuckyDAllProp, Prizes(16))}},
                     {0, "SlotM", {Value("NO0", &R::SlotMAllProp, Prizes(12))}},
                     {0, "HMG", {Value("NO0", &R::HMGProp0, Tiers()), Value("NO1", &R::HMGProp1, Tiers())}},
                     {0,
                      "Roulette",
                      {Value("NO0", &R::RoulettepProp0, dashed), Value("NO1", &R::RoulettepProp1, dashed)}},
                     {0,
                      "TaskDis",
                      {Value("NO0", &R::TaskDProp0, Tiers()), Value("NO1", &R::TaskDProp1, Tiers())}},
                     {0, "EDays", {Value("NO0", &R::EDAP1Prop, Tiers())}},
                     {0, "SRProp", {Value("NO0", &R::SRProp, RankingGoals{})}}},
          // In the record string the pools are ten fields of one group.
          .groupSeparator = "&",
          .fieldSeparator = "$"};
}

/// One member of a mail.
template <typename Member>
struct MailColumn {
  Member member;
  std::string Print(const Mail& mail) const { return Plain::Print(mail.*member); }
  bool Parse(std::string_view text, Mail& mail) const { return Plain::Parse(text, mail.*member); }
};

// One list of mails is stored as four parallel columns, matched by position. The titles must come
// first: that column grows the list, and the others fill in the mails it made.
FileSchema MailboxFile() {
  // The first column says how many mails there are.
  std::vector columns{GrowingEntries("MBName", &R::Mails, MailColumn{&Mail::title}),
                      Entries("MBContent", &R::Mails, MailColumn{&Mail::content}),
                      Entries("MBProp", &R::Mails, MailColumn{&Mail::attachments}),
                      Entries("MBTime", &R::Mails, MailColumn{&Mail::expiry})};
  for (Field& column : columns) column.numbersEntries = false;
  return {
      "MailBox.xml",
      "MailBox",
      "Information",
      {{0, "AllNum", {Value("NO0", &R::AllMBNum), Value("NO1", &R::AllMBNum2), Value("NO2", &R::AllMBNum3)}},
       {1, "MBC", std::move(columns)}}};
}

std::vector<FileSchema> AllSchemas() {
  std::vector<FileSchema> files = MainFileSchemas();
  // The order must follow SlotFile, because SchemaOf uses the enumerator as an index. The main
  // files have to fill positions 0 to 7 so that the bag lands on 8; one more or one fewer would
  // shift every later schema.
  files.insert(files.end(), {BagFile(),
                             {"EQ0.xml", "EQFile1", "EQ", StorePages("EQC", &R::EquipmentTypeNum)},
                             {"Rune0.xml", "RuneFile1", "Rune", StorePages("RuneC", &R::AllRune)},
                             HeroGroupFile(0),
                             HeroGroupFile(1),
                             CounterFile(),
                             PoolFile(),
                             MailboxFile()});
  return files;
}

}  // namespace

const FileSchema& SchemaOf(SlotFile file) {
  // Built at the first call and never changed afterwards, so the returned references stay valid
  // while the program runs.
  static const std::vector<FileSchema> kSchemas = AllSchemas();
  return kSchemas[static_cast<int>(file)];
}

}  // namespace veyloran::save
