#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"
#include "record/prop_list.h"

namespace veyloran {

/// One mail, written "title,content,attachments,expiry"; so its texts hold neither "," nor "^".
struct Mail {
  std::string title;
  std::string content;
  PropList attachments;
  DateTime expiry;

  /// A mail made on the device at `now`: it expires at the start of the third day after.
  static Mail Local(std::string title, std::string content, PropList attachments, DateTime now);
  /// The daily login mail.
  static Mail DailyLogin(DateTime now);

  /// Nothing without four fields and a readable expiry. Unknown attachments are logged and left out.
  static std::optional<Mail> Parse(std::string_view text);
  std::string ToString() const;

  bool operator==(const Mail&) const = default;
};

}  // namespace veyloran
