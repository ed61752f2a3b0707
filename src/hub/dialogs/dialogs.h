/*
 * Builds each shared dialog from its layout on first request, under one common layer, and hands
 * back that same instance on later requests.
 */
#pragma once

#include "hub/dialogs/modal_dialogs.h"
#include "hub/dialogs/passing_notes.h"

namespace veyloran {

/// The main scene's one copy of each shared dialog, built when it is first needed. Panels go through the hub.
class Dialogs {
 public:
  Dialogs(GeneralClass& hub, Node& layer) : hub_(hub), layer_(layer) {}

  NumInterFunction& NumInter() { return Get(quantity_, "hub/quantity-dialog"); }
  InputInter& InputIn() { return Get(input_, "hub/input-dialog"); }
  SwitchTips& SwitchTipsIn() { return Get(confirm_, "hub/confirm-dialog"); }
  RewardInter& RewardIn() { return Get(reward_, "hub/reward-popup"); }
  RuleInter& RuleInfor() { return Get(rules_, "hub/rule-popup"); }
  HeroPicker& Picker() { return Get(picker_, "hub/hero-picker"); }
  PropInforInter& PropInter() { return Get(details_, "hub/prop-details"); }
  TipsREParnet& NumTipsP() { return Get(toasts_, "hub/prop-toasts"); }

 private:
  template <typename Kind>
  Kind& Get(std::optional<Kind>& dialog, std::string_view layout) {
    // The dialog is constructed inside its optional and not replaced afterwards, so references
    // handed out stay good for as long as this object lives.
    return dialog ? *dialog : dialog.emplace(Site{hub_, layer_.Instantiate(layout)});
  }

  GeneralClass& hub_;
  Node& layer_;
  // The dialogs lie in this object itself, and their key handlers capture `this`. Moving or
  // copying a built dialog would leave those handlers pointing at the old address.
  std::optional<NumInterFunction> quantity_;
  std::optional<InputInter> input_;
  std::optional<SwitchTips> confirm_;
  std::optional<RewardInter> reward_;
  std::optional<RuleInter> rules_;
  std::optional<HeroPicker> picker_;
  std::optional<PropInforInter> details_;
  std::optional<TipsREParnet> toasts_;
};

}  // namespace veyloran
