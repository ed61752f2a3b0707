#pragma once

#include <functional>
#include <string_view>

#include "platform/base/date_time.h"
#include "platform/net/backend_client.h"
#include "platform/net/reply_fields.h"

namespace veyloran {

/// Gets the fields of a reply; field 0 is the result code.
using ReceiveStep = std::function<void(const ReplyFields&)>;
/// Runs when the backend refuses a command.
using FailureStep = std::function<void()>;

/// How a server link shows that a command is in flight.
struct LinkHooks {
  /// Shows the wait panel, which hides itself after that long.
  std::function<void(Seconds)> showWait;
  std::function<void()> hideWait;
  /// Adds +1 or -1 to the pending-command counter and stores it. The login scene keeps none.
  std::function<void(int)> countPending;
};

/// The main scene's server link. A reply with a code of 0 or more goes to the receive step and a negative one
/// to the failure step; a call that fails, or whose reply is garbled, reaches neither.
class ClientSocket {
 public:
  ClientSocket(Jobs& jobs, const Settings& settings, LinkHooks hooks);

  /// Sends "sub-command=player id=type=content" to the cloud function "AllFun".
  void SendPar(std::string_view command, ReceiveStep receive, FailureStep failure = {});
  /// Sends "player id=type=content" to the named cloud function.
  void SendPar2(std::string_view function, std::string_view command, ReceiveStep receive,
                FailureStep failure = {});

 private:
  /// Sets the client up for the channel that the settings choose.
  static BackendClient StratState(Jobs& jobs, const Settings& settings);
  void WaitSend();
  void WaitReceive();
  void Deliver(const Result<BackendReply>& reply, const ReceiveStep& receive, const FailureStep& failure);

  LinkHooks hooks_;
  BackendClient client_;
};

}  // namespace veyloran
