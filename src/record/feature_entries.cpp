/*
 * Converts the rows of feature lists between their record text and their structs. Parsing splits
 * the text with a `FieldReader` and takes the fields in written order; `Finish` then yields
 * nothing if a field was bad, missing or left over. Writing puts the fields out in the same order,
 * so the two directions must change together. The reads sit inside braces because those are
 * evaluated from left to right, which parentheses would not promise.
 */
#include "record/feature_entries.h"

#include "record/field_reader.h"

namespace veyloran {
namespace {

/// Fugitives and fortune tasks come in four qualities.
constexpr int kTopEntryQuality = 3;
constexpr int kTopEnchantQuality = 5;
constexpr std::string_view kNotStarted = "0";
constexpr std::string_view kNobodySent = "-1_-1";

// A prop takes up two fields of the row, since its id and its amount are split by the same "*".
Prop ReadProp(FieldReader& fields) { return {fields.Value<PropId>(), fields.Int()}; }

}  // namespace

std::optional<Enchantment> Enchantment::Parse(std::string_view text) {
  FieldReader fields(text, "_");
  return fields.Finish(Enchantment{fields.Int(0, kTopEnchantQuality), fields.UpTo(Attribute::SpeedPercent)});
}

std::string Enchantment::ToString() const { return fmt::format("{}_{}", quality, static_cast<int>(type)); }

std::optional<ArenaOpponent> ArenaOpponent::Parse(std::string_view text) {
  FieldReader fields(text, "*");
  // With the five positions a row has eight fields. A "*" inside the name would add a ninth, and
  // the row would be refused when read back.
  ArenaOpponent opponent{fields.Int(), std::string(fields.Text()), fields.Need(ParseInt64(fields.Text()))};
  for (auto& hero : opponent.heroes) hero = fields.ValueOrNone<HeroId>();
  return fields.Finish(std::move(opponent));
}

std::string ArenaOpponent::ToString() const {
  return fmt::format("{}*{}*{}*{}", rank, name, power,
                     Join(heroes, "*", [](const auto& hero) { return ToStringOrNone(hero); }));
}

std::optional<Fugitive> Fugitive::Parse(std::string_view text) {
  FieldReader fields(text, "*");
  return fields.Finish(Fugitive{fields.Int(0, kTopEntryQuality), fields.Int(0), fields.Value<HeroLook>(),
                                fields.Need(ParseDouble(fields.Text())),
                                fields.Need(ParseDouble(fields.Text())), fields.Value<DateTime>()});
}

std::string Fugitive::ToString() const {
  return fmt::format("{}*{}*{}*{}*{}*{}", quality, grade, look.ToString(), ExactText(maxHp), ExactText(hp),
                     expiry.ToString());
}

std::optional<CastleCell> CastleCell::Parse(std::string_view text) {
  // A cell without a floor is the bare "-1". It needs this early return because `UpTo` accepts
  // only 0 and above as a kind.
  if (text == kNoneText) return CastleCell{};
  FieldReader fields(text, "*");
  CastleCell cell{fields.UpTo(Kind::Stairs), fields.UpTo(State::Done)};
  // The kind decides how many fields follow: "2*1*0_5_2" is a shown monster, hero 0_5 in skin 2. A
  // field too many for the kind makes `Finish` refuse the cell.
  if (cell.kind == Kind::Treasure) cell.treasure = ReadProp(fields);
  if (cell.kind == Kind::Monster) cell.monster = fields.Value<HeroLook>();
  return fields.Finish(cell);
}

std::string CastleCell::ToString() const {
  if (kind == Kind::NoFloor) return std::string(kNoneText);
  std::string text = fmt::format("{}*{}", static_cast<int>(kind), static_cast<int>(state));
  if (kind == Kind::Treasure) text += "*" + treasure.ToString();
  if (kind == Kind::Monster) text += "*" + monster.ToString();
  return text;
}

std::optional<FortuneTask> FortuneTask::Parse(std::string_view text) {
  FieldReader fields(text, "*");
  const FortuneTask task{.grade = fields.Int(0, kTopEntryQuality),
                         .state = fields.UpTo(State::SpedUp),
                         .locked = fields.Int(0, 1) == 1,
                         .reward = ReadProp(fields),
                         .end = fields.ValueOrNone<DateTime>(kNotStarted),
                         .condition = fields.UpTo(Condition::Stars),
                         .hero = fields.ValueOrNone<HeroId>(kNobodySent)};
  // `HeroId::Parse` also accepts bosses, so they are ruled out here. A task with nobody sent
  // passes.
  fields.Require(!task.hero || task.hero->IsHero());
  return fields.Finish(task);
}

std::string FortuneTask::ToString() const {
  return fmt::format("{}*{}*{:d}*{}*{}*{}*{}", grade, static_cast<int>(state), locked, reward.ToString(),
                     ToStringOrNone(end, kNotStarted), static_cast<int>(condition),
                     ToStringOrNone(hero, kNobodySent));
}

}  // namespace veyloran
