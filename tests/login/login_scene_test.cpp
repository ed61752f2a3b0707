#include <gmock/gmock.h>

#include "login/login_function.h"
#include "login/other_apps.h"
#include "platform/base/text.h"
#include "platform/ui/widgets.h"
#include "support/running_stand_in.h"
#include "support/scripted_server.h"
#include "support/test_game.h"
#include "support/test_stage.h"

namespace veyloran::login {
namespace {

using testing::HasSubstr;
using testing::Not;

const Path& DataOf(TestGame& game) { return game.options().dataFolder; }

TEST(LoginScene, ChangesThePasswordWithTheOutboxCodeAndLogsNoSecret) {
  // Created before the game, so that the log of its start is captured too.
  LogCapture log;
  TestGame game(drive::Driver::Options{});
  ASSERT_TRUE(game.Play(R"(login
      click 账号
      click 修改密码
      click 发送验证码
      expect-tip "验证码已发送至: 13800138000"
      click /password/input
      type taiji2027
      click /code/input)"));
  const std::string playerId = game.data().TempId;
  const std::string outbox = *ReadFile(DataOf(game) / "server/sms-outbox.txt");
  // The code is the last word of the outbox, so it can be read only after the script has asked for
  // it.
  const std::string code(Words(outbox).back());
  game.Type(code);
  // After the restart nothing is typed before submitting, so the login succeeds only if the new
  // password was remembered.
  ASSERT_TRUE(game.Play(R"(click /submit
      expect-tip 密码修改成功
      click 登录
      click /submit
      restart
      wait 4
      click 账号
      click /submit
      expect-tip 登录成功)"));

  const std::string logged = Join(log.Take(), "\n");
  // Proves that the password change was logged at all; without it the checks for absent secrets
  // could pass on an empty log.
  EXPECT_THAT(logged, HasSubstr("CreateUser===2"));
  for (const std::string& secret : {playerId,
                                    code,
                                    {"taiji2027"},
                                    {"wudang1990"},
                                    {"13800138000"},
                                    {"990101"},
                                    Settings().Text("backend.rest_key0"),
                                    Settings().Text("download.password")}) {
    EXPECT_THAT(logged, Not(HasSubstr(secret)));
  }
}

TEST(LoginScene, TheDownloadBarSaysSoWhenItIsFull) {
  // 44 packages of 100 bytes after the version and size files, which count too: 4 KB, and a kilobyte short of
  // the total is as good as all of it.
  constexpr int kPackages = 44;
  // Both rows deliver the same bytes and differ only in the announced total.
  for (const auto& [total, shown, status] :
       {std::tuple{"10", "4KB / 10KB", "正在下载游戏资源"}, {"5", "4KB / 5KB", "游戏资源下载完成"}}) {
    const TemporaryFolder data;
    ScriptedServer server;
    // Replies are handed out in the order they are queued, so version, size and packages must
    // follow the order in which the loader asks.
    server.QueueBody("1.7");
    server.QueueBody(total);
    for (int package = 0; package < kPackages; ++package) server.QueueBody(std::string(100, 'x'));
    EXPECT_TRUE(TestGame({data.path(), server.settings()})
                    .Play(fmt::format("wait-for \"{}\"\n expect-text /PrInter/status {}", shown, status)));
  }
}

TEST(LoginScene, AFailedDownloadKeepsThePlayerOutUntilTheNextStart) {
  const TemporaryFolder data;
  ScriptedServer broken;
  broken.QueueBody("1.7");
  broken.QueueBody("1");
  broken.QueueBody(std::string(2000, 'x'));  // more than the announced total, so the bar is about to hide
  // Announces nine bytes but sends three, so the package breaks off halfway.
  broken.QueueBytes("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut");
  EXPECT_TRUE(TestGame({data.path(), broken.settings()})
                  .Play("wait 4\n expect-tip 资源下载失败\n wait 5\n expect-shown /download"));
  EXPECT_TRUE(TestGame({data.path()}).Play("login"));

  // The start before completed the folder, so an unusable answer now counts as a failed check and
  // not as a failed download. A submitted login still brings up the wait panel, which is there
  // after 8 s and gone after 11 s.
  broken.QueueBody("garbled");
  broken.QueueBody("garbled");
  EXPECT_TRUE(TestGame({data.path(), broken.settings()}).Play(R"(wait 4
      expect-tip 检查更新失败
      click 账号
      click /submit
      wait 8
      expect-shown /WaitInfor
      wait 3
      expect-hidden /WaitInfor
      expect-not 进入游戏)"));
}

TEST(LoginScene, AFailedLoginKeepsTheWaitPanelUntilTenSecondsAfterTheSend) {
  const TemporaryFolder data;
  // Fills the folder with packages and a remembered account first, so that the second game can
  // submit without typing.
  ASSERT_TRUE(TestGame({data.path()}).Play("login"));
  ScriptedServer backend;
  Settings settings;
  settings.Set("backend.url", backend.url());
  TestGame game({data.path(), settings});
  // This is no HTTP reply, so the login fails. Sent at 14:30:15.9, it keeps the panel until
  // 14:30:25.9: still shown at 25.4, hidden at 26.0.
  backend.QueueBytes("hung up");
  // The login leaves late in its second, so that a clock of whole seconds would hide the panel 9.1 s on.
  EXPECT_TRUE(game.Play(R"(wait 4
      click 账号
      clock "2027/06/09 14:30:15"
      wait 0.9
      click /submit
      wait 9.5
      expect-shown /WaitInfor
      wait 0.6
      expect-hidden /WaitInfor)"));
  // One command means that the failed login was not sent again.
  EXPECT_EQ(backend.commands().size(), 1);
}

TEST(LoginScene, AnotherEditionBlocksEverything) {
  Settings older;
  older.Set("login.game_edition", 0);
  TestGame game({.settings = older});
  // The first start still downloads, because another edition stops only a complete installation.
  // The panel therefore appears after the restart, and the two clicks below must fail behind it.
  ASSERT_TRUE(game.Play("wait 5\n restart\n wait 4\n expect 更新下载最新游戏"));
  EXPECT_FALSE(game.Play("click 提交认证"));
  EXPECT_FALSE(game.Play("back"));
}

TEST(LoginScene, ADamagedSlotKeepsThePlayerInTheLoginScene) {
  TestGame game(drive::Driver::Options{});
  ASSERT_TRUE(game.Play("enter\n restart\n login"));
  // The first entry created slot 0, and the file is cut while the login scene is open, so the
  // damage is met only on entering. The final enter 1 shows that the scene is still usable.
  ASSERT_TRUE(WriteFileAtomically(DataOf(game) / "SaveXml/Q0/Role0.xml", "<cut"));
  EXPECT_TRUE(game.Play("click 进入游戏\n wait 1\n expect-tip \"存档无法读取或写入, 已保持原样\"\n enter 1"));
}

TEST(LoginScene, ADamagedPackageIsLeftOut) {
  TestGame game(drive::Driver::Options{});
  ASSERT_TRUE(game.Play("login"));
  std::filesystem::resize_file(DataOf(game) / "SaveXml3/ro0_0", 100);
  // Its checksums are right, but a layout in it is not.
  WritePackage(DataOf(game) / "SaveXml3/cj3",
               {{"layouts/pve/secret-realm.xml", "<node><shade/></node>"}, {"layouts/pve/menu.xml", "<cut"}});
  // The secret-realm layout in cj3 is sound, yet it is not used either: one bad layout leaves out
  // the whole package, and the player stays in window A0.
  EXPECT_TRUE(game.Play("enter\n wait 1\n click 秘境\n expect-tip 资源加载中请稍等...\n expect-window A0"));
}

TEST(LoginScene, TheCommandsWithoutAKeyReachTheBackendAndTheirScreens) {
  RunningStandIn backend;
  ASSERT_EQ(backend.Call("CreateUser", "1=account1=password1=13800138000"), "1");
  TestStage screen;
  Node& view = screen.stage.root().Instantiate("login/scene");
  auto& tips = view.Get<ActiveFalse>("TipsInfor");
  LoginLink link(screen.platform.jobs, backend.settings, {[](Seconds) {}, [] {}});

  RememberedAccounts accounts(screen.folder.path(), *GeneralClass2::WithKey("0123456789abcdef"));
  AccountForm form(view.Get("AccFunction"), tips, link, accounts);
  // The same request is sent twice; the first binds the identity and the second finds it bound.
  for (const char* tip : {"身份证绑定成功", "已经绑定身份证"}) {
    form.SendLogin3("account1=password1=990101199003151237");
    screen.platform.jobs.Finish();
    EXPECT_EQ(tips.tip(), tip);
  }

  SlotFile file(screen.folder.path());
  SlotList slots(file);
  SlotPanel panel(view.Get("SlotPanel"), view.Get<Label>("ServerNow"), tips, link, slots);
  const Node& cards = view.Get("SlotPanel/slots");
  panel.SendServer(0);
  screen.platform.jobs.Finish();
  ASSERT_EQ(cards.childCount(), 10);
  EXPECT_EQ(cards.Child(0).Get<Label>("label").text(), "9区服务器");
  // Showing the own slots replaces the ten cards with a single one; slot 4 is labelled 5.
  slots.ApplyLogin({.ownSlots = {4}});
  panel.ServerShow0();
  ASSERT_EQ(cards.childCount(), 1);
  EXPECT_EQ(cards.Child(0).Get<Label>("label").text(), "5区服务器");
}

TEST(LoginScene, ACurrentVersionReplyLogsInByItselfAndItsNoticeCanBeRead) {
  TestGame game(drive::Driver::Options{});
  ASSERT_TRUE(game.Play("login\n restart\n wait 4"));
  // The cast to a reference throws if another scene is current.
  auto& scene = dynamic_cast<LoginFunction&>(game.game().platform().scenes.current());
  // The first and third fields agree, so the date in 2000 does not make the game outdated and the
  // remembered account logs in without a click. The notice has to be received before it can be
  // shown.
  scene.ReceiveLogin5(ReplyFields("1#1#1#2000/01/01 00:00:00#3#开服公告|欢迎￥道友_120#url"));
  scene.DetermineNotice();
  EXPECT_TRUE(game.Play("wait 1\n expect-tip 登录成功\n expect 道友\n back\n expect-not 开服公告"));
}

// A device with a single installed browser, which records what it was asked to open.
struct Phone : Device {
  bool HasOtherApps() const override { return true; }
  bool IsAppInstalled(std::string_view package) const override { return package == "org.mozilla.firefox"; }
  void OpenInBrowser(std::string_view address, std::string_view browser) override {
    opened = fmt::format("{} {}", browser, address);
  }
  std::string opened;
};

TEST(LoginScene, OnAPhoneItHandsOverToTheAppsThatAreInstalled) {
  const TemporaryFolder data;
  // Clock and phone are declared before the game, so they are destroyed after it.
  Clock clock;
  Phone phone;
  const auto game = *Game::Start({.dataFolder = data.path()}, clock, phone);
  Node& root = game->stage().root();

  NoticeInterShow(root.Get<ActiveFalse>("TipsInfor"));
  EXPECT_EQ(phone.Clipboard(), Settings().Text("login.chat_group"));

  ShowUpdatePanel(root.Get("UpdateInfor"), "https://example.org/");
  ASSERT_EQ(root.Get("browsers").childCount(), 1);
  auto& key = root.Get("browsers").Child<Button>(0);
  // A press followed by a release makes the click.
  key.Pressed({});
  key.Released(true);
  EXPECT_EQ(phone.opened, "org.mozilla.firefox https://example.org/");
}

}  // namespace
}  // namespace veyloran::login
