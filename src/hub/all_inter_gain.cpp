/*
 * Opens and closes the hub's windows and overlays, builds their panels when first needed, and sets
 * the bars round them. One window is current at a time: JionWindow stacks the one it leaves in
 * SaveJion, and CloseM0 goes back to the last one stacked. Both use JionHandle, which sets the
 * bars and starts a panel, and CloseHandle, which hides it and calls its CloseState. Overlays open
 * and close without such a stack. Closing only hides a panel, so it is there again for the next
 * opening.
 */
#include "hub/all_inter_gain.h"

#include "hub/panel.h"
#include "platform/base/log.h"
#include "platform/scene/layout_attribute.h"
#include "platform/ui/layouts.h"

namespace veyloran {
namespace {

constexpr int kRankingsLevel = 30;

/// What the hub shows and closes round a window.
struct Chrome {
  WindowCode code;
  std::string_view title;  ///< empty: the title bar is hidden, and the window has its own way back
  bool currencies = true;
  std::optional<OverlayCode> closes;  ///< the menu that it is opened from
};

constexpr OverlayCode kMore = OverlayCode::More;
constexpr OverlayCode kRealm = OverlayCode::SecretRealm;

constexpr std::array<Chrome, kWindowCount> kChrome{{
    {WindowCode::Home, ""},
    {WindowCode::PlayerInfo, "玩家信息", false},
    {WindowCode::Vip, "", false},
    {WindowCode::Warehouse, "仓库"},
    {WindowCode::Heroes, "人物"},
    {WindowCode::Equipment, "装备"},
    {WindowCode::Artifacts, "神器"},
    {WindowCode::Spirit, "天灵"},
    {WindowCode::ChapterTasks, "主线任务", true, kMore},
    {WindowCode::Guild, "联盟驻地"},
    {WindowCode::IdleRewards, "挂机加速"},
    {WindowCode::Adventure, "冒险地图"},
    {WindowCode::Arena, "竞技场", true, kRealm},
    {WindowCode::WeeklyDuel, "", false},
    {WindowCode::WorldBoss, "世界Boss"},
    {WindowCode::Mines, "", false},
    {WindowCode::Runes, "符文"},
    {WindowCode::Formation, "阵容调整"},
    {WindowCode::Shop, "商店"},
    {WindowCode::Summon, "召唤祭坛"},
    {WindowCode::Rebirth, "重生场"},
    {WindowCode::DailyTasks, "每日任务", true, kMore},
    {WindowCode::FortuneTasks, "福缘任务", true, kMore},
    {WindowCode::Mountain, "", false, kRealm},
    {WindowCode::Chase, "追捕通缉", true, kRealm},
    {WindowCode::Pagoda, "英灵塔", true, kRealm},
    {WindowCode::Trials, "试炼", true, kRealm},
    {WindowCode::Cavern, "深渊洞窟", true, kRealm},
    {WindowCode::Castle, "血幻城堡", true, kRealm},
    {WindowCode::Robbery, "劫道", true, kRealm},
    {WindowCode::Awakening, "人物觉醒", true, kRealm},
    {WindowCode::TimeLimited, "限时副本"},
    {WindowCode::Treasure, "宝箱"},
    {WindowCode::CrystalPacks, "钻石充值"},
    {WindowCode::Rankings, "排行榜", false},
    {WindowCode::Battle, "", false},
    {WindowCode::LimitedGifts, "限时活动"},
    {WindowCode::EightDay, ""},
    {WindowCode::SevenRanking, "七日福利", false},
}};
// JionHandle uses the window code as an index, so the rows must follow the enum. A missing row
// would leave a zeroed one at the end and fail here.
static_assert(std::ranges::is_sorted(kChrome, {}, &Chrome::code) &&
              kChrome.back().code == WindowCode::SevenRanking);

/// Going back from the first to the second lands on a view that has its own back key.
constexpr std::array<std::pair<WindowCode, WindowCode>, 6> kReturnsWithoutTitle{
    {{WindowCode::Equipment, WindowCode::Heroes},
     {WindowCode::Runes, WindowCode::Heroes},
     {WindowCode::IdleRewards, WindowCode::Adventure},
     {WindowCode::Treasure, WindowCode::Adventure},
     {WindowCode::Battle, WindowCode::Guild},
     {WindowCode::Battle, WindowCode::Adventure}}};

/// Whether the packages hold the layout and all that it includes.
bool IsAvailable(Layouts& layouts, std::string_view layout) {
  if (!layouts.Has(layout)) return false;
  try {
    layouts.Load(layout);
    return true;
  } catch (const LayoutError& fault) {
    LogError("{}", fault.what());
    return false;
  }
}

}  // namespace

AllInterGain::AllInterGain(GeneralClass& hub, Node& scene)
    : hub_(hub),
      windowLayer_(scene.Get("Windows")),
      homeOverlayLayer_(scene.Get("HomeOverlays")),
      overlayLayer_(scene.Get("Overlays")) {}

AllInterGain::~AllInterGain() = default;

void AllInterGain::StartSave() {
  // Home has no window before it, so it does not go through JionWindow, which would close and
  // stack one.
  if (Build(WindowCode::Home) != nullptr) JionHandle(WindowCode::Home);
}

size_t AllInterGain::IndexOf(OverlayCode code) {
  // Buying buns and buying gold share one entry, and so one panel.
  return static_cast<size_t>(code == OverlayCode::BuyBuns ? OverlayCode::BuyGold : code);
}

Panel* AllInterGain::Build(WindowCode code) { return Build(EntryOf(code), windowLayer_, ToString(code)); }

Panel* AllInterGain::Build(OverlayCode code) {
  const std::string name = "overlay-" + ToString(static_cast<OverlayCode>(IndexOf(code)));
  // Overlays from GrowthFund on lie in the layer that JionHandle shows only with the home window.
  return Build(EntryOf(code), code >= OverlayCode::GrowthFund ? homeOverlayLayer_ : overlayLayer_, name);
}

Panel* AllInterGain::Build(Entry& entry, Node& layer, const std::string& name) {
  if (entry.panel != nullptr) return entry.panel;
  if (!IsAvailable(layer.stage().layouts(), entry.layout)) {
    hub_.TipsFS("资源加载中请稍等...");
    return nullptr;
  }
  Node& view = layer.Instantiate(entry.layout).SetName(name).SetActive(false);
  auto panel = entry.make({hub_, view});
  // owned_ keeps the panel alive; the entry and built_ hold plain pointers, which stay good when
  // owned_ grows.
  entry.panel = built_.emplace_back(panel.get());
  owned_.push_back(std::move(panel));
  return entry.panel;
}

// True means that the window is refused: for the rankings, level 29 gets the tip and level 30
// passes.
bool AllInterGain::OtherCond(WindowCode code) const {
  if (code != WindowCode::Rankings || hub_.data.MainGrade >= kRankingsLevel) return false;
  hub_.TipsFS("30级开启排行榜");
  return true;
}

bool AllInterGain::JionWindow(WindowCode code) {
  // The new window is built before the current one closes, so a layout that is not available
  // leaves the player where they were.
  if (code == JionName || OtherCond(code) || Build(code) == nullptr) return false;
  RetureName = JionName;
  SaveJion.push_back({JionName, hub_.CionGameOb().active()});
  // Holds a value only while the old window closes, when JionName still names the old one.
  opening_ = code;
  CloseHandle(JionName);
  opening_.reset();
  JionHandle(code);
  return true;
}

void AllInterGain::CloseM0() {
  if (SaveJion.empty()) return;
  const Left previous = SaveJion.back();
  const WindowCode left = RetureName = JionName;
  SaveJion.pop_back();
  JionHandle(previous.code);
  // Comes after JionHandle, whose table value would otherwise replace the state saved when this
  // window was left.
  hub_.CionGameOb().SetActive(previous.showedCurrencies);
  // From Equipment back to Heroes, JionHandle has just shown the title 人物; that pair is listed, so
  // the title bar is hidden again.
  if (std::ranges::count(kReturnsWithoutTitle, std::pair{left, previous.code}) > 0) hub_.RetureKeyClose();
  CloseHandle(left);
}

// The bars are set first, so that `StartState` may change them.
void AllInterGain::JionHandle(WindowCode code) {
  const Chrome& chrome = kChrome[static_cast<size_t>(code)];
  // The panel must have been built: StartSave and JionWindow see to that, and CloseM0 returns only
  // to windows that were current before.
  Panel& panel = *EntryOf(code).panel;
  JionName = code;
  homeOverlayLayer_.SetActive(code == WindowCode::Home);
  hub_.CionType(panel.view, code == WindowCode::Home ? BarLayout::Home : BarLayout::Window);
  hub_.CionGameOb().SetActive(chrome.currencies);
  if (chrome.title.empty()) {
    hub_.RetureKeyClose();
  } else {
    hub_.RetureKeyShow(chrome.title);
  }
  if (chrome.closes) CloseToge(*chrome.closes);
  panel.view.SetActive(true);
  panel.StartState();
  windowOpened(code);
}

void AllInterGain::CloseHandle(WindowCode code) {
  Panel& panel = *EntryOf(code).panel;
  panel.view.SetActive(false);
  panel.CloseState();
}

bool AllInterGain::JoinToge(OverlayCode code) {
  Panel* panel = Build(code);
  if (panel == nullptr) return false;
  // Set before StartState and with the code as asked for, so that a panel serving two codes can
  // tell them apart.
  TogeName = code;
  panel->view.MoveTo(*panel->view.parent());
  panel->view.SetOrder(0).SetActive(true);
  panel->StartState();
  if (code == OverlayCode::SwordHeart) CloseToge(OverlayCode::More);
  return true;
}

void AllInterGain::CloseToge(OverlayCode code) {
  // An overlay that is hidden or was never built is left alone, so JionHandle can close a menu
  // without asking whether it is open.
  if (!IsOpen(code)) return;
  Panel& panel = *EntryOf(code).panel;
  panel.view.SetActive(false);
  panel.CloseState();
  overlayClosed(code);
}

bool AllInterGain::IsOpen(OverlayCode code) const {
  const Panel* panel = overlays_[IndexOf(code)].panel;
  return panel != nullptr && panel->view.active();
}

void AllInterGain::RestMP() {
  // Walks a copy, since a RestMP that leads to another panel being built would add to built_ and
  // invalidate the loop's iterators.
  for (Panel* panel : std::vector(built_)) panel->RestMP();
}

}  // namespace veyloran
