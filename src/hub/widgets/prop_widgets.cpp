/*
 * Draws items, prices and holdings as icons with text, reading what the player holds from the hub.
 * Set stores the layout's attributes, and Built does the first drawing from them. Icons change
 * only when a Show call or a setter is made, while price labels and currency pills compare the
 * held count frame by frame and redraw when it differs. The richer variants build on a plain Show
 * that resets colours, so their own colours must come after it.
 */
#include "hub/widgets/prop_widgets.h"

#include "hub/dialogs/dialogs.h"
#include "hub/panel.h"
#include "hub/rules/number_words.h"
#include "platform/scene/layout_attribute.h"

namespace veyloran {
namespace {

constexpr Color kPlainCount{};
constexpr Color kPlainOutline = Color::Rgb(0x2b172b);

/// "0_1", or "0_1*500".
Prop PropOf(const LayoutAttribute& attribute) {
  // A bare id is tried first and gets a count of 0; callers that need only the id ignore the
  // count.
  if (const auto id = PropId::Parse(attribute.text())) return {*id, 0};
  if (const auto prop = Prop::Parse(attribute.text())) return *prop;
  attribute.Fail("a prop id, with or without a count");
}

std::string NeedText(std::int64_t held, std::int64_t needed) {
  return WangWord(held) + "/" + WangWord(needed);
}

}  // namespace

ShownProps::ShownProps(const PropList& props) {
  for (const Prop& prop : props) entries.push_back({prop.id, WangWord2(prop.count)});
}

PropIcon::PropIcon(Stage& stage, GeneralClass& hub) : Button(stage), hub_(hub) {
  OnHold(
      [this] {
        // Both conditions are read when the hold happens, so later calls to Show, ShowEmpty or
        // SetDetails take effect without binding again.
        if (details_ && id_) hub_.dialogs().PropInter().NumShow(*id_, *this);
      },
      [this] {
        if (details_) hub_.dialogs().PropInter().Close();
      });
}

bool PropIcon::Set(const LayoutAttribute& attribute) {
  if (attribute == "details")
    details_ = attribute.Flag();
  else if (attribute == "prop")
    id_ = PropOf(attribute).id;
  else
    return Button::Set(attribute);
  return true;
}

void PropIcon::Built() {
  if (id_) Show(*id_);
}

// Hiding a part that was never made creates nothing and returns null. A part that exists is
// returned even when it has just been hidden, so a result that is not null does not mean the part
// is visible.
Node* PropIcon::Extra(std::string_view name, bool shown) {
  Node* part = Find(name);
  if (part == nullptr && shown) part = &AddItem(name).SetName(std::string(name));
  return part != nullptr ? &part->SetActive(shown) : nullptr;
}

PropIcon& PropIcon::Show(PropId id, std::string_view count) {
  if (!id.Exists()) return ShowEmpty();
  id_ = id;
  // An item outside the catalogue is drawn as a hero or skin card, which shows its kind and no
  // count.
  const bool isCard = !id.InCatalogue();
  SetPicture(LocalData::AllPFrame(LocalData::PropFrame(id)));
  Get<Image>("icon").SetPicture(LocalData::AllProp(id));
  // The colours are reset because an earlier ShowNeed may have left the count red or green.
  Get<Label>("count").SetText(isCard ? "" : count).SetColor(kPlainCount).SetOutlineColor(kPlainOutline);
  Extra("fragment", id.IsFragment());
  // Clears the levels of equipment shown here before; the overload for equipment turns them on
  // again afterwards.
  Extra("levels", false);
  if (Node* card = Extra("card", isCard))
    card->Write("kind", id.Class() == PropClass::Hero ? "英雄" : "皮肤");
  return *this;
}

PropIcon& PropIcon::Show(const Prop& prop) { return Show(prop.id, WangWord2(prop.count)); }

PropIcon& PropIcon::ShowNeed(const Prop& price) {
  const std::int64_t held = hub_.ReadPropNum(price.id);
  Show(price.id, NeedText(held, price.count));
  // Must follow Show, which puts the plain colours back.
  ColorChange(Get<Label>("count"), held, price.count);
  return *this;
}

PropIcon& PropIcon::Show(const Equipment& piece) {
  Show(piece.AsProp());
  // A piece with no levels or stars at all gets no such part. Otherwise each level that is zero is
  // written as blank.
  if (Node* levels = Extra("levels", piece.strengthen > 0 || piece.refine > 0 || piece.star > 0)) {
    levels->Write("strengthen", piece.strengthen > 0 ? std::to_string(piece.strengthen) : "");
    levels->Write("refine", piece.refine > 0 ? std::to_string(piece.refine) : "");
    levels->Get<StarRow>("stars").RoleStarShow(piece.star);
  }
  return *this;
}

PropIcon& PropIcon::ShowEmpty() {
  // Without an id, a hold opens no details.
  id_.reset();
  SetPicture("ui/frame-empty");
  Get<Image>("icon").SetPicture("");
  Write("count", "");
  for (const char* part : {"fragment", "levels", "card"}) Extra(part, false);
  return *this;
}

PropIcon& PropIcon::SetSelected(bool selected) {
  Extra("selection", selected);
  return *this;
}

PropIcon& PropIcon::SetDetails(bool details) {
  details_ = details;
  return *this;
}

PropIcons& PropIcons::Show(const ShownProps& props) {
  Clear();
  for (const ShownProp& prop : props.entries) AddItem<PropIcon>().Show(prop.id, prop.count);
  return *this;
}

bool CostLabel::Set(const LayoutAttribute& attribute) {
  if (attribute != "prop") return Node::Set(attribute);
  fixed_ = PropOf(attribute);
  return true;
}

void CostLabel::Built() {
  // A price from the layout goes through the text overload, so it keeps its plain colour and does
  // not follow the holdings.
  if (fixed_) Show(fixed_->id, WangWord(fixed_->count));
  OnFrame([this](float) {
    // The copy is needed: Follow takes a reference and calls Show, which resets price_ before
    // Follow has finished with the price.
    if (price_ && hub_.ReadPropNum(price_->id) != held_) Follow(Prop(*price_), withHeld_);
  });
}

CostLabel& CostLabel::Show(PropId id, std::string_view text) {
  // Forgetting the price stops the frame check from overwriting this text.
  price_.reset();
  Get<Image>("icon").SetPicture(LocalData::AllProp(id));
  Get<Label>("amount").SetText(text).SetColor(kPlainCount).SetOutlineColor(kPlainOutline);
  return *this;
}

CostLabel& CostLabel::Show(const Prop& price) {
  Follow(price, false);
  return *this;
}

CostLabel& CostLabel::ShowNeed(const Prop& price) {
  Follow(price, true);
  return *this;
}

void CostLabel::Follow(const Prop& price, bool withHeld) {
  held_ = hub_.ReadPropNum(price.id);
  Show(price.id, withHeld ? NeedText(held_, price.count) : WangWord(price.count));
  // Without the held part, an affordable price keeps the plain colour and only a short one turns
  // red. With it, the text is coloured either way.
  if (withHeld || held_ < price.count) ColorChange(Get<Label>("amount"), held_, price.count);
  // Stored last, since the Show above has just cleared it.
  price_ = price;
  withHeld_ = withHeld;
}

bool CurrencyPill::Set(const LayoutAttribute& attribute) {
  if (attribute != "prop") return Image::Set(attribute);
  currency_ = PropOf(attribute).id;
  return true;
}

void CurrencyPill::Built() {
  Bind("buy", [this] { Buy(); });
  OnFrame([this](float) { Refresh(); });
  Show(currency_);
}

CurrencyPill& CurrencyPill::Show(PropId currency) {
  currency_ = currency;
  Get<Image>("icon").SetPicture(LocalData::AllProp(currency));
  // Buy relies on this: with the key hidden for other currencies, whatever is neither crystal nor
  // gold there is taken for buns.
  Get("buy").SetActive(currency == props::kCrystal || currency == props::kGold || currency == props::kBun);
  Refresh();
  return *this;
}

void CurrencyPill::Refresh() {
  const std::int64_t held = hub_.ReadPropNum(currency_);
  // drawn_ starts empty and so differs from any count, which makes the first call write. Later
  // calls touch the label only when the number changes.
  if (std::exchange(drawn_, held) != held) Write("count", WangWord(held));
}

void CurrencyPill::Buy() {
  if (currency_ == props::kCrystal) {
    hub_.AllGain.JionWindow(WindowCode::CrystalPacks);
  } else {
    hub_.AllGain.JoinToge(currency_ == props::kGold ? OverlayCode::BuyGold : OverlayCode::BuyBuns);
  }
}

}  // namespace veyloran
