/*
 * Draws the achievement and badge pages from the saved data and passes claims and upgrades on to
 * the honour rules. Both pages build their entries on the first draw and only rewrite them
 * afterwards, so a draw can be repeated after any change. Clicking a badge opens its detail
 * pop-up; a raise there redraws the pop-up and then fires `raised`, on which the page behind it
 * redraws levels and dots.
 */
#include "social/player_info/honour_pages.h"

#include "hub/rules/mode_dots.h"
#include "hub/rules/prices.h"
#include "social/player_info/honour_rules.h"

namespace veyloran::social {
namespace {

constexpr const char* kTopLevelText = "已满级";
/// The progress is written on paper, in darker inks than the usual red and green.
constexpr Color kShortInk = Color::Rgb(0xd02a3a);
constexpr Color kReachedInk = Color::Rgb(0x1c8a3c);

std::string WithUnit(Attribute type, float value) {
  return ShownText(value) + (IsShownInPercent(type) ? "%" : " ");
}

}  // namespace

void AchievementPage::Draw() {
  for (int type = 0; type < kAchievementCount; ++type) {
    // A row is added only when the list is one short, so later draws reuse the rows and each click
    // handler is bound once. The handler's `type` equals the row's index.
    if (type == rows_.childCount())
      rows_.AddItem<ClaimRow>().key().OnClick(Gated([this, type] { SendPlayerAchi(type); }));
    const AchievementStage stage = AchievementStageOf(data, type);
    auto& row = rows_.Child<ClaimRow>(type).Show(stage.text, stage.reward);
    row.Get<Bar>("progress").SetProgress(stage.progress, stage.target).SetActive(true);
    row.SetNote(fmt::format("({}/{})", stage.progress, stage.target));
    row.Get<Label>("note").SetFontSize(19).SetColor(stage.progress < stage.target ? kShortInk : kReachedInk);
    // This has to be tested first: once all stages are claimed the target stays that of the last
    // one, so the progress can still reach it and the row would otherwise offer a claim.
    if (stage.finished) {
      row.key().K5State(KeyState::Claimed, "完成");
    } else if (stage.progress >= stage.target) {
      row.key().K5State(KeyState::Ready);
    } else {
      row.key().K5State(KeyState::Marked, "未完成");
    }
  }
}

// The redraw after a grant moves the row on to its next stage, or marks it as complete. A refused
// claim leaves the page as it was.
void AchievementPage::SendPlayerAchi(int type) {
  const auto granted = ReceivePlayerAchi(GenClass, type);
  if (Refused(granted)) return;
  GenClass.PlaySound("reward");
  GenClass.ReceivePropShow(*granted);
  Draw();
}

BadgePopup::BadgePopup(Site site) : LightPopup(site) {
  view.Bind("raise", [this] { BadgeUpGrade(); });
}

// The badge number is stored first because `BadgeChange2` and a later raise both read it.
void BadgePopup::ClickBadgeData(int badge) {
  ReceiveBadgeNumber = badge;
  const CatalogueEntry entry = LocalData::PropInfor(props::BadgeItem(badge));
  view.Write("title", entry.name);
  view.Write("source", "来源：" + entry.source);
  view.Get<Image>("emblem").SetPicture(entry.picture);
  view.Get<PropIcon>("fragment").Show(props::BadgeItem(badge));
  BadgeChange2();
  Open();
}

void BadgePopup::BadgeChange2() const {
  const int level = data.BadgeGrade[ReceiveBadgeNumber];
  const bool top = level >= kTopBadgeLevel;
  const Prop price = BadgePrice(ReceiveBadgeNumber);
  const std::int64_t held = data.Count(price.id);
  view.Write("level", fmt::format("Lv.{}", level));
  ColorChange(view.Get<Label>("held").SetText(fmt::format("{} / {}", held, price.count)), held, price.count);
  view.Write("this-level", fmt::format("Lv.{}", level));
  view.Write("next-level", top ? kTopLevelText : fmt::format("Lv.{}", level + 1));
  view.Get("attributes")
      .Fill(LocalData::BadgeAttri(ReceiveBadgeNumber), [&](Node& row, const BadgeBonus& entry) {
        // A badge at level 0 gives nothing yet, so its present value is set to 0 instead of being
        // asked from the entry. At the top level the branch below is not evaluated, so no value is
        // requested for a level past the last.
        const float now = level == 0 ? 0 : entry.At(level);
        row.Write("caption", LocalData::AllAttri[entry.type]);
        row.Write("value", top ? ShownText(now) : WithUnit(entry.type, now));
        row.Write("bonus", top ? kTopLevelText : WithUnit(entry.type, entry.At(level + 1)));
      });
}

void BadgePopup::BadgeUpGrade() {
  if (Refused(ReceivePlayerBadge(GenClass, ReceiveBadgeNumber))) return;
  GenClass.PlaySound("level-up");
  view.Get("emblem").Play("common#bounce");
  BadgeChange2();
  // Fired after the pop-up's own redraw, and only for a raise that went through.
  raised();
}

void BadgeTotalsPopup::BadgeAllAttributeShow() {
  // The callback receives only the level, so this counter supplies the badge's number. It relies
  // on the entries being filled in the order of `BadgeGrade`.
  int badge = 0;
  view.Get("emblems").Fill(data.BadgeGrade, [&](Node& entry, int level) {
    entry.Get<Image>("emblem")
        .SetPicture(LocalData::PropInfor(props::BadgeItem(badge++)).picture)
        .SetGrey(level == 0);
    entry.Write("grade", fmt::format("Lv.{}", level));
  });
  const auto totals = BadgeTotals(data);
  Node& rows = view.Get("totals");
  rows.Clear();
  for (int i = 0; i < kAttributeCount; ++i) {
    const Node& row = rows.AddItem();
    row.Write("caption", LocalData::AllAttri[i]);
    row.Write("value", WithUnit(static_cast<Attribute>(i), totals[i]));
    // The stripe changes after every two entries: 0 and 1 have it, 2 and 3 do not, 4 and 5 have it
    // again.
    row.Get("stripe").SetActive(i / 2 % 2 == 0);
  }
  Open();
}

BadgePage::BadgePage(Site site, Site detail, Site totals) : Screen(site), detail_(detail), totals_(totals) {
  view.Bind("totals-key", [this] { totals_.BadgeAllAttributeShow(); });
  detail_.raised.Connect([this] { Draw(); });
}

void BadgePage::Draw() {
  // Worked out anew for all badges on each draw, since a raise spends fragments and changes a
  // level.
  const auto raisable = RDD0_1(GenClass);
  for (int badge = 0; badge < LocalData::kBadgeCount; ++badge) {
    if (badge == entries_.childCount()) {
      const CatalogueEntry item = LocalData::PropInfor(props::BadgeItem(badge));
      auto& entry = entries_.AddItem<Button>().SetText(item.name);
      entry.OnClick([this, badge] { detail_.ClickBadgeData(badge); });
      entry.Get<Image>("icon").SetPicture(item.picture);
    }
    Node& entry = entries_.Child(badge);
    entry.Write("level", fmt::format("Lv.{}", data.BadgeGrade[badge]));
    entry.Get("shine").SetActive(data.BadgeGrade[badge] > 0);
    ShowDot(entry, raisable[badge]);
  }
}

void BadgePage::ClosePopups() {
  detail_.Close();
  totals_.Close();
}

}  // namespace veyloran::social
