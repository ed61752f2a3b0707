/*
 * Lets the player choose a hero and spend the day's wish on that hero's fragments. A choice passes
 * through two stages: marked_ while the chooser is open, then wished_ once it is confirmed. The
 * wish key hands wished_ to ReceiveUnionWish, and the granted fragments go on to the wheel effect.
 */
#include "social/guild/wish_pool.h"

#include "social/guild/guild_rules.h"

namespace veyloran::social {

GuildWishPool::GuildWishPool(Site site, Walk walk) : GuildHall(site, std::move(walk)) {
  view.Get<PropIcons>("gifts").Show(GuildWishGifts());
  view.Bind("slot", [this] { WishRoleFragmentShow(); });
  view.Bind("wish", Gated([this] { ClickWishKey(); }));
  chooser_.Bind("cancel", Hides(chooser_));
  chooser_.Bind("ok", [this] { ClickDetermineRole(); });
}

void GuildWishPool::Draw() {
  const bool made = data.IsWish != 0;
  // Once the wish is made the hero comes from the record, because wished_ is emptied on each visit
  // and would leave the slot blank.
  const auto hero = made ? data.WishRole : wished_;
  auto& slot = view.Get<Button>("slot");
  slot.SetEnabled(!made);
  slot.Get("empty").SetActive(!hero);
  auto& fragment = slot.Get<PropIcon>("fragment");
  fragment.SetActive(hero.has_value());
  if (hero) fragment.Show(PropId::Fragment(*hero));
  slot.SetText(hero ? LocalData::HeroName(*hero) : "选择人物");
  view.Get<ClaimKey>("wish").K5State(ClaimState(true, made), "许愿");
}

void GuildWishPool::WishRoleFragmentShow() {
  // Drops the mark of an earlier opening, so that the ok key does nothing until a hero is picked.
  marked_.reset();
  auto& list = chooser_.Get<ScrollView>("heroes");
  list.Fill<Button>(data.OwnedHeroes(), [&](Button& entry, HeroId hero) {
    const PropId fragment = PropId::Fragment(hero);
    entry.Get<PropIcon>("item").Show(Prop{fragment, data.Count(fragment)});
    // The position is worked out while the list is being filled, when this entry is the newest
    // child: the third hero gets 2.
    entry.SetText(LocalData::HeroName(hero)).OnClick([this, &list, hero, position = list.childCount() - 1] {
      marked_ = hero;
      MarkSelected(list, position);
    });
  });
  list.ScrollToStart();
  chooser_.SetActive(true);
}

void GuildWishPool::ClickDetermineRole() {
  if (!marked_) return;
  wished_ = marked_;
  chooser_.SetActive(false);
  Draw();
}

void GuildWishPool::ClickWishKey() {
  // No choice need have been made; an empty wished_ is refused there with a message.
  const auto granted = ReceiveUnionWish(GenClass, wished_);
  if (Refused(granted)) return;
  Draw();
  GenClass.ReceivePropShow(*granted);
  effect_.RoleShow((*granted)[granted->size() - 1]);
}

}  // namespace veyloran::social
