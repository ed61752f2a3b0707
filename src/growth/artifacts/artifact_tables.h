#pragma once

// The nine artifacts, and what their grades, enchantments and gems give the wearer.

#include "record/saved_record.h"

namespace veyloran::growth {

inline constexpr int kEnchantSlots = 5;
inline constexpr int kArtifactGems = 6;
/// Every fifth grade gives the artifact's own bonus in place of attack, defence and HP, and opens a slot.
inline constexpr int kGradesPerBonus = 5;

std::string_view ArtiName(int artifact);
/// The fifth-grade bonus in words.
std::string_view ArtifactA1(int artifact);

/// Of the step that reaches `grade`.
AttributeList ArtifactGradeGain(int artifact, int grade);
AttributeAmount EnchantGain(Enchantment enchantment);
/// Of `levels` levels of one gem.
AttributeAmount GemGain(int artifact, int gem, int levels);
/// All that an artifact gives as it stands.
AttributeList ArtifactTotal(const SavedRecord& data, int artifact);

}  // namespace veyloran::growth
