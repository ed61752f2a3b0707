/*
 * Guards the chat's requests and merges its replies into the page histories. A Send method either
 * refuses or marks a request as in flight and returns its content; the matching Receive method, or
 * BoolF, ends it. Lines are held in ascending sequence, which is how Newest and Oldest can read
 * the ends of a page, and sequence numbers sort out repeats.
 */
#include "social/chat/chat_rules.h"

#include "hub/rules/text_check.h"
#include "platform/base/text.h"

namespace veyloran::social {
namespace {

constexpr int kChatLevel = 30;
constexpr int kWorldPage = 0;
/// A page that reaches so many lines drops its oldest.
constexpr int kFullPage = 50;
// kChatTooSoon tells the player the same 10 seconds, so the two must change together.
constexpr Seconds kPostInterval{10};
constexpr Minutes kPollInterval{1};

struct ChatReply {
  int page = 0;
  std::vector<ChatLine> lines;
};

// Field 1 is the page and field 2 the lines, split by commas, each with eight parts split by
// underscores. An unsound reply gives nothing, while an unsound line is left out by itself.
std::optional<ChatReply> ReadChatReply(const ReplyFields& reply) {
  ChatReply read{.page = reply.Expect(3).Number(1, 0, kChatPages - 1)};
  const std::string pieces = reply.Text(2);
  if (!reply.sound()) return std::nullopt;
  for (const std::string_view piece : Split(pieces, ",")) {
    const ReplyFields fields(piece, "_");
    // A frame or portrait that is no number is one that does not exist, and is not drawn.
    const auto looks = [&](int index) { return ParseInt(fields.Text(index)).value_or(-1); };
    ChatLine line{.frame = looks(0),
                  .portrait = {looks(1), looks(2)},
                  .vip = std::max(looks(3), 0),
                  .name = fields.Text(4),
                  .senderId = fields.Text(5),
                  .sequence = fields.Number(6, 0),
                  .text = fields.Text(7)};
    if (fields.Expect(8).sound()) read.lines.push_back(std::move(line));
  }
  return read;
}

}  // namespace

std::optional<int> EmoticonOf(std::string_view text) {
  if (!text.starts_with('!') || !IsNumber(text.substr(1))) return std::nullopt;
  const auto number = ParseInt(text.substr(1));
  // "!7" gives 7, while "!24" is past the last emoticon and stays plain text.
  return number && *number < kEmoticonCount ? number : std::nullopt;
}

ChatRoom::ChatRoom(Player& player)
    : player_(player), SendTime(player.clock.Now()), SendNew(SendTime + kPollInterval) {}

Outcome<std::string> ChatRoom::SendChatWorld(int page, std::string_view text) {
  const DateTime now = player_.clock.Now();
  if (IsOne2) return Refusal{};
  if (SendTime > now) return Refusal{kChatTooSoon};
  if (player_.data.MainGrade < kChatLevel) return Refusal{"聊天 需等级达到30级"};
  IsOne2 = true;
  SendTime = now + kPostInterval;
  SendNew = now + kPollInterval;
  return fmt::format("{}={}={}", page, text, Newest(page));
}

std::optional<std::string> ChatRoom::SendChatHistor(int page) {
  const int lowest = OneNumC.at(page);
  // With the lowest at 1, a page that begins at 30 may ask on, and one that begins at 1 is
  // complete. While the lowest is unknown, the page may ask.
  const bool complete = lowest == kNoOlderLines || (lowest != kNotKnown && lowest >= Oldest(page));
  if (IsOne2 || complete || std::ssize(Lines(page)) >= kFullPage) return std::nullopt;
  IsOne2 = true;
  return fmt::format("{}={}", page, Oldest(page));
}

std::optional<std::string> ChatRoom::SendChatNew(int page) {
  const DateTime now = player_.clock.Now();
  if (IsOne2 || SendNew > now) return std::nullopt;
  IsOne2 = true;
  SendNew = now + kPollInterval;
  return fmt::format("{}={}", page, Newest(page));
}

template <typename Merge>
std::optional<ChatChange> ChatRoom::Receive(const ReplyFields& reply, Merge merge) {
  // Comes before the reading, so that a malformed reply still frees the room.
  IsOne2 = false;
  const auto read = ReadChatReply(reply);
  if (!read) return std::nullopt;
  ChatChange change{.page = read->page};
  merge(read->lines, change);
  return change;
}

std::optional<ChatChange> ChatRoom::ReceiveChatReceive(const ReplyFields& reply) {
  return Receive(reply, [&](const std::vector<ChatLine>& received, ChatChange& change) {
    std::vector<ChatLine>& lines = Lines(change.page);
    for (const ChatLine& line : received) {
      if (line.sequence <= Newest(change.page)) continue;  // a late reply repeats lines
      lines.push_back(line);
      ++change.added;
    }
    if (change.added > 0) {
      // Trims to 49 lines, one short of full: 49 and 3 new ones make 52, so 3 go.
      change.dropped = std::max(0, static_cast<int>(lines.size()) - (kFullPage - 1));
      lines.erase(lines.begin(), lines.begin() + change.dropped);
      const int newest = Newest(change.page);
      // Assumes that the backend keeps the latest 50: with 120 as the newest, the lowest is 71.
      OneNumC[change.page] = newest <= kFullPage ? 1 : newest - (kFullPage - 1);
    }
    if (change.page == kWorldPage) player_.DailyTaskS(DailyTask::WatchAdvert);
  });
}

std::optional<ChatChange> ChatRoom::ReceiveChatHistor(const ReplyFields& reply) {
  return Receive(reply, [&](const std::vector<ChatLine>& received, ChatChange& change) {
    std::vector<ChatLine>& lines = Lines(change.page);
    for (const ChatLine& line : received) {
      if (std::ssize(lines) >= kFullPage) break;
      // Each line goes to the front and must be older than the one there, so the reply has to run
      // from newest to oldest: before 30, the order 29, 28, 27 is taken whole, but 27, 28, 29
      // would leave only 27.
      if (!lines.empty() && line.sequence >= Oldest(change.page)) continue;
      lines.insert(lines.begin(), line);
      ++change.added;
    }
    if (reply.Text(0) != "1") return;
    if (reply.Text(2) == "-1") {
      OneNumC[change.page] = kNoOlderLines;
    } else if (change.added > 0) {
      const int newest = Newest(change.page);
      OneNumC[change.page] = newest < kFullPage ? 1 : newest - (kFullPage - 2);
    }
  });
}

}  // namespace veyloran::social
