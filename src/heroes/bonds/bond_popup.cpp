/*
 * Shows the bonds as bars and lets the player activate them in order. RoleFetters holds the index
 * of the last active bond, so one number decides which bars are lit and which single key can be
 * live. The bars are built once; FettersState redraws their state on opening and after each
 * activation.
 */
#include "heroes/bonds/bond_popup.h"

#include "heroes/bonds/bond_rules.h"
#include "hub/rules/account_bonuses.h"
#include "hub/rules/prices.h"

namespace veyloran::heroes {
namespace {

constexpr std::array<std::string_view, kBondCount> kEmblems{"sun",   "flame", "rock",    "talisman",
                                                            "leaf",  "eye",   "feather", "moon",
                                                            "skull", "blade", "shield",  "heart"};

}  // namespace

BondPopup::BondPopup(Site site, Action activated) : Popup(site), activated_(std::move(activated)) {
  for (int bond = 0; bond < kBondCount; ++bond) {
    const auto [type, amount] = BondBonus(bond);
    const Node& bar = bars_.AddItem();
    bar.Get<Image>("emblem").SetPicture(fmt::format("effects/motif/{}", kEmblems[bond]));
    bar.Write("need", fmt::format("拥有     X{}", BondStars(bond)));
    bar.Write("gain", fmt::format("全体{}\nx{}%", LocalData::AllAttri[type], ShownText(amount)));
    bar.Bind("activate", [this, bond] { ClickFettersData(bond); });
  }
  view.Bind("shade", [this] { Close(); });
}

void BondPopup::FettersInterfaceShow() {
  FettersState();
  Open();
  // The next bond to activate is brought into view: when bond 3 was the last, that is bar 4, and
  // with all twelve active, 11 + 1 is held down to bar 11.
  bars_.ScrollTo(bars_.Child(std::min(data.RoleFetters + 1, kBondCount - 1)));
}

void BondPopup::FettersState() const {
  view.Write("star-total", data.AllStarRN);
  for (int bond = 0; bond < kBondCount; ++bond) {
    // Bond 0 can be activated only while RoleFetters is -1, and then no bar is lit.
    const bool active = bond <= data.RoleFetters;
    const bool tooFewStars = data.AllStarRN < BondStars(bond);
    const Node& bar = bars_.Child(bond);
    bar.Get<Image>("medal").SetPicture(active ? "ui/medallion-grand" : "ui/medallion");
    bar.Get("lit").SetActive(active);
    bar.Get("cover").SetActive(!active);
    bar.Get("too-few-stars").SetActive(tooFewStars);
    bar.Get("activate").SetGrey(tooFewStars || bond != data.RoleFetters + 1);
  }
}

void BondPopup::ClickFettersData(int bond) {
  if (Refused(CardRoleFetters(GenClass, bond))) return;
  FettersState();
  bars_.Child(bond).Get("medal").Play("common#bounce");
  GenClass.PlaySound("buff");
  activated_();
}

}  // namespace veyloran::heroes
