/*
 * Lets the player pick a free hero for one idle task and starts it. `ImplementShow` sets the task,
 * clears the last choice and deals a card for each candidate. Clicking a card sets `chosen_`, and
 * the start key passes both to `StartFortuneTask`, which checks them again. The owner's callback
 * runs only after a start that was not refused.
 */
#include "economy/fortune/fortune_assignment.h"

#include "economy/fortune/fortune_rules.h"

namespace veyloran::economy {

ImplementInterface::ImplementInterface(Site site, Action started)
    : Popup(site), started_(std::move(started)) {
  view.Bind("cancel", [this] { Close(); });
  view.Bind("start", [this] { DetermineImplement(); });
}

void ImplementInterface::ImplementShow(int task) {
  const FortuneTask& idle = data.WelfareContent.at(task);
  task_ = task;
  chosen_.reset();
  candidates_ = FreeFortuneHeroes(data);
  RoleParent.Fill<HeroCard>(candidates_, [&](HeroCard& card, HeroId hero) {
    card.Show(hero, data.Hero(hero)).OnClick([this, hero] { ClickRoleData(hero); });
    // Unfit heroes are tinted but keep their click handler; `ClickRoleData` turns them away.
    if (!MeetsFortuneCondition(idle, data.Hero(hero))) card.Get("face").SetTint(kLockedTint);
  });
  RoleParent.ScrollToStart();
  view.Get("nobody-free").SetActive(candidates_.empty());
  view.Write("condition", FortuneConditionText(idle));
  view.Get<PropIcon>("prize").Show(idle.reward);
  ChosenShow();
  Open();
}

void ImplementInterface::ClickRoleData(HeroId hero) {
  if (Refused(MeetsFortuneCondition(data.WelfareContent.at(task_), data.Hero(hero)))) return;
  chosen_ = hero;
  ChosenShow();
}

void ImplementInterface::ChosenShow() const {
  view.Get<Image>("chosen-face").SetPicture(chosen_ ? LocalData::Face({*chosen_}) : "").Play("common#pop");
  // Card and candidate share an index. With no choice made, the empty optional equals no hero, so
  // no card is marked.
  for (int card = 0; card < std::ssize(candidates_); ++card)
    RoleParent.Child<HeroCard>(card).SetChosen(candidates_[card] == chosen_);
}

void ImplementInterface::DetermineImplement() {
  if (Refused(StartFortuneTask(GenClass, task_, chosen_))) return;
  GenClass.PlaySound("wind");
  Close();
  started_();
}

}  // namespace veyloran::economy
