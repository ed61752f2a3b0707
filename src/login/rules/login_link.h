#pragma once

#include <optional>
#include <string_view>

#include "login/rules/account_commands.h"
#include "platform/net/client_socket.h"

namespace veyloran::login {

/// The login scene's server link. Every reply reaches the receive step, whatever its code; after a failed
/// call the wait panel is left to its deadline. Of a command only its number is logged, of a reply only its
/// code.
class LoginLink {
 public:
  LoginLink(Jobs& jobs, const Settings& settings, LinkHooks hooks);

  void ServerSendR0(AccountCommand command, std::optional<std::string_view> content, ReceiveStep receive);

 private:
  LinkHooks hooks_;
  BackendClient BackendU;
};

}  // namespace veyloran::login
