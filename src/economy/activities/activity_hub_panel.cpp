/*
 * Runs the tray of activity keys: which keys show, how large the tray is and which dots are lit. A
 * single table ties each activity to its key, its panel and its dot test. KeyShow turns all dots
 * off and leaves relighting to later calls, SetDot alone changes `lit_`, and coming back from a
 * panel records the visit before testing that dot again.
 */
#include "economy/activities/activity_hub_panel.h"

#include "hub/rules/event_dots.h"
#include "hub/rules/number_words.h"

namespace veyloran::economy {
namespace {

struct HubEntry {
  Activity activity;
  std::string_view key;
  AllActivityFunction::PanelCode opens;
  bool (*dot)(const Player&);
  bool untilVisited = false;  ///< its dot only invites a first visit
};

// EntryOf uses the activity's number as an index, so the rows must stay in the order of the
// `Activity` values.
constexpr std::array<HubEntry, 13> kEntries{{
    {Activity::GrowthFund, "growth-fund", OverlayCode::GrowthFund, RDD4_0},
    {Activity::FirstPurchase, "first-purchase", OverlayCode::FirstPurchase, RDD4_1},
    {Activity::LimitedGifts, "limited-gifts", WindowCode::LimitedGifts, RDD4_2},
    {Activity::SevenRanking, "seven-ranking", WindowCode::SevenRanking, RDD4_13},
    {Activity::EightDay, "eight-day", WindowCode::EightDay, RDD4_3},
    {Activity::SlotMachine, "slot-machine", OverlayCode::SlotMachine, RDD4_5, true},
    {Activity::PrivilegeCards, "privilege-cards", OverlayCode::PrivilegeCards, RDD4_6},
    {Activity::Roulette, "roulette", OverlayCode::Roulette, RDD4_7},
    {Activity::HalfMonthGift, "half-month", OverlayCode::HalfMonthGift, RDD4_8},
    {Activity::TaskDispatch, "task-dispatch", OverlayCode::TaskDispatch, RDD4_9},
    {Activity::ExchangeGift, "exchange-gift", OverlayCode::ExchangeGift, RDD4_10, true},
    {Activity::LuckyDraw, "lucky-draw", OverlayCode::LuckyDraw, [](const Player&) { return true; }, true},
    {Activity::Lottery, "lottery", OverlayCode::Lottery, RDD4_12},
}};

constexpr std::array kLitAtFirst{Activity::GrowthFund, Activity::FirstPurchase, Activity::LimitedGifts,
                                 Activity::EightDay};
// RedDotCondition3 looks at these alone; dots on other keys do not count there.
constexpr std::array kLightTheHomeKey{Activity::GrowthFund, Activity::FirstPurchase, Activity::SevenRanking,
                                      Activity::LuckyDraw};

constexpr int kKeysPerRow = 5;
constexpr Vec2 kKeyRoom{100, 102};
constexpr Vec2 kTrayMargin{20, 24};

const HubEntry& EntryOf(Activity activity) { return kEntries[static_cast<size_t>(activity)]; }

}  // namespace

AllActivityFunction::AllActivityFunction(Site site) : Panel(site) {
  for (const HubEntry& entry : kEntries) {
    // The code may be a window or an overlay, and the visit hands Opens the actual type.
    view.Bind(entry.key, std::visit([this](auto code) { return Opens(code); }, entry.opens));
  }
  view.Bind("tail", Closes(OverlayCode::ActivityHub));
  KeyShow();
  GenClass.AllGain.overlayClosed.Connect([this](OverlayCode code) { CameBackFrom(code); });
  GenClass.AllGain.windowOpened.Connect([this](WindowCode code) {
    // A window gives way to the home window instead of closing as an overlay does, so the return
    // is noticed when home opens.
    if (code == WindowCode::Home) CameBackFrom(GenClass.AllGain.RetureName);
  });
}

void AllActivityFunction::StartState() {
  // exchange yields the old flag, so the first call takes the right-hand branch and later calls
  // the left.
  std::exchange(IsOne, true) ? RedDotCondition() : RedDotCondition2();
}

void AllActivityFunction::KeyShow() {
  int keys = 0;
  for (const HubEntry& entry : kEntries) {
    const bool offered = ActiviIsOpen(GenClass, entry.activity);
    view.Get(entry.key).SetActive(offered);
    // Runs after SetActive and clears the dot even of a key that stays, so callers must test the
    // dots again.
    SetDot(entry.activity, false);
    keys += offered ? 1 : 0;
  }
  // The width stops growing at five keys: 3 keys take 320, 7 take 520.
  const Vec2 size = kKeyRoom * Vec2(std::min(keys, kKeysPerRow), VerNum(keys, kKeysPerRow)) + kTrayMargin;
  tray_.SetSize(size).SetPosition(-size / 2.F);
}

void AllActivityFunction::AddOpenClose() {
  KeyShow();
  GenClass.ImpNeed([this] {
    // `visited_` survives the new day, so a dot that only invites a first visit stays off once it
    // was followed.
    for (const HubEntry& entry : kEntries) RedDotTips(entry.activity);
  });
}

void AllActivityFunction::CameBackFrom(PanelCode code) {
  // Compares the kind of panel as well as its code. Panels without a key here are ignored.
  const auto entry = std::ranges::find(kEntries, code, &HubEntry::opens);
  if (entry == kEntries.end()) return;
  // Must come before the test, or an invitation would light up again.
  visited_.insert(entry->activity);
  RedDotTips(entry->activity);
}

void AllActivityFunction::SetDot(Activity activity, bool lit) {
  Node& key = view.Get(EntryOf(activity).key);
  // Erasing first makes `lit_` match what is shown, even when a hidden key is asked to light.
  lit_.erase(activity);
  if (lit && key.active()) lit_.insert(activity);
  ShowDot(key, lit_.contains(activity));
}

void AllActivityFunction::RedDotTips(Activity activity) {
  const HubEntry& entry = EntryOf(activity);
  SetDot(activity, !(entry.untilVisited && visited_.contains(activity)) && entry.dot(GenClass));
}

void AllActivityFunction::RedDotCondition() {
  for (const HubEntry& entry : kEntries) {
    if (!entry.untilVisited) RedDotTips(entry.activity);
  }
}

void AllActivityFunction::RedDotCondition2() {
  for (const HubEntry& entry : kEntries) RedDotTips(entry.activity);
  // Comes after the tests so that their results cannot put these out; hidden keys still stay dark.
  for (const Activity activity : kLitAtFirst) SetDot(activity, true);
}

bool AllActivityFunction::RedDotCondition3() const {
  // Reads the stored state without testing anything, so it is as recent as the last test.
  return std::ranges::any_of(kLightTheHomeKey, [this](Activity activity) { return lit_.contains(activity); });
}

}  // namespace veyloran::economy
