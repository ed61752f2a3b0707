#pragma once

#include "hub/widgets/shown_props.h"
#include "platform/ui/button.h"
#include "record/gear.h"

namespace veyloran {

class GeneralClass;

/// `<prop>`: an item in its quality frame. Holding it shows the item's details, unless `details="false"`;
/// then it lets presses through until it is given a click listener.
class PropIcon : public Button {
 public:
  PropIcon(Stage& stage, GeneralClass& hub);

  PropIcon& Show(PropId id, std::string_view count = {});
  PropIcon& Show(const Prop& prop);
  /// With "held/needed", red when short.
  PropIcon& ShowNeed(const Prop& price);
  /// With its strengthen and refine levels and its stars.
  PropIcon& Show(const Equipment& piece);
  /// An empty slot.
  PropIcon& ShowEmpty();
  PropIcon& SetSelected(bool selected);
  PropIcon& SetDetails(bool details);

  bool Set(const LayoutAttribute& attribute) override;
  void Built() override;

 protected:
  bool Catches(Vec2 point) const override { return ((details_ && id_) || bound()) && Button::Catches(point); }

 private:
  /// Shows or hides a part that most icons never need, and so is made on demand.
  Node* Extra(std::string_view name, bool shown);

  GeneralClass& hub_;
  std::optional<PropId> id_;
  bool details_ = true;
};

/// `<props>`: a row or grid of item icons.
class PropIcons : public Node {
 public:
  using Node::Node;
  PropIcons& Show(const ShownProps& props);
};

/// `<cost>`: a small icon and an amount. A price follows what the player holds by itself.
class CostLabel : public Node {
 public:
  CostLabel(Stage& stage, GeneralClass& hub) : Node(stage), hub_(hub) {}

  /// The amount, red when the player holds less.
  CostLabel& Show(const Prop& price);
  /// "held/needed", green or red.
  CostLabel& ShowNeed(const Prop& price);
  CostLabel& Show(PropId id, std::string_view text);

  bool Set(const LayoutAttribute& attribute) override;
  void Built() override;

 private:
  void Follow(const Prop& price, bool withHeld);

  GeneralClass& hub_;
  std::optional<Prop> price_;
  bool withHeld_ = false;
  std::int64_t held_ = 0;
  std::optional<Prop> fixed_;  ///< from the layout
};

/// `<currency prop="0_1">`: how much of something the player holds, always up to date. Crystal, gold and buns
/// have a key that leads to more.
class CurrencyPill : public Image {
 public:
  CurrencyPill(Stage& stage, GeneralClass& hub) : Image(stage), hub_(hub) {}

  CurrencyPill& Show(PropId currency);
  bool Set(const LayoutAttribute& attribute) override;
  void Built() override;

 private:
  void Refresh();
  void Buy();

  GeneralClass& hub_;
  PropId currency_;
  std::optional<std::int64_t> drawn_;
};

}  // namespace veyloran
