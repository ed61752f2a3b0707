#pragma once

#include <string>
#include <string_view>

#include "platform/base/xml.h"

namespace veyloran::login {

/// What the login files hold where there is no value yet.
inline constexpr std::string_view kNone = "-1";

/// "SaveXml" under the data folder: the slots and the login files.
Path SaveRoot(const Path& dataFolder);

/// One XML file of the login folder, readable by its owner only.
class LoginFile {
 public:
  /// A missing file is created from `defaults`. One that cannot be read is left as it is until the next
  /// `Save`, and `defaults` stand in for it.
  LoginFile(const Path& dataFolder, std::string_view name, XmlElement defaults);

  /// The root's child of that name; one that the file lacks is taken from the defaults.
  XmlElement& operator[](std::string_view name);
  /// A failure is logged, and leaves the old file.
  Outcome<> Save() const;

 private:
  Path path_;
  XmlElement root_;
};

}  // namespace veyloran::login
