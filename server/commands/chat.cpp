/*
 * Keeps two pages of chat in one table, and answers the commands that post a line or read those on
 * either side of a sequence number. Each handler first reads a bookmark from the request and
 * refuses a malformed one. Both reading handlers pass their rows to one formatter, and posting
 * ends in the handler for newer lines, so that a post is also a refresh.
 */
#include "platform/base/text.h"
#include "server/profiles.h"

namespace veyloran::server {
namespace {

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS chat_lines (
    page INTEGER NOT NULL, sequence INTEGER NOT NULL, account INTEGER NOT NULL,
    sender TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY (page, sequence));
)";

constexpr const char* kRefused = "-1";
constexpr int kLinesKept = 49;
constexpr int kOlderLinesAtOnce = 20;
constexpr int kLongestText = 30;

/// A page, and the sequence number of the asker's newest or oldest line: -1 when he has none.
struct Bookmark {
  int page;
  int sequence;
};

// The page comes first and the sequence last, so this serves both the two-field reads and the
// three-field post, whose text lies between.
std::optional<Bookmark> ReadBookmark(const Call& call) {
  const auto page = ParseInt(call.content.front());
  const auto sequence = ParseInt(call.content.back());
  if (!sequence || (page != 0 && page != 1)) return std::nullopt;
  return Bookmark{*page, *sequence};
}

/// `rows` gives sender, account, sequence and text. Only the asker's own lines carry his id.
std::string Reply(const Call& call, int page, SQLite::Statement rows) {
  const std::string ownId = ProfileOf(call.db, call.account).ownId;
  std::vector<std::string> lines;
  while (rows.executeStep()) {
    const AccountId account = rows.getColumn(1).getInt64();
    // For the asker's own id A1 and account 7 this gives A1P7, so the id of another's line depends
    // on who asks.
    const std::string id = account == call.account ? ownId : fmt::format("{}P{}", ownId, account);
    lines.push_back(fmt::format("{}_{}_{}_{}", rows.getColumn(0).getString(), id, rows.getColumn(2).getInt(),
                                rows.getColumn(3).getString()));
  }
  return fmt::format("1#{}#{}", page, lines.empty() ? "-1" : Join(lines, ","));
}

std::string NewLines(const Call& call) {
  const auto from = ReadBookmark(call);
  if (!from) return kRefused;
  return Reply(call, from->page,
               call.db.Query("SELECT sender, account, sequence, text FROM chat_lines "
                             "WHERE page = ? AND sequence > ? ORDER BY sequence",
                             from->page, from->sequence));
}

// Newest first: 30 gives 29 down to 10, and a negative sequence starts at the newest line.
std::string OlderLines(const Call& call) {
  const auto from = ReadBookmark(call);
  if (!from) return kRefused;
  return Reply(call, from->page,
               call.db.Query("SELECT sender, account, sequence, text FROM chat_lines "
                             "WHERE page = ?1 AND (?2 < 0 OR sequence < ?2) ORDER BY sequence DESC LIMIT ?3",
                             from->page, from->sequence, kOlderLinesAtOnce));
}

std::string PostLine(const Call& call) {
  const auto from = ReadBookmark(call);
  const std::string_view text = call.content[1];
  // A character takes at most four bytes: a longer text is refused before it is measured.
  const bool allowed = text.size() <= 4 * kLongestText && TextLength(text) <= kLongestText &&
                       !Trim(text).empty() && text.find_first_of("_#*/&") == std::string_view::npos;
  if (!from || !allowed) return kRefused;
  const Profile who = ProfileOf(call.db, call.account);
  // MAX gives one row even for an empty page, whose first line thus gets sequence 1. Commas are
  // replaced because Reply joins the lines with them.
  call.db.Run(
      "INSERT INTO chat_lines SELECT ?1, COALESCE(MAX(sequence), 0) + 1, ?2, ?3, ?4 FROM chat_lines WHERE "
      "page = ?1",
      from->page, call.account,
      fmt::format("{}_{}_{}_{}", who.frame, who.portrait.ToString(), who.vip, who.name),
      ReplaceAll(text, ",", "，"));
  // With 60 as the newest, this deletes up to 11 and keeps 12 to 60. The newest line stays, so the
  // numbers go on rising.
  call.db.Run(
      "DELETE FROM chat_lines WHERE page = ?1 AND sequence <= (SELECT MAX(sequence) FROM chat_lines WHERE "
      "page = ?1) - ?2",
      from->page, kLinesKept);
  return NewLines(call);
}

}  // namespace

Family ChatCommands() {
  return {kSchema,
          {
              {"AllFun", "PM0_MBC", "5", 3, PostLine},
              {"AllRead2", "", "3", 2, NewLines},
              {"AllRead2", "", "4", 2, OlderLines},
          }};
}

}  // namespace veyloran::server
