/*
 * Fills the login, milestone and task pages with rows from reward lists built anew from the record
 * at each Redraw. A row's number serves for both its title and its claim, so the lists must keep
 * the order that the claiming rules index by. A granted claim redraws the page through Claimed.
 */
#include "economy/eight_day/daily_pages.h"

#include "economy/eight_day/daily_rules.h"

namespace veyloran::economy {
namespace {

constexpr std::array<std::string_view, kEightDayTasks> P5TaskName{
    "击杀10次追捕Boss", "购买金币3次", "累计消费水晶150", "竞技场胜5次", "完成每日任务5个", "挂机加速2次"};

/// Fills a page's list; `title` and `claim` take the number of a row.
template <typename Title, typename Claim>
void FillRows(const Node& page, std::span<const EventReward> rewards, Title title, Claim claim) {
  int index = 0;
  page.Get("list").Fill<ClaimRow>(rewards, [&](ClaimRow& row, const EventReward& reward) {
    // The number is bound by value, so each row keeps its own although the counter moves on.
    ShowEventRow(row, title(index), reward, reward.progress, std::bind_front(claim, index));
    ++index;
  });
}

}  // namespace

void EightDayLoginPage::Redraw() {
  const EventRewards days = EightDayLogins(data);
  FillRows(
      view, days, [](int day) { return fmt::format("累计登陆{}天", day + 1); },
      [this](int day) { Claimed(ReceiveEDAP1(GenClass, day)); });
  ShowFeaturedHero(view, days.front().prizes);
}

void EightDayMilestonePage::Redraw() {
  FillRows(
      view, EightDayMilestones(data), [](int) { return "持有广告币"; },
      [this](int row) { Claimed(ReceiveEDAP3(GenClass, row)); });
}

void EightDayTaskPage::Redraw() {
  const EventRewards tasks = EightDayTasks(data);
  const auto claim = [this](int task) { Claimed(ReceiveEDAP5(GenClass, task)); };
  // The list holds seven entries: the first six become rows, and the last is the bonus, drawn
  // apart below and claimed as number 6.
  FillRows(
      view, std::span(tasks).first(kEightDayTasks), [](int task) { return P5TaskName[task]; }, claim);

  const EventReward& bonus = tasks.back();
  ShowEventReward(view.Get("bonus"), bonus, std::bind_front(claim, kEightDayTasks));
  auto& bar = view.Get<Bar>("completion")
                  .SetProgress(static_cast<double>(bonus.progress), static_cast<double>(bonus.need));
  ShowNeedReached(bar.Get<Label>("label"), bonus.progress, bonus.need);
}

}  // namespace veyloran::economy
