/*
 * Runs the two pages that spend event items one or ten at a time. The base wires the keys and
 * prices, and a press reaches the derived page's Use, which has the rules spend the items first
 * and plays effects only when they did not refuse. The boss page also draws the damage bar and
 * offers the step rewards.
 */
#include "economy/eight_day/ticket_pages.h"

#include "economy/eight_day/ticket_rules.h"
#include "platform/scene/particles.h"

namespace veyloran::economy {

EightDayTicketPage::EightDayTicketPage(Site site, PropId ticket) : EightDayPage(site) {
  for (const Draws draws : {Draws::One, Draws::Ten}) {
    const std::string key = draws == Draws::One ? "one" : "ten";
    // Use is pure virtual here, but it is only called on a press, when the derived page is fully
    // built.
    view.Bind(key, [this, draws] { Use(draws); });
    view.Get<CostLabel>(key + "-price").ShowNeed({ticket, CountOf(draws)});
  }
}

EightDayDrawPage::EightDayDrawPage(Site site) : EightDayTicketPage(site, kDrawTicket) {
  view.Get<PropIcons>("pool").Show(P7Prop());
}

void EightDayDrawPage::Use(Draws draws) {
  const auto prizes = SendEDAP7Time(GenClass, draws);
  if (Refused(prizes)) return;
  view.Get("gourd").Play("common#shake");
  view.Get<Particles>("sparks").Burst(24);
  GenClass.PlaySound("summon");
  draws == Draws::One ? GenClass.ReceivePropShow(*prizes) : GenClass.RewardIShow(*prizes);
  Changed();
}

EightDayBossPage::EightDayBossPage(Site site) : EightDayTicketPage(site, kAttackCharge) {
  view.Bind("step-reward", [this] { P8Reward1Show(); });
}

void EightDayBossPage::Redraw() {
  const auto& boss = data.EDAP8Data;
  view.Write("kills", fmt::format("X {}", boss[kEventBossKills]));
  view.Write("rewards-due", fmt::format("X {}", boss[kStepRewardsDue]));
  ShowDot(view.Get("step-reward"), boss[kStepRewardsDue] > 0);
  const int step = NextDamageStep(data);
  // Keeps the bar full once the last step is passed: damage of 15200 shows as 15000/15000.
  const int damage = std::min(boss[kEventBossDamage], step);
  view.Get<Bar>("damage").SetProgress(damage, step).SetText(fmt::format("{}/{}", damage, step));
}

void EightDayBossPage::Use(Draws charges) {
  if (Refused(SendEDAP8Time(GenClass, charges))) return;
  // The damage is already recorded, so the routine only has to show the throws.
  view.Start(P8EffectShow(CountOf(charges)));
  Changed();
}

Routine EightDayBossPage::P8EffectShow(int charges) {
  constexpr double kFlightSeconds = 0.35;
  constexpr double kSecondsApart = 0.09;
  for (int charge = 0; charge < charges; ++charge) {
    // Spreads the throws over five columns and three rows: the first three land at (0, 0), (72,
    // 40) and (-36, 80).
    const Vec2 aim((charge * 2 + 2) % 5 * 36 - 72, charge % 3 * 40);
    view.Get("throws").AddItem().SetPosition(aim).Write("hurt", -kDamagePerCharge);
    // The hit is scheduled without waiting for it, so throws overlap. With ten charges the last
    // starts after 0.81 seconds and strikes at about 1.16.
    view.After(kFlightSeconds, [this] {
      view.Get("boss").Play("common#shake");
      GenClass.PlaySound("hit");
    });
    co_await Wait(kSecondsApart);
  }
}

void EightDayBossPage::P8Reward1Show() {
  GenClass.RewardIShow(P8OwnProp(), {.keyState = ClaimState(data.EDAP8Data[kStepRewardsDue] > 0, false),
                                     .onOk = [this] { Claimed(ReceiveEDAP8Own(GenClass)); }});
}

}  // namespace veyloran::economy
