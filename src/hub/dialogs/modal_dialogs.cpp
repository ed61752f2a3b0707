/*
 * Shows one request at a time in each modal dialog and reports the outcome through callbacks.
 * NumShow stores the request and fills the controls before Open makes the view visible; an OK
 * handler whose test fails returns early and leaves the dialog open. The quantity and reward
 * dialogs run `onOk` before `onClose`, while the input, confirm and hero dialogs close first. A
 * callback may open the same dialog again and overwrite its stored request, so whatever is needed
 * later is copied out beforehand.
 */
#include "hub/dialogs/modal_dialogs.h"

#include "hub/rules/number_words.h"
#include "platform/platform.h"

namespace veyloran {
namespace {

struct RuleEntry {
  std::string_view title;
  std::string_view file;
};

// Indexed by RuleText, so the rows must keep that enum's order: RuleText::Mines is 4 and picks
// "mines".
constexpr std::array<RuleEntry, 9> AllRuleOb{{{"信息使用", "player-info"},
                                              {"任务规则", "chapter-tasks"},
                                              {"PK规则", "arena"},
                                              {"世界Boss规则", "world-boss"},
                                              {"矿产规则", "mines"},
                                              {"通天峰规则", "mountain"},
                                              {"追捕说明", "chase"},
                                              {"觉醒说明", "awakening"},
                                              {"周赛规则", "weekly-duel"}}};

/// From this many rows on, the reward pop-up scrolls.
constexpr int kScrollingRows = 3;

}  // namespace

ModalDialog::ModalDialog(Site site, std::string_view closeKey) : Screen(site) {
  view.SetActive(false).Bind(closeKey, [this] { Close(); });
}

void ModalDialog::Open(Action onClose, Vec2 position) {
  // A tip left from what came before would stand over the dialog's own rows.
  if (!view.active()) GenClass.TipsHide();
  // When the dialog is already open, this drops the earlier close callback without running it.
  CloseState = std::move(onClose);
  view.MoveTo(*view.parent());
  view.SetPosition(position).SetActive(true);
}

void ModalDialog::Close() { AcceptThenClose({}); }

void ModalDialog::AcceptThenClose(const Action& onOk) {
  // The callback is taken out and the view hidden before anything runs. If `onOk` opens this
  // dialog anew, the new callback stays stored for the new request, and the new view is not hidden
  // by the old one's closing.
  const Action closed = std::exchange(CloseState, {});
  view.SetActive(false);
  if (onOk) onOk();
  if (closed) closed();
}

void ModalDialog::ShowPrice(const std::optional<Prop>& price) const {
  auto& label = view.Get<CostLabel>("price");
  label.SetActive(price.has_value());
  if (price) label.Show(price->id, fmt::format(": {}", price->count));
}

bool ModalDialog::CanPay(const std::optional<Prop>& price) const {
  // No price counts as payable. This is a check only; nothing is deducted here.
  if (!price || GenClass.Has(*price)) return true;
  GenClass.TipsFS("钱币不足");
  return false;
}

NumInterFunction::NumInterFunction(Site site) : ModalDialog(site, "cancel") {
  view.Bind("minus", [this] { SetQuantity(Num - 1); });
  // The sum is made in 64 bits because Num may already be the largest int; SetQuantity then clamps
  // it to the maximum.
  view.Bind("plus", [this] { SetQuantity(Num + std::int64_t{1}); });
  view.Bind("ok", [this] { NumDetermine(); });
  // The share is rounded to whole units: with a maximum of 7, a share of 0.5 gives 3.5, which
  // becomes 4, and the slider is then set to 4/7.
  SliderKey.changed.Connect(
      [this](double share) { SetQuantity(std::llround(share * static_cast<double>(request_.max))); });
}

void NumInterFunction::NumShow(QuantityRequest request) {
  constexpr std::array<std::string_view, 3> kCaptions{"使用", "购买", "扫荡"};
  request_ = std::move(request);
  // A negative maximum becomes 0, since the clamp in SetQuantity needs a maximum of at least 0,
  // and the upper bound lets the quantity fit an int.
  request_.max = std::clamp<std::int64_t>(request_.max, 0, std::numeric_limits<int>::max());
  auto& icon = view.Get<PropIcon>("item");
  icon.SetActive(request_.item.has_value());
  if (request_.item) icon.Show(*request_.item);
  view.Get<Button>("ok").SetText(kCaptions[static_cast<size_t>(request_.use)]);
  // Needs the new request in place, as it also rewrites the slider and the price from it.
  SetQuantity(0);
  Open(request_.onClose, request_.position);
}

std::optional<Prop> NumInterFunction::Total() const {
  if (!request_.unitPrice) return std::nullopt;
  // A unit price of 30 and a quantity of 4 give 120; at quantity 0 the price shown is 0.
  return Prop{request_.unitPrice->id, request_.unitPrice->count * Num};
}

void NumInterFunction::SetQuantity(std::int64_t quantity) {
  Num = static_cast<int>(std::clamp<std::int64_t>(quantity, 0, request_.max));
  view.Write("quantity", Num);
  // With a maximum of 0 the quantity is 0 too, and the test avoids dividing 0 by 0.
  SliderKey.SetValue(Num == 0 ? 0 : static_cast<float>(Num) / static_cast<float>(request_.max));
  ShowPrice(Total());
}

void NumInterFunction::NumDetermine() {
  if (Num == 0) return GenClass.TipsFS("请选择数量");
  // Binding copies the callback and the quantity, so `onOk` may open this dialog again and replace
  // `request_` while it runs.
  if (CanPay(Total())) AcceptThenClose(std::bind_front(request_.onOk, Num));
}

InputInter::InputInter(Site site) : ModalDialog(site, "cancel") {
  view.Bind("ok", [this] { DetermineKey(); });
  InputText.submitted.Connect([this] { DetermineKey(); });
}

void InputInter::NumShow(InputRequest request) {
  request_ = std::move(request);
  InputText.SetText("");
  InputText.SetPrompt(request_.prompt);
  ShowPrice(request_.price);
  Open(request_.onClose, request_.position);
}

void InputInter::DetermineKey() {
  const std::string text = InputText.text();
  // The price is tested first, so a player who cannot pay gets that tip and the text is not
  // checked. Either failure keeps the dialog open with what was typed.
  if (!CanPay(request_.price) || Refused(ProhibitWorld(text, request_.maxLength, request_.kind))) return;
  // Copied before Close, whose callback may put a new request in `request_`.
  const auto accept = request_.onOk;
  Close();
  accept(text);
}

SwitchTips::SwitchTips(Site site) : ModalDialog(site, "cancel") {
  view.Bind("ok", [this] { DetermineKey(); });
}

void SwitchTips::NumShow(ConfirmRequest request) {
  request_ = std::move(request);
  view.Write("question", request_.text);
  ShowPrice(request_.price);
  Open(request_.onClose, request_.position);
}

void SwitchTips::DetermineKey() {
  if (!CanPay(request_.price)) return;
  const Action accept = request_.onOk;
  // Runs `onClose` ahead of `accept`, so a follow-up dialog opened by `accept` comes after the
  // closing work.
  Close();
  if (accept) accept();
}

RewardInter::RewardInter(Site site) : ModalDialog(site, "shade") {
  // Passes a copy, because the action may show another reward and so assign DetermineState while
  // it is still running.
  view.Bind("claim", [this] { AcceptThenClose(Action(DetermineState)); });
}

void RewardInter::NumShow(const ShownProps& props, RewardRequest request) {
  constexpr Vec2 kPitch{110, 124};
  constexpr Vec2 kPadding{20, 20};
  constexpr Vec2 kSheetMargin{80, 168};
  constexpr int kFewestColumns = 3;
  constexpr float kMostRowsInView = 3.4F;  // the cut row shows that more follow
  const int count = static_cast<int>(props.entries.size());
  // At least one column, even for an empty list, so that neither the row count nor the grid works
  // with 0 columns.
  const int columns = std::max(1, std::min(request.iconsPerRow, count));
  const int rows = std::max(1, VerNum(count, columns));
  const bool scrolls = rows >= kScrollingRows;
  // Five columns and three rows give 570 by 392, and the sheet 650 by 560. Two columns are still
  // given the width of three, 350, and five rows the height of 3.4, 441.6.
  const Vec2 room =
      kPitch * Vec2{std::max(columns, kFewestColumns), std::min<float>(rows, kMostRowsInView)} + kPadding;
  view.Write("title", request.title);
  view.Get("sheet").SetSize(room + kSheetMargin).SetPosition({0, -10});
  auto& icons = view.Get<ScrollView>("icons");
  icons.SetColumns(columns).SetSize(room).Fill(
      props.entries, [scrolls](const Node& cell, const ShownProp& prop) {
        cell.Get<PropIcon>("item").Show(prop.id, prop.count).SetDetails(!scrolls);
        cell.Write("name", LocalData::PropInfor(prop.id).name);
      });
  icons.ScrollToStart();
  // Stored before the next two lines, which show either the claim key or the hint depending on
  // whether there is an action.
  DetermineState = std::move(request.onOk);
  view.Get<ClaimKey>("claim").K5State(request.keyState).SetActive(DetermineState != nullptr);
  view.Get("hint").SetActive(DetermineState == nullptr);
  // The sound goes by the title, so a preview or a custom title opens silently.
  if (request.title == kRewardTitle) GenClass.PlaySound("reward");
  Open(std::move(request.onClose), request.position);
}

RuleInter::RuleInter(Site site) : ModalDialog(site, "shade") {
  view.Bind("close", [this] { Close(); });
}

void RuleInter::NumShow(RuleText rules, Action onClose) {
  const RuleEntry& entry = AllRuleOb[static_cast<size_t>(rules)];
  view.Write("title", entry.title);
  view.Write("rules", GenClass.platform.assets.Text(fmt::format("rules/{}", entry.file)));
  view.Get<ScrollView>("page").ScrollToStart();
  Open(std::move(onClose));
}

HeroPicker::HeroPicker(Site site) : ModalDialog(site, "cancel") {
  view.Bind("ok", [this] { DetermineKey(); });
}

void HeroPicker::NumShow(HeroRequest request) {
  request_ = std::move(request);
  // The old index belongs to the previous cards and must not carry over to the new list.
  marked_.reset();
  view.Write("title", request_.title);
  view.Get<Button>("ok").SetText(request_.okCaption);
  cards_.Fill<HeroCard>(request_.heroes, [this](HeroCard& card, HeroId hero) {
    // The card being filled is taken to be the last child, which makes its index the hero's
    // position in `request_.heroes`; DetermineKey relies on that.
    card.Show(hero, data.Hero(hero)).OnClick([this, index = cards_.childCount() - 1] { Mark(index); });
  });
  cards_.ScrollToStart();
  Open(request_.onClose);
}

void HeroPicker::Mark(int index) {
  // Unmarking comes first, so pressing the marked card again leaves it marked.
  if (marked_) cards_.Child<HeroCard>(*marked_).SetChosen(false);
  marked_ = index;
  cards_.Child<HeroCard>(index).SetChosen(true);
}

void HeroPicker::DetermineKey() {
  if (!marked_) return GenClass.TipsFS(request_.noChoiceTip);
  // Binds copies of the callback and the hero before Close, whose callback may replace the request
  // and its hero list.
  const Action accept = std::bind_front(request_.onOk, request_.heroes[*marked_]);
  Close();
  accept();
}

}  // namespace veyloran
