/*
 * Draws places and the table of their rewards. `Show` turns each tier into one row, using
 * `ShowPlace` for the medal, `Caption` for the range and `InFull` where amounts need every digit.
 */
#include "social/ranks/reward_tiers.h"

#include <fmt/format.h>

namespace veyloran::social {
namespace {

std::string Caption(const RewardTier& tier) {
  if (tier.last == RewardTier::kAndBelow) return fmt::format("第{}名及以后", tier.first);
  if (tier.last == tier.first) return fmt::format("第{}名", tier.first);
  return fmt::format("第{}～{}名", tier.first, tier.last);
}

}  // namespace

ShownProps InFull(const PropList& props) {
  ShownProps shown;
  for (const Prop& prop : props) shown.entries.push_back({prop.id, std::to_string(prop.count)});
  return shown;
}

void ShowPlace(const Node& mark, int place) {
  const bool medal = place >= 1 && place <= kMedals;
  // Pictures count from 0, so place 1 uses "ui/medal-0".
  mark.Get<Image>("medal").SetPicture(medal ? fmt::format("ui/medal-{}", place - 1) : "");
  mark.Write("number", medal ? "" : std::to_string(place));
}

void RewardTiersPopup::Show(std::span<const RewardTier> tiers, std::string_view ownPlace) {
  auto& list = view.Get<ScrollView>("tiers");
  list.Fill(tiers, [](Node& row, const RewardTier& tier) {
    // Only a tier of a single place can carry a medal: 3 to 3 does, while 2 to 3 would get the
    // crest.
    const bool medal = tier.first == tier.last && tier.first <= kMedals;
    ShowPlace(row.Get("place").SetActive(medal), tier.first);
    row.Get("crest").SetActive(!medal);
    row.Write("range", Caption(tier));
    row.Get<PropIcons>("rewards").Show(tier.inFull ? InFull(tier.rewards) : ShownProps(tier.rewards));
  });
  list.ScrollToStart();
  view.Write("own-place", ownPlace);
  Open();
}

}  // namespace veyloran::social
