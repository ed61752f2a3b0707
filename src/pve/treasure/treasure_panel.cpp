/*
 * Draws treasure rewards for keys and plays the chest's animation around them. A click on the
 * one-key or ten-key offer sends the draw first; once it is granted, the chest rattles, bursts
 * open and then lists the rewards. Closing that list, or the window, stops the clips and shuts the
 * chest again.
 */
#include "pve/treasure/treasure_panel.h"

#include "pve/treasure/treasure_rules.h"

namespace veyloran::pve {

TreasureFunction::TreasureFunction(Site site) : AdventureAnnex(site) {
  view.Bind("preview", [this] { TreaRewardPShow(); });
  for (const int times : {1, 10}) {
    const Node& offer = view.Get(fmt::format("open-{}", times));
    offer.Get<CostLabel>("keys").ShowNeed({props::kChestKey, times});
    offer.Bind("open", Gated([this, times] { TreaKeyClick(times); }));
  }
}

void TreasureFunction::CloseState() {
  AdventureAnnex::CloseState();
  TreaEffectClose();
}

void TreasureFunction::TreaRewardPShow() const {
  ShownProps preview;
  for (const Prop& reward : TreasureTable())
    preview.entries.push_back({reward.id, reward.count > 0 ? std::to_string(reward.count) : "1～5"});
  GenClass.RewardIShow(preview, {.title = kPreviewTitle, .iconsPerRow = 6});
}

void TreasureFunction::TreaKeyClick(int times) {
  const auto granted = SendTreasureDraw(GenClass, times);
  // The rewards are already settled here, so the animation only presents them; a refusal plays
  // nothing.
  if (!Refused(granted)) TreaEffectShow(*granted);
}

void TreasureFunction::TreaEffectShow(const PropList& granted) {
  // Captures the list by value, since the clips can end after the caller's own list is gone.
  const Action EffectStart = [this, granted] {
    GenClass.RewardIShow(
        granted, {.iconsPerRow = granted.size() == 1 ? 1 : 5, .onClose = [this] { TreaEffectClose(); }});
  };
  ShowChest(false);
  GenClass.PlaySound("chest");
  chest_.Play("pve#rattle", [this, EffectStart] {
    ShowChest(true);
    chest_.Play("pve#burst-open", EffectStart);
  });
}

void TreasureFunction::TreaEffectClose() const {
  chest_.clips().Stop();
  ShowChest(false);
}

void TreasureFunction::ShowChest(bool open) const {
  chest_.Get("closed").SetActive(!open);
  chest_.Get("opened").SetActive(open);
}

}  // namespace veyloran::pve
