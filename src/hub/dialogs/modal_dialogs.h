#pragma once

#include "hub/panel.h"

namespace veyloran {

/// A pop-up over a shade. Opened again while open, it takes the new request.
class ModalDialog : public Screen {
 public:
  /// Pressing the control named `closeKey` closes it.
  ModalDialog(Site site, std::string_view closeKey);

 protected:
  void Open(Action onClose, Vec2 position = {});
  void Close();
  /// Runs `onOk` and then the close callback, either of which may open this dialog anew.
  void AcceptThenClose(const Action& onOk);
  /// Shows a price under the name "price", or hides that.
  void ShowPrice(const std::optional<Prop>& price) const;
  /// Says so when the player cannot pay.
  bool CanPay(const std::optional<Prop>& price) const;

 private:
  Action CloseState;
};

/// The quantity dialog.
class NumInterFunction : public ModalDialog {
 public:
  explicit NumInterFunction(Site site);
  void NumShow(QuantityRequest request);

 private:
  void SetQuantity(std::int64_t quantity);
  std::optional<Prop> Total() const;
  void NumDetermine();

  Slider& SliderKey = view.Get<Slider>("slider");
  QuantityRequest request_;
  int Num = 0;
};

/// The input dialog.
class InputInter : public ModalDialog {
 public:
  explicit InputInter(Site site);
  void NumShow(InputRequest request);

 private:
  void DetermineKey();

  InputField& InputText = view.Get<InputField>("input");
  InputRequest request_;
};

/// The confirm dialog.
class SwitchTips : public ModalDialog {
 public:
  explicit SwitchTips(Site site);
  void NumShow(ConfirmRequest request);

 private:
  void DetermineKey();

  ConfirmRequest request_;
};

/// The reward pop-up.
class RewardInter : public ModalDialog {
 public:
  explicit RewardInter(Site site);
  void NumShow(const ShownProps& props, RewardRequest request);

 private:
  Action DetermineState;
};

/// The rule pop-up.
class RuleInter : public ModalDialog {
 public:
  explicit RuleInter(Site site);
  void NumShow(RuleText rules, Action onClose);
};

/// Lets the player mark one of some heroes.
class HeroPicker : public ModalDialog {
 public:
  explicit HeroPicker(Site site);
  void NumShow(HeroRequest request);

 private:
  void Mark(int index);
  void DetermineKey();

  ScrollView& cards_ = view.Get<ScrollView>("heroes");
  HeroRequest request_;
  std::optional<int> marked_;
};

}  // namespace veyloran
