#include "server/commands/accounts.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "record/account_forms.h"
#include "server/command.h"
#include "server/commands/uploads.h"
#include "server/player_ids.h"
#include "server/secrets.h"

namespace veyloran::server {
namespace {

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, phone TEXT NOT NULL UNIQUE,
    salt TEXT NOT NULL, hash TEXT NOT NULL, identity_bound INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS player_ids (digest TEXT NOT NULL UNIQUE, account INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS player_ids_by_account ON player_ids (account);
  CREATE TABLE IF NOT EXISTS sms_codes (
    phone TEXT PRIMARY KEY, digest TEXT NOT NULL, expiry TEXT NOT NULL, guesses_left INTEGER NOT NULL,
    day TEXT NOT NULL, sent_that_day INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS wrong_passwords (
    account INTEGER PRIMARY KEY, count INTEGER NOT NULL, locked_until TEXT NOT NULL);
)";

constexpr const char* kRegistered = "1";
constexpr const char* kIdentityBound = "2";
constexpr const char* kPasswordChanged = "3";
constexpr const char* kNoMatch = "101";
constexpr const char* kAccountTaken = "202";
constexpr const char* kPhoneTaken = "209";
constexpr const char* kCodeFailed = "-1";
constexpr const char* kBadCredential = "-2";
constexpr const char* kBadIdentity = "-3";
constexpr const char* kAlreadyBound = "-4";
constexpr const char* kFieldEmpty = "-5";

constexpr int kSaltBytes = 16;
constexpr int kCodeDigits = 6;
constexpr int kCodesPerDay = 10;
constexpr int kGuessesPerCode = 5;
constexpr Minutes kCodeLife{10};
/// Wrong passwords in a row that lock an account. While locked, its password is not compared and every login
/// answers as to a wrong one; each further wrong password doubles the lock.
constexpr int kGuessesToLock = 3;
constexpr Seconds kFirstLock{2};
constexpr Seconds kLongestLock{30};

/// The game sends a phone as it was typed.
std::string Phone(std::string_view typed) { return std::string(Trim(typed)); }

Seconds LockAfter(int wrongPasswords) {
  const int doublings = std::min(wrongPasswords - kGuessesToLock, 8);
  return doublings < 0 ? Seconds(0) : std::min(kFirstLock * (1 << doublings), kLongestLock);
}

/// A moment as `wrong_passwords` keeps it, to the millisecond: "2027/06/09 10:00:02.600". It is compared as
/// text, so that a lock kept to the second, as earlier versions wrote it, ends as its second starts.
std::string Exact(DateTime time) {
  return fmt::format("{}.{:03}", time.ToString(), (time - time.WholeSecond()).count());
}

/// Counts one more wrong password for the account, and locks it from the third in a row.
void NoteWrongPassword(const Call& call, AccountId account) {
  auto row = call.db.Query("SELECT count FROM wrong_passwords WHERE account = ?", account);
  const int count = (row.executeStep() ? row.getColumn(0).getInt() : 0) + 1;
  call.db.Run("INSERT OR REPLACE INTO wrong_passwords VALUES (?, ?, ?)", account, count,
              Exact(call.now + LockAfter(count)));
}

/// The account named by the first field, if the second is its password and guessing has not locked it.
std::optional<AccountId> Authenticate(const Call& call) {
  if (!call.password) return std::nullopt;
  auto row = call.db.Query("SELECT id, salt, hash FROM accounts WHERE name = ?", call.content[0]);
  if (!row.executeStep()) return std::nullopt;
  const AccountId account = row.getColumn(0).getInt64();
  if (call.db.Any("SELECT 1 FROM wrong_passwords WHERE account = ? AND locked_until > ?", account,
                  Exact(call.now))) {
    return std::nullopt;
  }
  // The password changed while this one was hashed: it was no guess at the new one.
  if (call.password->salt != row.getColumn(1).getString()) return std::nullopt;
  if (!SameSecret(call.password->hash, row.getColumn(2).getString())) {
    NoteWrongPassword(call, account);
    return std::nullopt;
  }
  call.db.Run("DELETE FROM wrong_passwords WHERE account = ?", account);
  return account;
}

bool HasIdentity(Database& db, AccountId account) {
  return db.Any("SELECT 1 FROM accounts WHERE id = ? AND identity_bound", account);
}

std::string LogIn(const Call& call) {
  const auto account = Authenticate(call);
  if (!account) return kNoMatch;
  const std::vector<int> slots = UploadedSlots(call.db, *account);
  const auto latest = LatestSlot(call.db, *account, 0);
  return fmt::format("0#{}#{}#{}#{}#{}", IssuePlayerId(call.db, *account),
                     HasIdentity(call.db, *account) ? 1 : -1, latest.value_or(-1),
                     slots.empty() ? 1 : slots.back() + 1, Join(slots, ","));
}

std::string Register(const Call& call) {
  const std::string_view name = call.content[0];
  const std::string phone = Phone(call.content[2]);
  if (!HasCredentials(call.content)) return kBadCredential;
  // As the login form refuses it, though with the reply that the form knows.
  if (!CheckPhone(phone)) return kFieldEmpty;
  if (call.db.Any("SELECT 1 FROM accounts WHERE name = ?", name)) return kAccountTaken;
  if (call.db.Any("SELECT 1 FROM accounts WHERE phone = ?", phone)) return kPhoneTaken;
  call.db.Run("INSERT INTO accounts (name, phone, salt, hash) VALUES (?, ?, ?, ?)", name, phone,
              call.password->salt, call.password->hash);
  return kRegistered;
}

/// A right code is used up; a wrong one costs a guess.
bool RedeemCode(const Call& call, const std::string& phone, std::string_view code) {
  const bool right = call.db.Run(
                         "UPDATE sms_codes SET guesses_left = 0 "
                         "WHERE phone = ? AND digest = ? AND guesses_left > 0 AND expiry > ?",
                         phone, Digest(code), call.now.ToString()) > 0;
  if (!right) call.db.Run("UPDATE sms_codes SET guesses_left = guesses_left - 1 WHERE phone = ?", phone);
  return right;
}

std::string ChangePassword(const Call& call) {
  const std::string phone = Phone(call.content[2]);
  const std::string_view code = call.content[3];
  if (!HasCredentials(call.content)) return kBadCredential;
  if (phone.empty() || code.empty()) return kFieldEmpty;
  auto row = call.db.Query("SELECT id FROM accounts WHERE name = ? AND phone = ?", call.content[0], phone);
  if (!row.executeStep()) return kNoMatch;
  const AccountId account = row.getColumn(0).getInt64();
  if (!RedeemCode(call, phone, code)) return kCodeFailed;
  call.db.Run("UPDATE accounts SET salt = ?, hash = ? WHERE id = ?", call.password->salt, call.password->hash,
              account);
  call.db.Run("DELETE FROM wrong_passwords WHERE account = ?", account);
  WithdrawPlayerIds(call.db, account);
  return kPasswordChanged;
}

std::string BindIdentity(const Call& call) {
  if (!HasCredentials(call.content)) return kBadCredential;
  const auto account = Authenticate(call);
  if (!account) return kNoMatch;
  if (HasIdentity(call.db, *account)) return kAlreadyBound;
  if (!Verification(call.content[2])) return kBadIdentity;
  call.db.Run("UPDATE accounts SET identity_bound = 1 WHERE id = ?", *account);
  return kIdentityBound;
}

/// In place of an SMS, adds a line to the outbox file.
Result<> Post(const Call& call, const std::string& phone, const std::string& code) {
  return AppendToFile(call.smsOutbox, fmt::format("{} {} {}\n", call.now.ToString(), phone, code),
                      FileAccess::OwnerOnly);
}

std::string SendCode(const Call& call) {
  std::string phone = Phone(call.content[0]);
  // As registration checks it: no account has any other phone for a code to serve.
  if (!CheckPhone(phone)) return kCodeFailed;
  const std::string day = call.now.Date().ToString();
  auto today = call.db.Query("SELECT sent_that_day FROM sms_codes WHERE phone = ? AND day = ?", phone, day);
  const int sent = today.executeStep() ? today.getColumn(0).getInt() : 0;
  if (sent >= kCodesPerDay) return kCodeFailed;
  const std::string code = RandomDigits(kCodeDigits);
  if (const auto posted = Post(call, phone, code); !posted) {
    LogWarning("{}", posted.error());
    return kCodeFailed;
  }
  call.db.Run("INSERT OR REPLACE INTO sms_codes VALUES (?, ?, ?, ?, ?, ?)", phone, Digest(code),
              (call.now + kCodeLife).ToString(), kGuessesPerCode, day, sent + 1);
  return phone;
}

std::string ServerPage(const Call& call) {
  const int page = std::max(ParseInt(call.content[0]).value_or(0), 0);
  return fmt::format("{}#{}", page, page == 0 ? "0_8_0*9_9_1" : "-1");
}

}  // namespace

Family AccountCommands() {
  return {kSchema,
          {
              {"CreateUser", "", "0", 2, LogIn, false, PasswordUse::kCheck},
              {"CreateUser", "", "1", 3, Register, false, PasswordUse::kSet},
              {"CreateUser", "", "2", 4, ChangePassword, false, PasswordUse::kSet},
              {"CreateUser", "", "3", 3, BindIdentity, false, PasswordUse::kCheck},
              {"CreateUser", "", "4", 1, SendCode},
              {"CreateUser", "", "7", 1, ServerPage},
          }};
}

bool HasCredentials(const std::vector<std::string_view>& content) {
  return IsCredential(content[0]) && IsCredential(content[1]);
}

std::string NewSalt() { return RandomToken(kSaltBytes); }

std::optional<std::string> SaltOf(Database& db, std::string_view account) {
  auto row = db.Query("SELECT salt FROM accounts WHERE name = ?", account);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

}  // namespace veyloran::server
