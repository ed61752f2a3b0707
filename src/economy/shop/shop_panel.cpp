/*
 * Shows one page of one shop and sends purchases and restocks to the shop rules. ShopTypeInt and
 * PageInt are the state the methods share: ShowShop sets both before it draws, TurnPage moves the
 * page, and GoodsFrame rebuilds the grid from them. Purchases and refreshes change the record
 * first and then call GoodsFrame, so stock and sold-out marks come from the new values.
 */
#include "economy/shop/shop_panel.h"

#include "economy/shop/shop_rules.h"
#include "hub/rules/number_words.h"

namespace veyloran::economy {
namespace {

constexpr int kGoodsPerPage = 12;

/// Who stands behind a shop's counter.
struct Keeper {
  HeroId hero;
  std::string_view greeting;
};

// Indexed by shop number, so the order must match the tabs and the CionNum and RefreshNum tables.
constexpr std::array<Keeper, kShopPageCount> kKeepers{{
    {{1, 5}, "客官里边请!\n奇珍异宝应有尽有"},
    {{0, 21}, "稀罕物件,\n只收金币哦"},
    {{0, 22}, "工欲善其事,\n必先利其器"},
    {{0, 15}, "魂魄换英雄,\n刷新还有新面孔"},
    {{0, 24}, "自家兄弟,\n联盟币拿来便是"},
    {{0, 3}, "赢来的竞技币,\n别舍不得花"},
    {{1, 1}, "周赛的彩头,\n都在这里了"},
}};

}  // namespace

ShopFunction::ShopFunction(Site site) : GrantingPanel(site) {
  Switch.OnSelect([this](int shop) {
    // Selecting the open shop again would otherwise throw the player back to its first page.
    if (shop == ShopTypeInt) return;
    ShowShop(shop);
    Page.Play("economy/shop#turn-on");
  });
  view.Bind("previous", [this] { TurnPage(-1); });
  view.Bind("next", [this] { TurnPage(1); });
  view.Bind("refresh", [this] { SendShopRefresh(); });
}

void ShopFunction::StartState() {
  Switch.Select(0);
  // Needed besides the selection: on a fresh panel ShopTypeInt is already 0, so the tab callback
  // returns without drawing.
  ShowShop(0);
}

void ShopFunction::ShowShop(int shop) {
  ShopTypeInt = shop;
  PageInt = 0;
  view.Get<Model>("keeper").RolePShow2({kKeepers[shop].hero}).Play("common#pop");
  view.Write("greeting", kKeepers[shop].greeting);
  view.Get<Image>("sign").SetPicture(LocalData::AllProp(CionNum[shop]));
  view.Get<CostLabel>("refresh-cost").Show(props::kRefreshToken, fmt::format("X {}", RefreshNum[shop]));
  CoinTextShow();
  GoodsFrame();
}

int ShopFunction::PageCount() const { return VerNum(std::ssize(data.ShopType[ShopTypeInt]), kGoodsPerPage); }

void ShopFunction::TurnPage(int step) {
  // The arrows stay clickable when grey, so the bounds are enforced here.
  if (PageInt + step < 0 || PageInt + step >= PageCount()) return;
  PageInt += step;
  GoodsFrame();
  Page.Play(step > 0 ? "economy/shop#turn-on" : "economy/shop#turn-back");
}

void ShopFunction::GoodsFrame() {
  const int first = PageInt * kGoodsPerPage;
  // The last page may be short: with 30 goods, page index 2 covers goods 24 to 29, and empty
  // niches fill the other six places.
  const int end = std::min<int>(first + kGoodsPerPage, std::ssize(data.ShopType[ShopTypeInt]));
  Page.Clear();
  for (int good = first; good < end; ++good) {
    const Ware ware = ShopWare(data, ShopTypeInt, good);
    // The good is numbered within the whole shop, not the page, as the rules expect. The cell and
    // its icon share the action, so a press on either one asks for the purchase.
    const Action buy = Gated([this, good] { PurchaseInterShow(good); });
    Node& cell = Page.AddItem<Button>().OnClick(buy).SetName(std::to_string(good));
    cell.Get<PropIcon>("item").Show(ware.good.id).OnClick(buy).SetGrey(ware.left <= 0);
    cell.Write("name", LocalData::PropInfor(ware.good.id).name);
    cell.Write("left", ware.left);
    cell.Get<CostLabel>("price").Show(ware.price.id, std::to_string(ware.price.count));
    cell.Get("sold-out").SetActive(ware.left <= 0);
  }
  while (Page.childCount() < kGoodsPerPage) Page.AddItem("niche").SetName({});
  view.Write("page", fmt::format("{} / {}", PageInt + 1, PageCount()));
  view.Get("previous").SetGrey(PageInt == 0);
  view.Get("next").SetGrey(PageInt + 1 == PageCount());
}

void ShopFunction::CoinTextShow() const {
  const PropId currency = CionNum[ShopTypeInt];
  // Runs on each change of shop. Shops 0 and 1, paid in crystal and gold, take the CionDestroy
  // branch; the other five pass their currency to CionPicture.
  if (currency == props::kCrystal || currency == props::kGold) return GenClass.CionDestroy();
  GenClass.CionPicture(currency);
}

void ShopFunction::PurchaseInterShow(int good) {
  // The shop is captured along with the good, so the answer buys from the shop that was asked
  // about even if ShopTypeInt has changed by then.
  AskHowMany(GenClass, ShopWare(data, ShopTypeInt, good), [this, shop = ShopTypeInt, good](int count) {
    if (Received(ReceiveShopPurchase(GenClass, shop, good, count))) GoodsFrame();
  });
}

void ShopFunction::SendShopRefresh() {
  if (Refused(ReceiveShopRefresh(GenClass, ShopTypeInt))) return;
  GoodsFrame();
  Page.Play("economy/shop#turn-on");
  GenClass.PlaySound("pickup");
}

}  // namespace veyloran::economy
