/*
 * Converts prop ids between text and PropId, choosing the layout by class and by how many numbers
 * follow it.
 */
#include "record/prop_id.h"

#include "record/field_reader.h"

namespace veyloran {

std::optional<PropId> PropId::Parse(std::string_view text) {
  FieldReader fields(text, "_");
  const PropClass propClass = fields.UpTo(PropClass::Skin);
  const int number = static_cast<int>(propClass);
  PropId id;
  if (propClass == PropClass::Skin) {
    // Braces make the reads run left to right, which the arguments of a plain call would not
    // guarantee.
    const HeroLook look{{fields.Int(), fields.Int()}, fields.Int()};
    id = Skin(look.hero, look.skin);
  } else if (propClass == PropClass::Equipment && fields.left() == 3) {
    // "6_2_1_3" gives code 2 * 16 + 1 * 4 + 3 = 39, the same id as "6_39". The ranges stop a kind
    // of 4 from passing as the next quality.
    id = Equipment({fields.Int(0, kQualityCount - 1), fields.Int(0, 3), fields.Int(0, 3)});
  } else if (fields.left() == 1) {
    id = PropId{number, fields.Int()};
  } else {
    id = PropId{number, fields.Int(), fields.Int()};
  }
  fields.Require(id.Exists());
  return fields.Finish(id);
}

std::string PropId::ToString() const {
  if (Class() == PropClass::Skin) return fmt::format("{}_{}", class_, AsSkin().ToString());
  // The long form is used whatever was read, so "6_39" prints as "6_2_1_3".
  if (Class() == PropClass::Equipment) {
    const EquipmentId piece = AsEquipment();
    return fmt::format("{}_{}_{}_{}", class_, piece.quality, piece.kind, piece.variant);
  }
  return rowWritten_ ? fmt::format("{}_{}_{}", class_, row_, index_) : fmt::format("{}_{}", class_, index_);
}

}  // namespace veyloran
