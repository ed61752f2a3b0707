/*
 * Converts equipment and runes to and from their record text. An outer reader splits the text at
 * "*", and inner readers split single parts at "_". An inner `Finish` that yields nothing is
 * passed through `parts.Need`, which spoils the outer reader, so one bad number refuses the whole
 * entry.
 */
#include "record/gear.h"

#include "record/field_reader.h"

namespace veyloran {
namespace {

constexpr std::string_view kUnworn = "-1_-1_-1";
constexpr std::size_t kMostRuneAttributes = 4;

std::optional<Wearer> ReadWearer(FieldReader& parts) {
  // The unworn text has to be skipped as a whole, because its slot of -1 would fail the range
  // check below.
  if (parts.Skip(kUnworn)) return std::nullopt;
  FieldReader fields(parts.Text(), "_");
  const Wearer wearer{fields.Int(0, kGearSlotCount - 1), {fields.Int(), fields.Int()}};
  fields.Require(wearer.hero.IsHero());
  return parts.Need(fields.Finish(wearer));
}

std::string WearerText(const std::optional<Wearer>& wearer) {
  return wearer ? fmt::format("{}_{}", wearer->slot, wearer->hero.ToString()) : std::string(kUnworn);
}

PropId ReadId(FieldReader& parts, PropClass expected) {
  const auto id = parts.Value<PropId>();
  // Keeps a well-formed id of another class from being read as this kind of gear.
  parts.Require(id.Class() == expected);
  return id;
}

}  // namespace

std::optional<Equipment> Equipment::Parse(std::string_view text) {
  FieldReader parts(text, "*");
  const EquipmentId id = ReadId(parts, PropClass::Equipment).AsEquipment();
  // Only a part that is exactly "0" means fresh; "0_0_0_0" goes on to the long form.
  if (parts.Skip("0")) return parts.Finish(Equipment{.id = id, .fresh = true});

  FieldReader levels(parts.Text(), "_");
  Equipment piece = parts.Need(levels.Finish(Equipment{.id = id,
                                                       .star = levels.Int(0),
                                                       .strengthen = levels.Int(0),
                                                       .refine = levels.Int(0),
                                                       .locked = levels.Int() != 0}));
  piece.wearer = ReadWearer(parts);
  return parts.Finish(piece);
}

std::string Equipment::ToString() const {
  // The short form is used only if everything but the id is at its default. A piece that is not
  // fresh but has all its numbers at 0 is written in full, so the difference survives a reload.
  if (*this == Equipment{.id = id, .fresh = true}) return AsProp().ToString() + "*0";
  return fmt::format("{}*{}_{}_{}_{:d}*{}", AsProp().ToString(), star, strengthen, refine, locked,
                     WearerText(wearer));
}

std::optional<Rune> Rune::Parse(std::string_view text) {
  FieldReader parts(text, "*");
  const PropId id = ReadId(parts, PropClass::Rune);
  Rune rune{.kind = id.Row(), .grade = id.Index(), .wearer = ReadWearer(parts)};
  // Reading stops after four attributes. A fifth stays unread, and `Finish` then refuses the rune.
  while (parts.left() > 0 && rune.attributes.size() < kMostRuneAttributes) {
    FieldReader fields(parts.Text(), "_");
    const AttributeAmount entry{fields.UpTo(Attribute::SpeedPercent), fields.Need(ParseFloat(fields.Text()))};
    rune.attributes.push_back(parts.Need(fields.Finish(entry)));
  }
  return parts.Finish(std::move(rune));
}

std::string Rune::ToString() const {
  std::string text = fmt::format("{}*{}", AsProp().ToString(), WearerText(wearer));
  for (const auto& [type, amount] : attributes)
    text += fmt::format("*{}_{}", static_cast<int>(type), ExactText(amount));
  return text;
}

}  // namespace veyloran
