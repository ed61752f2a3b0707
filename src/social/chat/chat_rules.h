// The chat's two pages, world and guild. Their lines come from the backend and are kept for the run.
#pragma once

#include "hub/rules/player.h"
#include "platform/net/reply_fields.h"

namespace veyloran::social {

inline constexpr int kChatPages = 2;
inline constexpr int kEmoticonCount = 24;
inline constexpr int kLongestChatText = 30;
inline constexpr const char* kChatTooSoon = "发送消息需间隔10秒";

/// The emoticon that a text stands for, as "!7" does.
std::optional<int> EmoticonOf(std::string_view text);

/// What a reply has done to a page.
struct ChatChange {
  int page = 0;
  int added = 0;
  int dropped = 0;  ///< The oldest lines, which made room.
};

/// Decides what may be asked of the backend, and takes its replies. A request is given as its content; at
/// most one is in flight.
class ChatRoom {
 public:
  explicit ChatRoom(Player& player);

  Outcome<std::string> SendChatWorld(int page, std::string_view text);
  /// Nothing when there are no older lines to ask for.
  std::optional<std::string> SendChatHistor(int page);
  /// Nothing until a minute has passed since the last post or request of this kind.
  std::optional<std::string> SendChatNew(int page);

  // A malformed reply changes nothing; a malformed line is skipped.
  std::optional<ChatChange> ReceiveChatReceive(const ReplyFields& reply);
  std::optional<ChatChange> ReceiveChatHistor(const ReplyFields& reply);
  /// The request in flight has failed.
  void BoolF() { IsOne2 = false; }

 private:
  /// Values of `OneNumC`.
  enum : int { kNotKnown = -1, kNoOlderLines = -2 };

  /// Ends the request in flight and has `merge` work the reply's lines into their page.
  template <typename Merge>
  std::optional<ChatChange> Receive(const ReplyFields& reply, Merge merge);

  std::vector<ChatLine>& Lines(int page) const { return player_.data.ChatHistory.at(page); }
  int Newest(int page) const { return Lines(page).empty() ? -1 : Lines(page).back().sequence; }
  int Oldest(int page) const { return Lines(page).empty() ? -1 : Lines(page).front().sequence; }

  Player& player_;
  bool IsOne2 = false;  ///< A request is in flight.
  DateTime SendTime;    ///< No message before then.
  DateTime SendNew;     ///< No request for new lines before then.
  /// The lowest sequence number that the backend still holds, by page.
  std::array<int, kChatPages> OneNumC{kNotKnown, kNotKnown};
};

}  // namespace veyloran::social
