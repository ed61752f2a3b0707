#pragma once

#include <optional>
#include <string>
#include <vector>

#include "login/rules/login_file.h"
#include "record/cipher.h"

namespace veyloran::login {

struct Credentials {
  std::string Account;
  std::string Password;

  bool operator==(const Credentials&) const = default;
};

/// The accounts that have logged in on this device, kept enciphered in "LoginSave.xml".
class RememberedAccounts {
 public:
  RememberedAccounts(const Path& dataFolder, GeneralClass2 accountCipher);

  /// In the order they were remembered.
  const std::vector<Credentials>& AccountAll() const { return all_; }
  /// The one remembered last.
  const std::optional<Credentials>& current() const { return current_; }

  /// After a login: adds a new account, or replaces the password of a known one if it has changed.
  Outcome<> AccSaveXml(const Credentials& credentials);

 private:
  void AccTakeXml();
  std::optional<Credentials> Decipher(const XmlElement& entry) const;

  GeneralClass2 cipher_;
  LoginFile file_;
  std::vector<Credentials> all_;
  std::optional<Credentials> current_;
};

}  // namespace veyloran::login
