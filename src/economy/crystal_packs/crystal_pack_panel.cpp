/*
 * Lists the crystal packs and sells them through the rules. The constructor gives each card its
 * fixed yield, picture and price, while the VIP progress and the doubling marks are drawn from the
 * record when the state starts. After a purchase, only the mark of that pack is drawn again.
 */
#include "economy/crystal_packs/crystal_pack_panel.h"

#include "economy/common/advert_debt.h"
#include "economy/crystal_packs/crystal_pack_rules.h"
#include "economy/vip/vip_panel.h"
#include "economy/vip/vip_rules.h"

namespace veyloran::economy {
namespace {

/// The picture of each pack.
constexpr std::array<int, RCNum.size()> RCKeyType{0, 0, 0, 1, 1, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6};

}  // namespace

RechargeCrystalFunction::RechargeCrystalFunction(Site site) : GrantingPanel(site) {
  for (int pack = 0; pack < std::ssize(RCNum); ++pack) {
    const Node& card = RCInter.AddItem();
    // The plain yield, 90 for the first pack; the mark "doubled" stands for the extra on a first
    // purchase.
    card.Get<CostLabel>("yield").Show(props::kCrystal, std::to_string(PackCrystal(pack)));
    card.Get<Image>("heap").SetPicture(fmt::format("economy/crystal-packs/heap-{}", RCKeyType[pack]));
    card.Get<Button>("advert").SetText(AdvertAmount(RCNum[pack])).OnClick([this, pack] { ClickData(pack); });
  }
  view.Bind("privileges", Opens(WindowCode::Vip));
}

void RechargeCrystalFunction::StartState() {
  VipGradeShow();
  for (int pack = 0; pack < std::ssize(RCNum); ++pack) RC2TimesShow(pack);
  GenClass.CionPicture(props::kAdCoin);
}

void RechargeCrystalFunction::VipGradeShow() const {
  // At the top grade there is no next one to name or to gather experience for, so both texts below
  // switch to fixed words.
  const bool top = data.VipGrade >= kTopVip;
  view.Write("now", data.VipGrade);
  view.Write("next", top ? "已到达上限" : std::to_string(data.VipGrade + 1));
  view.Write("missing", top ? "无" : std::to_string(VipExperienceNeed(data) - data.VipEX));
  ShowVipExperience(view.Get<Bar>("experience"), data);
}

void RechargeCrystalFunction::RC2TimesShow(int pack) const {
  // The mark shows until the pack's first purchase sets its flag.
  RCInter.Child(pack).Get("doubled").SetActive(!data.RC2Times[pack]);
}

void RechargeCrystalFunction::ClickData(int pack) {
  // After a refusal, such as too few ad coins, the card stays as it is.
  if (!Received(ReceiveRCDetermine(GenClass, pack))) return;
  RC2TimesShow(pack);
  RCInter.Child(pack).Get("heap").Play("common#bounce");
  GenClass.PlaySound("coin");
}

}  // namespace veyloran::economy
