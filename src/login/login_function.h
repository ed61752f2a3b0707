#pragma once

#include <optional>

#include "login/account_form.h"
#include "login/identity_form.h"
#include "login/progress_fun.h"
#include "login/rules/ab_load.h"
#include "login/rules/edition_file.h"
#include "login/rules/join_server.h"
#include "login/slot_panel.h"
#include "platform/base/random.h"
#include "platform/scene/scenes.h"

namespace veyloran::login {

/// The login scene: the opening, the download, and the way through identity, account and slot into the game.
class LoginFunction : public Scene {
 public:
  /// Entering a slot fills `record`, which outlives the scene.
  LoginFunction(Platform& platform, MainDataSave& record);

  // Nothing leads to these two: the backend has no version-and-notice command.
  /// Acts on a version-and-notice reply.
  void ReceiveLogin5(const ReplyFields& reply);
  /// Opens the notice panel, if a notice is stored.
  void DetermineNotice();

 private:
  /// The three login files, read or created.
  struct LoginFiles {
    explicit LoginFiles(const Platform& platform);

    SlotFile slotFile;
    SlotList slots{slotFile};
    RememberedAccounts accounts;
    EditionFile edition;
  };

  void BindKeys();
  /// The opening has ended; the download follows.
  void StratAnima();
  void DownloadEnded(DownloadEnd end);
  /// Opens the update panel.
  void ReceiveLogin5_0();
  /// A login has succeeded.
  void ReceiveLogin0_0(const LoginReply& reply);
  /// The enter key.
  void SendJionServer();
  void LeaveFor(SceneId scene);
  void DetermineRepair();

  Platform& platform_;
  MainDataSave& MainD;
  Random random_;
  Node& view_;
  ActiveFalse& TipsInfor;
  std::optional<LoginFiles> files_;  ///< Always there; a repair reads them anew.
  LoginLink link_;
  JoinServer JoinSer;
  ProgressFun PrInter;
  ABLoad ABLoadG;
  AccountForm accountForm_;
  IdentityForm identityForm_;
  SlotPanel slotPanel_;
};

}  // namespace veyloran::login
