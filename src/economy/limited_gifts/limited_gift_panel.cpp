/*
 * Shows the gift pages as tabs over two lists, one of claim rows and one of packs. The constructor
 * hides the tabs that are not on offer and picks the first that is; StartState then selects it,
 * draws it and sets the dots. SwitchPgaeShow fills both lists from the rules for the selected tab,
 * and the items' handlers pass their index back to those rules. After a claim or a purchase only
 * the item concerned is redrawn.
 */
#include "economy/limited_gifts/limited_gift_panel.h"

#include "economy/activities/event_screens.h"
#include "hub/rules/event_dots.h"

namespace veyloran::economy {
namespace {

struct GiftPageLook {
  std::string_view SwitchName;
  std::string_view rowLabel{};
  std::string_view unit{};  ///< of a free row's need
  bool (*dot)(const Player&) = nullptr;
};

// In GiftPage order, since the tab number is the index; pages without a dot function keep nullptr,
// and RedDotTips passes over them.
constexpr std::array<GiftPageLook, kGiftPageCount> kPages{{
    {"等级礼包", "领取等级", "级", RDD4_2_0},
    {"福利月礼", "累计登陆", "天", RDD4_2_1},
    {"每日礼包"},
    {"每周礼包"},
    {"每日豪礼", "每日广告币", "", RDD4_2_2},
    {"七日豪礼", "每周广告币", "", RDD4_2_3},
    {"超值礼包"},
    {"新服大礼"},
}};

}  // namespace

LimitedGiftFunction::LimitedGiftFunction(Site site) : GrantingPanel(site) {
  std::optional<int> firstOffered;
  for (int page = 0; page < kGiftPageCount; ++page) {
    const bool offered = IsGiftPageOffered(GenClass, static_cast<GiftPage>(page));
    tabs_.Child(page).SetActive(offered);
    if (offered && !firstOffered) firstOffered = page;
  }
  StartPageNum = firstOffered.value_or(0);
  tabs_.OnSelect([this](int) { SwitchPgaeShow(); });
}

void LimitedGiftFunction::StartState() {
  GenClass.CionPicture(props::kAdCoin);
  // Forgets the page drawn last, so that the page is drawn afresh even when the same tab is
  // selected again. If Select already fires the handler, the direct call finds the page drawn and
  // returns.
  OldPageNum = -1;
  tabs_.Select(StartPageNum);
  SwitchPgaeShow();
  RedDotTips();
}

void LimitedGiftFunction::RedDotTips() const {
  for (int page = 0; page < kGiftPageCount; ++page) {
    if (kPages[page].dot != nullptr) ShowDot(tabs_.Child(page), kPages[page].dot(GenClass));
  }
}

void LimitedGiftFunction::SwitchPgaeShow() {
  // Stores the new tab and compares the old one with it in a single step.
  if (std::exchange(OldPageNum, tabs_.UseNum()) == tabs_.UseNum()) return;
  view.Write("page-name/title", kPages[OldPageNum].SwitchName);
  TimeStateShow();
  rows_.SetActive(!IsPackPage(PageNum()));
  packs_.SetActive(IsPackPage(PageNum()));
  view.Get("chests").SetActive(PageNum() == GiftPage::ValuePacks);
  // GiftRows is empty for a pack page and GiftPacks for a row page, so filling both also empties
  // the hidden list.
  rows_.Fill(GiftRows(data, PageNum()),
             [this](Node&, const EventReward& row) { DrawRow(rows_.childCount() - 1, row); });
  packs_.Fill(GiftPacks(data, PageNum()),
              [this](Node&, const GiftPack& pack) { DrawPack(packs_.childCount() - 1, pack); });
  rows_.ScrollToStart();
  packs_.ScrollToStart();
}

void LimitedGiftFunction::TimeStateShow() const {
  auto& timeLeft = view.Get<Countdown>("time-left");
  IsProgressPage(PageNum()) ? timeLeft.Stop("无") : timeLeft.Run(AllEndTime[tabs_.UseNum()]);
}

void LimitedGiftFunction::DrawRow(int index, const EventReward& reward) {
  const GiftPageLook& look = kPages[tabs_.UseNum()];
  auto& row = rows_.Child<ClaimRow>(index);
  const Action claim = [this, index] { ClaimRowAt(index); };
  if (IsProgressPage(PageNum())) {
    const std::string title = fmt::format("{} {}{}", look.rowLabel, reward.need, look.unit);
    return ShowEventRow(row, title, reward, std::min(reward.progress, reward.need), claim);
  }
  ShowEventRow(row, look.rowLabel, reward, reward.progress, claim);
  row.Get("coin").SetActive(true);
  if (reward.claimed || reward.reached()) return;
  // Too few coins, say 12 against a need of 20: the key offers adverts instead. This has to follow
  // ShowEventRow, which was handed the claim action.
  row.key().K5State(KeyState::Marked, "观看");
  row.Bind("claim", [this] { JumpRecharge(); });
}

void LimitedGiftFunction::DrawPack(int index, const GiftPack& pack) {
  const Node& card = packs_.Child(index);
  const bool oneOff = IsOneOffPage(PageNum());
  card.Write("title", fmt::format("{}&礼包", pack.cost));
  card.Write("ratio", fmt::format("超值率\n{}%", pack.valuePercent));
  card.Write("worth", oneOff ? AdvertAmount(pack.value) : std::to_string(pack.value));
  card.Get("crystal").SetActive(!oneOff);
  card.Write("left", fmt::format("{}/{}", pack.left, pack.limit));
  card.Get<PropIcons>("rewards").Show(pack.prizes);
  card.Get<ClaimKey>("buy").K5State(pack.left > 0 ? KeyState::Ready : KeyState::Claimed,
                                    AdvertAmount(pack.cost));
  card.Bind("buy", [this, index] { BuyPack(index); });
}

// The row and the dot go by the ad coins that were held before the claim.
void LimitedGiftFunction::ClaimRowAt(int index) {
  EventRewards before = GiftRows(data, PageNum());
  if (!Received(SendLimitedGiftReceive(GenClass, PageNum(), index))) return;
  // Marked by hand, as the snapshot was taken before the claim set the flag in the record.
  before[index].claimed = true;
  DrawRow(index, before[index]);
  ShowDot(TabOf(PageNum()), std::ranges::any_of(before, &EventReward::claimable));
}

void LimitedGiftFunction::BuyPack(int index) {
  // Reads the packs again after the sale, so that the card shows the lowered stock.
  if (Received(SendLimitedGiftReceive(GenClass, PageNum(), index)))
    DrawPack(index, GiftPacks(data, PageNum())[index]);
}

void LimitedGiftFunction::JumpRecharge() const {
  if (!Refused(AdvertsLeftToday(data))) GenClass.AdInterShow();
}

}  // namespace veyloran::economy
