/*
 * Keeps login credentials enciphered on disk and in plain form in memory. The XML is the source:
 * AccSaveXml changes its entries, then AccTakeXml rebuilds the list and the current account from
 * them, so the two cannot drift apart.
 */
#include "login/rules/remembered_accounts.h"

#include <algorithm>

#include "platform/base/text.h"

namespace veyloran::login {
namespace {

XmlElement EmptyFile() {
  XmlElement root{.name = "LoginFile1", .attributes = {{"name", "Login"}}};
  root.Append("Acc");
  root.Append("AccLast", std::string(kNone));
  return root;
}

}  // namespace

RememberedAccounts::RememberedAccounts(const Path& dataFolder, GeneralClass2 accountCipher)
    : cipher_(std::move(accountCipher)), file_(dataFolder, "LoginSave.xml", EmptyFile()) {
  AccTakeXml();
}

void RememberedAccounts::AccTakeXml() {
  all_.clear();
  for (const XmlElement& entry : file_["Acc"].children) {
    // An entry that cannot be deciphered is skipped here but stays in the file.
    if (auto credentials = Decipher(entry)) all_.push_back(std::move(*credentials));
  }
  current_ = Decipher(file_["AccLast"]);
}

std::optional<Credentials> RememberedAccounts::Decipher(const XmlElement& entry) const {
  const auto plain = cipher_.AesDe(entry.text);
  if (!plain) return std::nullopt;
  const auto fields = Split(*plain, "_");
  if (fields.size() < 2) return std::nullopt;
  return Credentials{std::string(fields[0]), std::string(fields[1])};
}

Outcome<> RememberedAccounts::AccSaveXml(const Credentials& credentials) {
  const auto known = std::ranges::find(all_, credentials.Account, &Credentials::Account);
  // An unchanged login writes nothing, and leaves the current account as it was.
  if (known != all_.end() && *known == credentials) return {};

  const std::string stored = cipher_.AesEn(credentials.Account + "_" + credentials.Password);
  // Entries are matched by their deciphered account, so "AccLast" takes the new password only if
  // it holds the same account.
  const auto renew = [&](XmlElement& entry) {
    const auto old = Decipher(entry);
    if (old && old->Account == credentials.Account) entry.text = stored;
  };
  if (known == all_.end()) {
    file_["Acc"].Append("NO", stored);
    file_["AccLast"].text = stored;
  } else {
    std::ranges::for_each(file_["Acc"].children, renew);
    renew(file_["AccLast"]);
  }
  // This refills the list that `known` points into, so `known` must not be used afterwards. It
  // runs before the save, so a failed save still leaves the new credentials in memory.
  AccTakeXml();
  return file_.Save();
}

}  // namespace veyloran::login
