#pragma once

#include "login/rules/login_link.h"
#include "login/rules/remembered_accounts.h"
#include "platform/base/signal.h"
#include "platform/ui/notices.h"

namespace veyloran {
class InputField;
}

namespace veyloran::login {

/// The form that logs in, registers and changes a password.
class AccountForm {
 public:
  AccountForm(Node& view, ActiveFalse& tips, LoginLink& link, RememberedAccounts& accounts);

  void AccInterShow() { view_.SetActive(true); }
  void AccInterClose() { view_.SetActive(false); }
  /// Goes back to the login mode.
  void JumpLogin();
  /// Submits at once if account and password are filled in.
  void AutomaticLogin();
  /// Fills in the remembered account that was picked last, at first the oldest.
  void FillRemembered();
  /// Binds an identity number to an account; no screen asks for it.
  void SendLogin3(std::string_view content) { Send(AccountCommand::BindIdentity, content); }

  Signal<const LoginReply&> loggedIn;
  /// A registration, a new password or an identity was accepted.
  Signal<> accountChanged;

 private:
  AccountCommand mode() const;
  InputField& Input(std::string_view row) const;
  void AccInterSwitch();
  void AccSend();
  /// Asks for an SMS code.
  void AccSend2();
  void Send(AccountCommand command, std::string_view content);
  void ReceiveLogin0(const Credentials& sent, const ReplyFields& reply);
  /// Offers the remembered accounts while the account input holds one character.
  void AllAccShowCondition();

  Node& view_;
  ActiveFalse& tips_;
  LoginLink& link_;
  RememberedAccounts& accounts_;
  DateTime MessageTime;    ///< The earliest moment for the next SMS code.
  size_t ReceiveNum2 = 0;  ///< The remembered account picked last.
};

}  // namespace veyloran::login
