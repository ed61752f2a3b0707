#pragma once

#include <string>

#include "platform/base/result.h"
#include "platform/net/reply_fields.h"
#include "record/saved_record.h"

namespace veyloran::login {

/// Where the upload of the player record stands. It goes in five parts, each sent when the one before was
/// accepted; after a failure it resumes at the failed part.
class RecordUpload {
 public:
  static constexpr int kParts = 5;

  struct Command {
    int part;
    std::string content;
    /// Tells the reply to this command from the reply to one that has been overtaken.
    int ticket;
  };

  enum class Progress { Overtaken, Refused, MoreToSend, Complete };

  /// The command for the next part, unless today's uploads are used up.
  Outcome<Command> Next(const SavedRecord& record) const;
  /// Moves on if the part was accepted; the last one uses up one of today's uploads.
  Progress Receive(int ticket, const ReplyFields& reply, SavedRecord& record);

 private:
  /// The next part to send.
  int AllNum() const { return accepted_ % kParts; }

  int accepted_ = 0;
};

}  // namespace veyloran::login
