#include "server/commands/uploads.h"

#include <algorithm>

#include "platform/base/text.h"
#include "server/profiles.h"

namespace veyloran::server {
namespace {

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS uploads (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, slot INTEGER NOT NULL,
    part INTEGER NOT NULL, header TEXT NOT NULL, text TEXT NOT NULL, adverts TEXT NOT NULL,
    time TEXT NOT NULL, UNIQUE (account, slot, part));
  -- In the order of id, so that the latest of a part takes no sort of all the account's.
  CREATE INDEX IF NOT EXISTS uploads_by_part ON uploads (account, part);
  -- How each account's latest part 0 presents it, read once as it is stored.
  CREATE TABLE IF NOT EXISTS upload_profiles (
    account INTEGER PRIMARY KEY, own_id TEXT NOT NULL, name TEXT NOT NULL, vip INTEGER NOT NULL,
    frame INTEGER NOT NULL, portrait_group INTEGER NOT NULL, portrait_index INTEGER NOT NULL);

  -- What each part and each account holds, so that the bounds cost the same however full the account is.
  -- The triggers keep them, whoever writes the uploads; a length is cast, as that of a TEXT is in characters.
  CREATE TABLE IF NOT EXISTS upload_sizes (
    account INTEGER NOT NULL, slot INTEGER NOT NULL, part INTEGER NOT NULL, bytes INTEGER NOT NULL,
    PRIMARY KEY (account, slot, part)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS upload_totals (
    account INTEGER PRIMARY KEY, bytes INTEGER NOT NULL, slots INTEGER NOT NULL);
  -- A part that replaces one counts at its new size. The row it replaced is gone by now, and was counted out
  -- as a delete only where triggers recurse.
  CREATE TRIGGER IF NOT EXISTS upload_counted AFTER INSERT ON uploads BEGIN
    INSERT INTO upload_totals VALUES (NEW.account, 0, 0) ON CONFLICT DO NOTHING;
    UPDATE upload_totals SET
      bytes = bytes + length(CAST(NEW.header AS BLOB)) + length(CAST(NEW.text AS BLOB)) +
        length(CAST(NEW.adverts AS BLOB)) - COALESCE((SELECT bytes FROM upload_sizes
          WHERE account = NEW.account AND slot = NEW.slot AND part = NEW.part), 0),
      slots = slots + NOT EXISTS (SELECT 1 FROM upload_sizes WHERE account = NEW.account AND slot = NEW.slot)
      WHERE account = NEW.account;
    INSERT OR REPLACE INTO upload_sizes VALUES (NEW.account, NEW.slot, NEW.part,
      length(CAST(NEW.header AS BLOB)) + length(CAST(NEW.text AS BLOB)) + length(CAST(NEW.adverts AS BLOB)));
  END;
  CREATE TRIGGER IF NOT EXISTS upload_uncounted AFTER DELETE ON uploads BEGIN
    DELETE FROM upload_sizes WHERE account = OLD.account AND slot = OLD.slot AND part = OLD.part;
    UPDATE upload_totals SET
      bytes = bytes - length(CAST(OLD.header AS BLOB)) - length(CAST(OLD.text AS BLOB)) -
        length(CAST(OLD.adverts AS BLOB)),
      slots = slots - NOT EXISTS (SELECT 1 FROM upload_sizes WHERE account = OLD.account AND slot = OLD.slot)
      WHERE account = OLD.account;
  END;
  -- A database made before them counts what it stores, once. Every account that stores a part has totals, so
  -- that one row tells whether that is done; CROSS JOIN asks it before any upload is read, and a later start
  -- reads no more.
  INSERT OR REPLACE INTO upload_sizes
    SELECT account, slot, part,
      length(CAST(header AS BLOB)) + length(CAST(text AS BLOB)) + length(CAST(adverts AS BLOB))
    FROM (SELECT NOT EXISTS (SELECT 1 FROM upload_totals) AS uncounted) CROSS JOIN uploads WHERE uncounted;
  INSERT INTO upload_totals SELECT account, SUM(bytes), COUNT(DISTINCT slot)
    FROM (SELECT NOT EXISTS (SELECT 1 FROM upload_totals) AS uncounted) CROSS JOIN upload_sizes
    WHERE uncounted GROUP BY account;
)";

constexpr size_t kHeaderFields = 4;  // slot, id in the slot, level, experience
/// Bounds the slot list that an account's next login draws.
constexpr int kSlotLimit = 1000;
/// The slots that one account can store parts of; the game offers ten slots a page.
constexpr int kSlotsPerAccount = 100;
/// What one part can hold: the bytes of its header, text and adverts. A late-game player's largest part is
/// some 16 KB.
constexpr std::int64_t kLongestPart = 256 * 1024;
/// What one account can store in all: the bytes of every part of every slot, each counted as above. A
/// late-game record is some 26 KB, so that a hundred of them take less than a tenth of it.
constexpr std::int64_t kMostStored = 32 * 1024 * 1024;

bool HasRoomFor(const Call& call, int slot) {
  if (call.db.Any("SELECT 1 FROM upload_sizes WHERE account = ? AND slot = ?", call.account, slot))
    return true;
  auto stored = call.db.Query("SELECT slots FROM upload_totals WHERE account = ?", call.account);
  return !stored.executeStep() || stored.getColumn(0).getInt() < kSlotsPerAccount;
}

/// The bytes of all that the account stores but one part of one slot.
std::int64_t StoredBesides(const Call& call, int slot, int part) {
  auto stored = call.db.Query(
      "SELECT bytes - COALESCE((SELECT bytes FROM upload_sizes WHERE account = ?1 AND slot = ?2 AND "
      "part = ?3), 0) FROM upload_totals WHERE account = ?1",
      call.account, slot, part);
  return stored.executeStep() ? stored.getColumn(0).getInt64() : 0;
}

template <int Part>
std::string StorePart(const Call& call) {
  const std::string_view adverts = call.content.size() > 2 ? call.content[2] : "";
  const auto size =
      static_cast<std::int64_t>(call.content[0].size() + call.content[1].size() + adverts.size());
  // Its fields are counted before it is split, so that one of many costs nothing to refuse.
  if (size > kLongestPart || std::ranges::count(call.content[0], '_') != kHeaderFields - 1) return "0";
  const int slot = ParseInt(Split(call.content[0], "_")[0]).value_or(-1);
  if (slot < 0 || slot >= kSlotLimit || !HasRoomFor(call, slot)) return "0";
  // A part that is replaced counts at its new size.
  if (StoredBesides(call, slot, Part) + size > kMostStored) return "0";
  call.db.Run(
      "INSERT OR REPLACE INTO uploads (account, slot, part, header, text, adverts, time) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)",
      call.account, slot, Part, call.content[0], call.content[1], adverts, call.now.ToString());
  if (Part == 0) KeepProfile(call.db, call.account, call.content[1]);
  return "1";
}

}  // namespace

Family UploadCommands() {
  return {kSchema,
          {
              {"AllFun", "UpLoadFun", "0", 2, StorePart<0>},
              {"AllFun", "UpLoadFun", "1", 2, StorePart<1>},
              {"AllFun", "UpLoadFun", "2", 2, StorePart<2>},
              {"AllFun", "UpLoadFun", "3", 2, StorePart<3>},
              {"AllFun", "UpLoadFun", "4", 3, StorePart<4>},
          }};
}

std::optional<Upload> LatestUpload(Database& db, AccountId account, int part) {
  auto row = db.Query("SELECT slot, text FROM uploads WHERE account = ? AND part = ? ORDER BY id DESC",
                      account, part);
  if (!row.executeStep()) return std::nullopt;
  return Upload{row.getColumn(0).getInt(), row.getColumn(1).getString()};
}

std::optional<int> LatestSlot(Database& db, AccountId account, int part) {
  auto row =
      db.Query("SELECT slot FROM uploads WHERE account = ? AND part = ? ORDER BY id DESC", account, part);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getInt();
}

std::vector<int> UploadedSlots(Database& db, AccountId account) {
  std::vector<int> slots;
  auto rows = db.Query("SELECT DISTINCT slot FROM uploads WHERE account = ? ORDER BY slot", account);
  while (rows.executeStep()) slots.push_back(rows.getColumn(0).getInt());
  return slots;
}

}  // namespace veyloran::server
