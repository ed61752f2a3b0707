/*
 * Draws a row for each seat and scales its bar against the largest amount on the page. `Load` must
 * come before `DataHTInShow`, as it copies the totals that both pages read; a change of tab only
 * redraws from that copy.
 */
#include "playback/statistics_panel.h"

namespace veyloran::playback {

using battle::Seat;

namespace {

constexpr Color kDamageInk = Color::Rgb(0xc02430), kHealingInk = Color::Rgb(0x1c8a3c);

}  // namespace

StatisticsPanel::StatisticsPanel(Site site) : Screen(site) {
  for (const Seat seat : battle::kSeats)
    rows_[seat] = &view.Get(fmt::format("tally-{}", static_cast<int>(seat.side))).AddItem();
  // The tab of the page shown does nothing.
  view.Get<KeyParent>("pages").OnSelect([this](int tab) {
    if (const auto page = static_cast<Page>(tab); page != page_) DataProgShow(page);
  });
  view.Bind("return", Hides(view));
}

void StatisticsPanel::Load(const battle::BattleRecord& record) {
  totals_ = record.totals;
  for (const Seat seat : battle::kSeats) {
    const auto& hero = record.setup.fighters[seat].hero;
    rows_[seat]->Get<Image>("portrait").SetPicture(hero ? LocalData::Face({*hero}) : "");
    rows_[seat]->Write("name", hero ? LocalData::HeroName(*hero) : "");
  }
}

void StatisticsPanel::DataHTInShow() {
  view.Get<KeyParent>("pages").Select(static_cast<int>(Page::Damage));
  // The tab handler ignores the page already in `page_`, so a newly loaded record needs this call
  // to be drawn.
  DataProgShow(Page::Damage);
  view.SetActive(true);
}

void StatisticsPanel::DataProgShow(Page page) {
  page_ = page;
  const bool damage = page == Page::Damage;
  const battle::PerSeat<double>& amounts = damage ? totals_.SaveAllHurt : totals_.SaveAllTrea;
  // Taken over both sides: with 500 as the largest, an amount of 200 fills its bar to 0.4. When
  // nobody has any, the bars are set to 0 without a division.
  const double largest = std::ranges::max(amounts.values);
  view.Write("title", damage ? "伤害统计" : "治疗统计");
  for (const Seat seat : battle::kSeats) {
    rows_[seat]
        ->Get<Image>("bar")
        .SetPicture(damage ? "ui/bar-enemy" : "ui/bar-health")
        .SetFill(largest > 0 ? static_cast<float>(amounts[seat] / largest) : 0);
    auto& value = rows_[seat]->Get<Label>("value").SetText(fmt::format("{:.0f}", std::round(amounts[seat])));
    value.SetColor(damage ? kDamageInk : kHealingInk);
  }
}

}  // namespace veyloran::playback
