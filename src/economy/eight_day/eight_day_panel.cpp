/*
 * Runs the event window: a column of tabs, one page for each, and the dots on the tabs. A page is
 * made when its tab is first chosen and kept in its slot, so later switches only hide one page,
 * then show and redraw another. Dots are set at construction, renewed together by RestMP, and
 * renewed singly when a page signals a change.
 */
#include "economy/eight_day/eight_day_panel.h"

#include "economy/eight_day/daily_pages.h"
#include "economy/eight_day/dice_page.h"
#include "economy/eight_day/ticket_pages.h"
#include "economy/eight_day/trade_pages.h"
#include "hub/rules/event_dots.h"

namespace veyloran::economy {
namespace {

constexpr std::string_view SwitchFront = "巡天";

// Gives every page type a function of the same signature, so that a plain pointer to it fits in
// the constant table.
template <typename Page>
std::unique_ptr<EightDayPage> Make(Site site) {
  return std::make_unique<Page>(site);
}

struct EightDayTab {
  std::string_view word;
  std::string_view layout;
  std::unique_ptr<EightDayPage> (*make)(Site);
  bool (*dot)(const Player&) = nullptr;
};

// The position here is also the index of the tab and of its page slot. All nine entries are
// needed: a shorter list would leave a null maker to be called.
constexpr std::array<EightDayTab, EightDayActivityFunction::AllPNum> kTabs{{
    {"特惠", "showcase", Make<EightDayPage>},
    {"登陆", "logins", Make<EightDayLoginPage>, RDD4_3_1},
    {"寻宝", "board", Make<EightDayDicePage>, RDD4_3_2},
    {"回馈", "milestones", Make<EightDayMilestonePage>, RDD4_3_3},
    {"热卖", "shop", Make<EightDayShopPage>, RDD4_3_0},
    {"任务", "tasks", Make<EightDayTaskPage>, RDD4_3_4},
    {"兑换", "exchange", Make<EightDayExchangePage>, RDD4_3_5},
    {"抽奖", "draw", Make<EightDayDrawPage>, RDD4_3_7},
    {"Boss", "boss", Make<EightDayBossPage>, RDD4_3_6},
}};

}  // namespace

EightDayActivityFunction::EightDayActivityFunction(Site site) : Panel(site) {
  for (int page = 0; page < AllPNum; ++page) {
    Switch.AddItem<Toggle>().SetText(fmt::format("{}{}", SwitchFront, kTabs[page].word));
    RedDotTips(page);
  }
  Switch.OnSelect([this](int page) { SwitchPageShow(page); });
}

void EightDayActivityFunction::StartState() {
  GenClass.RetureKeyShow(fmt::format("{}活动", SwitchFront));
  view.Get<Countdown>("time-left").Run(data.EDAEndTime);
  Switch.Select(0);
  // Shows the first page even if Select does not report the choice. If it does, this call finds
  // the page current and returns.
  SwitchPageShow(0);
}

void EightDayActivityFunction::CloseState() {
  for (const auto& page : pages_) {
    if (page) page->CloseState();
  }
}

void EightDayActivityFunction::RestMP() {
  for (int page = 0; page < AllPNum; ++page) RedDotTips(page);
}

void EightDayActivityFunction::SwitchPageShow(int page) {
  if (page == OldPageNum) return;
  // No page is shown before the first switch, when the number is still -1.
  if (OldPageNum >= 0) pages_[OldPageNum]->view.SetActive(false);
  OldPageNum = page;
  // A reference to the slot, so the page made below is stored there and found at the next visit.
  std::unique_ptr<EightDayPage>& shown = pages_[page];
  if (!shown) {
    const EightDayTab& tab = kTabs[page];
    Node& layout = view.Get("pages").Instantiate(fmt::format("economy/eight-day/{}", tab.layout));
    shown = tab.make({GenClass, layout.SetName(std::string(tab.layout))});
    shown->changed.Connect([this, page] { RedDotTips(page); });
  }
  shown->view.SetActive(true);
  shown->Redraw();
}

void EightDayActivityFunction::RedDotTips(int page) const {
  if (kTabs[page].dot != nullptr) ShowDot(Switch.Child(page), kTabs[page].dot(GenClass));
}

}  // namespace veyloran::economy
