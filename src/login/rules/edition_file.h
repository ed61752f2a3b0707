#pragma once

#include <optional>
#include <string>
#include <vector>

#include "login/rules/login_file.h"
#include "platform/base/date_time.h"
#include "platform/net/reply_fields.h"

namespace veyloran::login {

struct Notice {
  struct Entry {
    std::string text;
    float height;
  };
  std::string title;
  std::vector<Entry> entries;
};

/// What a version-and-notice reply asks of the login scene.
enum class VersionVerdict { Garbled, GameClosed, Current, Outdated };

/// "GameEdition.xml": the stored notice, and an edition that overrides the one of the settings.
class EditionFile {
 public:
  explicit EditionFile(const Path& dataFolder);

  std::optional<int> Edition();
  /// Entries without a height are left out.
  std::optional<Notice> StoredNotice();

  /// Judges a version-and-notice reply, and stores its notice if that is a new one.
  VersionVerdict ReceiveLogin5(const ReplyFields& reply, DateTime now);

 private:
  LoginFile file_;
};

}  // namespace veyloran::login
