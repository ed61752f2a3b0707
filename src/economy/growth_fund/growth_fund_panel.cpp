/*
 * Draws one fund at a time and lets its rows be claimed. Opening the panel or picking a tab leads
 * to SwitchPageShow, which stores the fund in PageNum and rebuilds the headline, preview and claim
 * rows; RewardState then fills in progress and key states from the save data. A claim changes only
 * those states, so it calls RewardState alone and leaves the rows standing.
 */
#include "economy/growth_fund/growth_fund_panel.h"

#include "economy/growth_fund/growth_fund_rules.h"
#include "hub/rules/milestones.h"

namespace veyloran::economy {
namespace {

struct FundHeadline {
  std::string_view GrowthName;
  std::string_view ReapProfit;
  std::string_view GrowthValue;  ///< What the rewards are said to be worth in crystal.
  std::string_view ReceiveCry;   ///< The fund's face value.
};

// Indexed by fund, so the order must match that of GrowthFundRewards and of GFPReceive.
constexpr std::array<FundHeadline, kGrowthFundCount> kHeadlines{{
    {"荣耀基金", "30倍的返利 !", "40000", "980"},
    {"天王基金", "40倍的返利 !", "60000", "1280"},
    {"至尊基金", "50倍的返利 !", "100000", "3280"},
}};

}  // namespace

GrowthFundFunction::GrowthFundFunction(Site site) : GrantingPanel(site) {
  for (const FundHeadline& headline : kHeadlines) Switch.AddItem<Toggle>().SetText(headline.GrowthName);
  Switch.OnSelect([this](int fund) {
    if (fund != PageNum) SwitchPageShow(fund);
  });
  view.Bind("close", Closes(OverlayCode::GrowthFund));
  PurchaseKey.OnClick([this] { GenClass.AdInterShow(); });
}

void GrowthFundFunction::StartState() {
  Switch.Select(0);
  // Draws fund 0 even when PageNum is already 0, as on a first opening, when the tab handler's
  // check skips the redraw.
  SwitchPageShow(0);
}

void GrowthFundFunction::SwitchPageShow(int fund) {
  PageNum = fund;
  const FundHeadline& headline = kHeadlines[fund];
  view.Write("fund", headline.GrowthName);
  view.Write("profit", headline.ReapProfit);
  view.Get<CostLabel>("worth").Show(props::kCrystal, headline.GrowthValue);
  view.Get<CostLabel>("face-value").Show(props::kCrystal, headline.ReceiveCry);
  view.Get("tree").Play("common#shake");

  const PropList rewards = GrowthFundRewards(fund);
  Node& preview = view.Get("preview");
  preview.Clear();
  rows_.Clear();
  for (int row = 0; row < std::ssize(rewards); ++row) {
    // Captures the row by value, because the click comes after the loop has ended.
    rows_.AddItem<ClaimRow>().Show("登录天数", PropList{rewards[row]}).key().OnClick([this, row] {
      SendGFP123(row);
    });
    const Node& cell = preview.AddItem();
    cell.Get<PropIcon>("item").Show(rewards[row]);
    cell.Write("days", fmt::format("累计{}天", GrowthFundDays(fund, row)));
  }
  rows_.ScrollToStart();
  RewardState();
}

void GrowthFundFunction::RewardState() const {
  for (int row = 0; row < rows_.childCount(); ++row) {
    const int need = GrowthFundDays(PageNum, row);
    // Capped for display: 9 login days against a need of 5 read as 5 / 5, while GrowthFundReached
    // tests the uncapped count.
    const int days = std::min(data.GFP2LandDays, need);
    auto& line = rows_.Child<ClaimRow>(row).SetProgress(days, need, fmt::format("{} / {}天", days, need));
    line.key().K5State(ClaimState(GrowthFundReached(data, PageNum, row), data.GFPReceive[PageNum][row]));
  }
  PurchaseKey.SetText(GrowthFundDebt(data).Caption(data));
}

void GrowthFundFunction::SendGFP123(int row) {
  if (!Received(ReceiveGFP123(GenClass, PageNum, row))) return;
  RewardState();
  view.Get("tree").Play("common#shake");
  GenClass.PlaySound("coin");
}

}  // namespace veyloran::economy
