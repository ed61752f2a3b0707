#include "login/login_function.h"

#include "login/other_apps.h"
#include "platform/platform.h"
#include "platform/ui/widgets.h"

namespace veyloran::login {
namespace {

/// Between the end of the opening and the first request.
constexpr double kDownloadDelay = 1;

/// The settings have checked the length of the key.
GeneralClass2 CipherOf(const Platform& platform, const std::string& key) {
  return *GeneralClass2::WithKey(platform.settings.Text(key));
}

LinkHooks HooksOf(WaitPanel& panel) {
  return {.showWait = [&panel](Seconds longest) { panel.Show(longest); },
          .hideWait = [&panel] { panel.Hide(); }};
}

}  // namespace

LoginFunction::LoginFiles::LoginFiles(const Platform& platform)
    : slotFile(platform.dataFolder),
      accounts(platform.dataFolder, CipherOf(platform, "save.account_key")),
      edition(platform.dataFolder) {}

LoginFunction::LoginFunction(Platform& platform, MainDataSave& record)
    : Scene(platform),
      platform_(platform),
      MainD(record),
      random_(platform.seeds.Bits()),
      view_(stage.root().Instantiate("login/scene")),
      TipsInfor(view_.Get<ActiveFalse>("TipsInfor")),
      files_(std::in_place, platform),
      link_(platform.jobs, platform.settings, HooksOf(view_.Get<WaitPanel>("WaitInfor"))),
      JoinSer(record, platform.dataFolder, CipherOf(platform, "save.key")),
      PrInter(view_.Get("StartInterface")),
      ABLoadG(platform.jobs, platform.settings, platform.dataFolder,
              {.progressed = std::bind_front(&ProgressFun::Progress2, &PrInter),
               .ended = std::bind_front(&LoginFunction::DownloadEnded, this)}),
      accountForm_(view_.Get("AccFunction"), TipsInfor, link_, files_->accounts),
      identityForm_(view_.Get("IdentityFunction"), view_.Get("IdTipsInfor"), TipsInfor, files_->slotFile),
      slotPanel_(view_.Get("SlotPanel"), view_.Get<Label>("ServerNow"), TipsInfor, link_, files_->slots) {
  if (MainD.TempId.empty()) MainD.TempId = platform.settings.Text("backend.temp_id");
  BindKeys();
  accountForm_.loggedIn.Connect([this](const LoginReply& reply) { ReceiveLogin0_0(reply); });
  accountForm_.accountChanged.Connect([this] { identityForm_.IdenInterClose(); });
  identityForm_.IdenInterShow();
  platform.audio.PlayMusic("home");
  view_.Get("opening").Play("login/scene#opening", [this] { StratAnima(); });
}

void LoginFunction::BindKeys() {
  for (const char* key : {"keys/account", "sign-in"})
    view_.Bind(key, [this] { accountForm_.AccInterShow(); });
  view_.Bind("keys/repair", [this] { TipsInfor.TipsUpdate(SaveRoot(platform_.dataFolder).string()); });
  view_.Bind("keys/chat-group", [this] { NoticeInterShow(TipsInfor); });
  view_.Bind("slot-bar/slot", [this] { slotPanel_.ServerInterShow(); });
  view_.Bind("slot-bar/enter", [this] { SendJionServer(); });
  view_.Bind("slot-bar/mini-game", [this] { LeaveFor(SceneId::Main3); });
  view_.Bind("RepairPanel/confirm", [this] { DetermineRepair(); });
  for (Node* panel : {&view_.Get("RepairPanel"), &view_.Get("NoticePanel")}) {
    panel->Bind("close", [panel] { panel->SetActive(false); });
  }
}

void LoginFunction::StratAnima() {
  view_.Get("opening").SetActive(false);
  PrInter.Show("正在检查更新");
  view_.After(kDownloadDelay, [this] {
    ABLoadG.StartState(files_->edition.Edition().value_or(platform_.settings.Number("login.game_edition")));
  });
}

void LoginFunction::DownloadEnded(DownloadEnd end) {
  switch (end) {
    case DownloadEnd::Downloaded:
      return PrInter.HideSoon();
    case DownloadEnd::Failed:
      PrInter.Show("请检查网络后重新启动游戏");
      return TipsInfor.TipsUpdate("资源下载失败");
    case DownloadEnd::CheckFailed:
      TipsInfor.TipsUpdate("检查更新失败");
      break;
    case DownloadEnd::OtherEdition:
      ReceiveLogin5_0();
      break;
    case DownloadEnd::UpToDate:
      break;
  }
  PrInter.Hide();
}

void LoginFunction::ReceiveLogin5_0() {
  view_.Get("MainInterface").SetActive(false);
  ShowUpdatePanel(view_.Get("UpdateInfor"), ABLoadG.AllNumF2());
}

void LoginFunction::ReceiveLogin5(const ReplyFields& reply) {
  switch (files_->edition.ReceiveLogin5(reply, platform_.clock.Now())) {
    case VersionVerdict::Garbled:
      return;
    case VersionVerdict::GameClosed:
      PrInter.Hide();
      return TipsInfor.TipsUpdate("游戏已关闭");
    case VersionVerdict::Current:
      PrInter.Hide();
      accountForm_.AccInterShow();
      return accountForm_.AutomaticLogin();
    case VersionVerdict::Outdated:
      return ReceiveLogin5_0();
  }
}

void LoginFunction::DetermineNotice() {
  const auto notice = files_->edition.StoredNotice();
  if (!notice) return;
  Node& panel = view_.Get("NoticePanel").SetActive(true);
  panel.Write("title", notice->title);
  Node& list = panel.Get("entries");
  list.Clear();
  for (const Notice::Entry& entry : notice->entries) {
    Label& label = list.AddItem<Label>().SetText(entry.text);
    label.SetSize({label.size().x, entry.height});
  }
}

void LoginFunction::ReceiveLogin0_0(const LoginReply& reply) {
  MainD.TempId = reply.TempId;
  if (!reply.identityBound) identityForm_.IdenInterShow();
  files_->slots.ApplyLogin(reply);
  slotPanel_.ReceiveDate();
  view_.Get("sign-in").SetActive(false);
  view_.Get("slot-bar").SetActive(true);
}

void LoginFunction::SendJionServer() {
  const auto entered = JoinSer.SendJionServer(files_->slots, platform_.clock.Now(), random_);
  if (!entered) return TipsInfor.TipsUpdate(entered.refusal());
  LeaveFor(SceneId::Main2);
}

void LoginFunction::LeaveFor(SceneId scene) {
  view_.Get("MainInterface").SetActive(false);
  PrInter.Progress0(scene);
}

void LoginFunction::DetermineRepair() {
  const auto repaired =
      EmptyRepairFolder(platform_.dataFolder, files_->accounts.current().value_or(Credentials{}).Account);
  if (!repaired) return TipsInfor.TipsUpdate(repaired.refusal());
  files_.emplace(platform_);
  accountForm_.FillRemembered();
  slotPanel_.ReceiveDate();
  view_.Get("RepairPanel").SetActive(false);
  TipsInfor.TipsUpdate("修复成功");
}

}  // namespace veyloran::login
