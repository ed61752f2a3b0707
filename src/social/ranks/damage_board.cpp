/*
 * Formats boss damage as text and as a share of HP, and fills the pop-up that shows the player's
 * own damage.
 */
#include "social/ranks/damage_board.h"

#include <fmt/format.h>

namespace veyloran::social {

std::string DamageText(double damage) { return RoundedText(damage, 0); }

void ShowDamageShare(Bar& bar, double damage, double hp) {
  // Damage 250 against 2000 HP reads "12.50%".
  bar.SetProgress(damage, hp).SetText(fmt::format("{:.2f}%", 100 * damage / hp));
}

void DamageRankingPopup::Show(double damage, std::string_view ownPlace, bool leads) {
  view.Get("vacant").SetActive(!leads);
  // The podium is filled even while hidden; `leads` decides only which of the two nodes is
  // visible.
  const Node& leader = view.Get("leader").SetActive(leads);
  leader.Get<Portrait>("portrait").Show(data.HeadPor, data.Frame);
  leader.Write("name", data.OwnName);
  leader.Write("level", fmt::format("Lv.{}", data.MainGrade));
  leader.Write("damage", DamageText(damage));
  view.Write("own-place", ownPlace);
  view.Write("own-damage", DamageText(damage));
  Open();
}

}  // namespace veyloran::social
