/*
 * Plays the hub's screens as a user would and checks what appears, in which order callbacks run
 * and what stays open. The fixture enters the hub before each test; the tests then run scripts
 * through Play, one step per line, or call the hub directly. Callbacks made by Notes add to a
 * shared list, so its order is the order in which they ran. Witness stands in for real panels and
 * records their starts and closes in the player's data.
 */
#include <gmock/gmock.h>

#include "hub/panel.h"
#include "hub/widgets/hero_widgets.h"
#include "platform/base/log.h"
#include "platform/ui/pointer.h"
#include "support/test_game.h"
#include "support/test_stage.h"

namespace veyloran {
namespace {

using testing::ElementsAre;

class HubScreens : public testing::Test, public TestGame {
 public:
  // A fatal failure in SetUp keeps the test body from running, so no test goes on without the hub.
  void SetUp() override { ASSERT_TRUE(Play("enter")); }
  Action Notes(std::string what) {
    return [this, what] { seen.push_back(what); };
  }
  std::vector<std::string> seen;
};

/// Writes into the player's declaration what the registry asks of it.
class Witness : public Panel {
 public:
  using Panel::Panel;
  void StartState() override { Note("start"); }
  void CloseState() override { Note("close"); }

 private:
  // Records the window being entered and the one to return to, as they stand at the moment of the
  // call. "B0<A1" means that B0 is current and leads back to A1.
  void Note(std::string_view what) {
    data.DecInfor += fmt::format(" {} {} {}<{};", what, view.name(), ToString(GenClass.AllGain.JionName),
                                 ToString(GenClass.AllGain.RetureName));
  }
};

TEST_F(HubScreens, TheBackStackRestoresBarsAndOpensBeforeItCloses) {
  AllInterGain& registry = hub().AllGain;
  for (const WindowCode code : {WindowCode::PlayerInfo, WindowCode::Shop})
    registry.Add<Witness>(code, "battle/formation");
  // Cleared so that the log compared below starts with the first panel opened here.
  data().DecInfor = "";
  ASSERT_TRUE(Play(R"(
      open A1
      expect 玩家信息
      expect-hidden /CionShow
      open B0
      expect-shown /CionShow
      open B0
      back
      expect-hidden /CionShow
      back
      expect-shown /CionShow
      expect-hidden /ReturnKey)"));
  // At home there is nothing left to close: the window stays Home and the log gains no entry. The
  // log also shows two different orders. Going forward, A1 closes before B0 starts; going back, A1
  // starts before B0 closes. Opening B0 while it is already open records nothing.
  registry.CloseM0();
  EXPECT_EQ(registry.JionName, WindowCode::Home);
  EXPECT_EQ(
      data().DecInfor,
      " start A1 A1<A0; close A1 A1<A1; start B0 B0<A1; start A1 A1<B0; close B0 A1<B0; close A1 A0<A1;");
}

TEST_F(HubScreens, APanelWhoseLayoutIsMissingOrLacksAPieceIsRefused) {
  hub().AllGain.Add<Witness>(WindowCode::Shop, "not/downloaded");
  EXPECT_TRUE(Play("click 商店\n expect-tip 资源加载中请稍等...\n expect-window A0\n wait 5"));

  const Path package = options().dataFolder / "extra";
  // This layout exists but includes one that does not, so the panel must be refused for a missing
  // piece and not just for a missing layout.
  WritePackage(package, {{"layouts/partial.xml", R"(<node><include layout="not/downloaded"/></node>)"}});
  ASSERT_TRUE(game().platform().assets.Mount(package));
  hub().AllGain.Add<Witness>(WindowCode::Shop, "partial");
  EXPECT_FALSE(hub().AllGain.JionWindow(WindowCode::Shop));
  EXPECT_EQ(hub().AllGain.JionName, WindowCode::Home);
}

TEST_F(HubScreens, TheQuantityDialogChecksItsChoiceAndThePrice) {
  // The player has 300 crystal: eleven pieces cost 330 and are refused, ten cost exactly 300 and
  // pass. The count is still 300 afterwards, because the dialog checks the price and leaves the
  // payment to onOk.
  const QuantityRequest request{.item = props::kChestKey,
                                .max = 11,
                                .unitPrice = Prop{props::kCrystal, 30},
                                .onOk = [this](int quantity) { seen.push_back(std::to_string(quantity)); },
                                .onClose = Notes("closed")};
  hub().NumInterShow(request);
  ASSERT_TRUE(Play(R"(
      wait 0.3
      click /minus
      click 购买
      expect-tip 请选择数量
      drag 0 -4 400 -4 0.1
      click /plus
      expect ": 330"
      click 购买
      expect-tip 钱币不足
      click /minus
      click 购买
      expect-count 0_0 300)"));
  // This dialog answers before it closes, the reverse of the input and confirmation dialogs.
  EXPECT_THAT(seen, ElementsAre("10", "closed"));
  hub().NumInterShow(request);
  // A reopened dialog starts at 0 again and does not remember the 10 chosen before.
  EXPECT_TRUE(Play("expect-text /quantity 0"));
}

TEST_F(HubScreens, ADialogTakesAwayATipLeftFromBeforeButShowsItsOwn) {
  ASSERT_TRUE(Play(R"(
      click 商店
      click 刷新
      expect-tip 刷新令不足
      expect-shown /TipsInfor
      click /goods/0
      expect-hidden /TipsInfor
      click 购买
      expect-tip 请选择数量
      expect-shown /TipsInfor)"));
}

TEST_F(HubScreens, InputAndConfirmationCloseBeforeTheyAnswerSoAnAnswerMayAskAgain) {
  const auto confirm = [this](const std::string& text) {
    hub().STipsIShow({.text = text + "?", .onOk = Notes(text), .onClose = Notes("closed")});
  };
  hub().InputIShow({.maxLength = 2, .onOk = confirm, .onClose = Notes("typed")});
  ASSERT_TRUE(
      Play("click /input\n type 一二三\n click 确定\n expect-tip 不能大于2个字符\n click /input\n type "
           "一二\n click 确定\n expect 一二?\n click 确定"));
  // Were the input dialog to close after its answer, the close would come on top of the
  // confirmation that the answer has just opened.
  EXPECT_THAT(seen, ElementsAre("typed", "closed", "一二"));
}

TEST_F(HubScreens, RewardsShowTheirCountsAndAHeldIconItsDetails) {
  hub().RewardIShow(PropList::Of("0_0*25000"), {.title = kPreviewTitle,
                                                .keyState = KeyState::Waiting,
                                                .onOk = Notes("claimed"),
                                                .onClose = Notes("closed")});
  ASSERT_TRUE(Play("wait 0.3\n expect 2万\n expect-disabled 待领"));
  // The place is looked up before the press, because the same point is needed again for the
  // release.
  const Vec2 icon = Locate("2万");
  stage().pointer().Press(icon);
  // The held icon shows the 300 that the player owns, not the 25000 on offer.
  EXPECT_TRUE(Play("expect-text /held 300\n expect 获得途径"));
  stage().pointer().Release(icon);
  EXPECT_TRUE(Play("expect-not 获得途径\n tap 600 0"));
  EXPECT_THAT(seen, ElementsAre("closed"));

  // The two gains appear one after the other: after 0.25 seconds just the first is visible, and
  // 0.2 seconds later the second has joined.
  hub().SaveAllXml2(PropList::Of("0_1*500%1_0*7"));
  EXPECT_TRUE(
      Play("wait 0.25\n expect \"X 500\"\n expect-not \"X 7\"\n wait 0.2\n expect \"X 7\"\n wait 2\n "
           "expect-not \"X 7\""));
}

TEST_F(HubScreens, AModelThatIsNotInTheTablesIsLeftEmptyAndLogged) {
  const Path package = options().dataFolder / "extra";
  WritePackage(package, {{"layouts/one-model.xml", R"(<node><model name="model"/></node>)"}});
  ASSERT_TRUE(game().platform().assets.Mount(package));
  auto& model = stage().root().Instantiate("one-model").Get<Model>("model");
  // A figure is shown first, so that finding none afterwards proves the old one was removed.
  ASSERT_NE(model.BossPShow(0).figure(), nullptr);
  LogCapture log(LogLevel::Warning);
  for (const HeroLook absent : {HeroLook{{kBossGroup, kBossCount}}, HeroLook{{0, 99}}}) {
    model.RolePShow2(absent, true);
    EXPECT_EQ(model.figure(), nullptr) << absent.hero.ToString();
    EXPECT_EQ(model.children().size(), 0U) << "no shadow or aura without a body";
    EXPECT_EQ(log.Take().size(), 1U);
  }
  EXPECT_NE(model.RolePShow2({{0, 0}}).figure(), nullptr);
}

TEST_F(HubScreens, AFailedSaveIsToldToThePlayer) {
  // A folder that is not empty takes the place of the temporary file, so the file cannot be
  // written and the save must fail.
  ASSERT_TRUE(CreateFolder(options().dataFolder / "SaveXml/Q0/Prop0.xml.tmp/in-the-way"));
  hub().SaveAllXml(PropList::Of("0_1*1"));
  EXPECT_EQ(Tip(), "存档失败, 请检查存储空间");
}

}  // namespace
}  // namespace veyloran
