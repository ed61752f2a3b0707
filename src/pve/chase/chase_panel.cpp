/*
 * Shows the wanted list as posters, together with the day's points and their rewards. Posters and
 * the detail view name a fugitive by its index, so a change in the list calls for a rebuild by
 * AddWantedCircular. drawn_ is a copy of the list as last drawn and tells StartState whether that
 * is needed. Expired fugitives are looked for on each frame.
 */
#include "pve/chase/chase_panel.h"

#include "hub/rules/mode_dots.h"
#include "pve/chase/chase_rules.h"

namespace veyloran::pve {

void ChaseMilestonesPopup::AddInterfaceShow() {
  view.Write("points/value", data.AllChaseintegral);
  Node& rows = view.Get("rows");
  // The rows are built anew on opening and again after a claim, so they must be cleared first.
  rows.Clear();
  for (int milestone = 0; milestone < std::ssize(data.AddRChase); ++milestone) {
    const int need = LocalData::ChaseNeedIntegral[milestone];
    const KeyState state = ClaimState(data.AllChaseintegral >= need, data.AddRChase[milestone]);
    rows.AddItem<ClaimRow>()
        .Show(fmt::format("积分累计{}", need), ChaseMilestoneReward(milestone))
        .SetProgress(std::min(data.AllChaseintegral, need), need)
        .key()
        .K5State(state, state == KeyState::Waiting ? "未完" : "")
        .OnClick(Gated([this, milestone] { ClickAddRData(milestone); }));
  }
  Open();
}

void ChaseMilestonesPopup::ClickAddRData(int milestone) {
  const auto granted = ClaimChaseMilestone(GenClass, milestone);
  if (Refused(granted)) return;
  GenClass.ReceivePropShow(*granted);
  AddInterfaceShow();
  // Lets the owner redraw what depends on the claims, such as the dot on its milestone button.
  claimed_();
}

ChaseFunction::ChaseFunction(Site site) : Panel(site) {
  view.Bind("shop", Opens(WindowCode::Shop));
  view.Bind("milestones", [this] { AdditionalInterface.AddInterfaceShow(); });
  view.Bind("help", Explains(RuleText::Chase));
  view.OnFrame([this](float) { ReceiveChaseRemove(); });
}

void ChaseFunction::StartState() {
  GenClass.CionPicture(props::kChaseToken);
  // With an unchanged list the posters still fit, and only the counts need drawing.
  if (drawn_ == data.ChaseInfor) return WCNumShow();
  // Idle rewards have changed the list, so the detail view's index means another fugitive or none.
  WCInterface.Close();
  AddWantedCircular();
}

void ChaseFunction::CloseState() { WCParent.ScrollToStart(); }

void ChaseFunction::AddWantedCircular() {
  drawn_ = data.ChaseInfor;
  WCParent.Clear();
  for (int index = 0; index < std::ssize(drawn_); ++index) {
    auto& poster =
        WCParent.AddItem<Button>().OnClick([this, index] { WCInterface.ChaseInterfaceShow(index); });
    DrawWantedPoster(poster, drawn_[index], "剩余血量:");
  }
  WCNumShow();
}

void ChaseFunction::WCNumShow() const {
  // The allowance is not enforced, so the count left stops at nothing rather than going below it.
  ShowCounter(view.Get("fights"), std::max(0, data.ChaseUpperNum - data.ChaseNowNum), data.ChaseUpperNum);
  view.Write("today/value", data.AllChaseintegral);
  view.Get("nobody").SetActive(data.ChaseInfor.empty());
  ShowDot(view.Get("milestones"), RDD3_6_0(GenClass));
}

void ChaseFunction::ReceiveChaseRemove() {
  // Read once, so the test, the detail view and the removal all go by the same moment.
  const DateTime now = GenClass.clock.Now();
  // The earliest expiry decides whether there is anything to do. An empty list has no minimum and
  // must be ruled out first.
  if (data.ChaseInfor.empty() || std::ranges::min(data.ChaseInfor, {}, &Fugitive::expiry).expiry > now)
    return;
  // Told before the removal, while the list still has the indices the detail view knows.
  WCInterface.FollowRemoval(now);
  SendChaseRemove(GenClass, now);
  AddWantedCircular();
}

}  // namespace veyloran::pve
