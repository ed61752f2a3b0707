/*
 * Runs the chat overlay on top of ChatRoom, which decides whether a request may leave and merges
 * the replies into ChatHistory. Each frame polls for new lines, and reaching the top of a page
 * asks for older ones. A reply goes to the room first, and the rows are then brought in line with
 * the history, so that row i of a page shows line i. A request that fails or gets no reply must
 * release the room through BoolF, or no other could be sent.
 */
#include "social/chat/chat_panel.h"

#include "platform/scene/stage.h"
#include "platform/ui/pointer.h"

namespace veyloran::social {
namespace {

// New and older lines are requested through "AllRead2", posts through "PM0_MBC".
enum ChatCommand { kNewLines = 3, kOlderLines = 4, kPost = 5 };

constexpr double kReplyWaitSeconds = 5;
constexpr Vec2 kTipPosition{355, 0};
/// What a bubble adds to its text, and where its tail begins, from the middle of its row.
constexpr Vec2 kBubbleMargin{36, 34};
// The tail's place in another player's row; the player's own rows mirror its x.
constexpr Vec2 kBubbleCorner{-176, 24};
constexpr float kSmallestBubble = 72;

std::string EmoticonPicture(int emoticon) { return fmt::format("emoticons/{}", emoticon); }

}  // namespace

ChatFunction::ChatFunction(Site site) : Panel(site) {
  view.Bind("close", Closes(OverlayCode::Chat));
  view.Bind("send", [this] { SendChatContent(); });
  view.Bind("emoticons", [this] { ExpressionInterShow(); });
  ExpresInter.Bind("shade", Hides(ExpresInter));
  ChatSend.submitted.Connect([this] {
    // The input may submit while the overlay is hidden, and nothing is sent then.
    if (view.shown()) SendChatContent();
  });
  for (int page = 0; page < kChatPages; ++page) {
    DrawPage(page);
    Page(page).ScrollToEnd();
  }
  Switch.SetPages(pages_).OnSelect([this](int) { ChatDetailSwitch(); });
  ChatDetailSwitch();
  view.OnFrame([this](float) { Update(); });
  // A page too short to scroll is pulled for its older lines all the same.
  view.stage().pointer().pressed.Connect([this](Vec2 point) {
    // The press comes from the whole stage, so one that belongs to the picker or to another window
    // has to be ruled out here.
    const bool bare = view.shown() && !ExpresInter.active();
    if (bare && Page(PageNum()).VisibleBox().Contains(point)) ChatHistorSend();
  });
  GenClass.ImpNeed([this] { ChatHistorSend(); });
}

void ChatFunction::CloseState() {
  ChatSend.SetText("");
  ExpresInter.SetActive(false);
  Page(PageNum()).ScrollToEnd();
}

void ChatFunction::Update() {
  const float scrolled = Page(PageNum()).scrolled().y;
  // `exchange` stores this frame's position and yields the last one, so a page resting at its top
  // does not ask again in each frame.
  if (std::exchange(scrolled_, scrolled) != scrolled) ChatHistorSend();
  if (const auto content = room_.SendChatNew(PageNum()))
    Read(kNewLines, *content, &ChatFunction::ShowNewLines);
}

void ChatFunction::ChatHistorSend() {
  if (Page(PageNum()).scrolled().y > 1) return;
  if (const auto content = room_.SendChatHistor(PageNum()))
    Read(kOlderLines, *content, &ChatFunction::ShowOlderLines);
}

void ChatFunction::Read(int type, std::string_view content, void (ChatFunction::*show)(const ReplyFields&)) {
  // The wait starts here because a request without any answer would otherwise keep the room busy.
  AwaitReply();
  GenClass.ServerSendR2("AllRead2", type, content, std::bind_front(show, this), [this] { room_.BoolF(); });
}

void ChatFunction::SendChatContent() {
  const std::string text = ChatSend.text();
  // A refused text stays in the input for editing, as SendChatWorld is what empties it.
  if (const auto allowed = ProhibitWorld(text, kLongestChatText); !allowed)
    return GenClass.TipsFS2(allowed.refusal(), kTipPosition);
  SendChatWorld(text);
}

void ChatFunction::SendChatContent2(int emoticon) {
  // Emoticons travel as ordinary text such as "!7", which EmoticonOf recognises when the line is
  // drawn.
  SendChatWorld(fmt::format("!{}", emoticon));
  ExpresInter.SetActive(false);
}

void ChatFunction::SendChatWorld(std::string_view text) {
  ChatSend.SetText("");
  const auto content = room_.SendChatWorld(PageNum(), text);
  if (!content && content.refusal() == kChatTooSoon) return GenClass.TipsFS2(kChatTooSoon, kTipPosition);
  if (Refused(content)) return;
  AwaitReply();
  GenClass.ServerSendR0(
      "PM0_MBC", kPost, *content, [this](const ReplyFields& reply) { ShowNewLines(reply); },
      [this] { room_.BoolF(); });
}

void ChatFunction::AwaitReply() {
  view.After(kReplyWaitSeconds, [this, request = ++requestsSent_] {
    // Timers are not cancelled, so an old one must not release a newer request: if the timer of
    // request 4 fires after request 5 has left, 4 != 5 and nothing happens.
    if (request == requestsSent_) room_.BoolF();
  });
}

void ChatFunction::ShowNewLines(const ReplyFields& reply) {
  const auto change = room_.ReceiveChatReceive(reply);
  if (!change || change->added == 0) return;
  ScrollView& page = Page(change->page);
  // More lines can be dropped than there are rows. If 60 lines join 10, 21 are dropped: the 10
  // rows go, and the loop below draws all 49 lines that remain.
  for (int i = 0; i < change->dropped && page.childCount() > 0; ++i) page.Child(0).Destroy();
  const std::vector<ChatLine>& lines = data.ChatHistory[change->page];
  while (page.childCount() < std::ssize(lines)) ChatFrameHandle(page, lines[page.childCount()]);
  page.ScrollToEnd();
  // The reply may belong to the page that is not shown, while this hint follows the shown one.
  view.Get("quiet").SetActive(data.ChatHistory[PageNum()].empty());
}

void ChatFunction::ShowOlderLines(const ReplyFields& reply) {
  const auto change = room_.ReceiveChatHistor(reply);
  if (!change || change->added == 0) return;
  DrawPage(change->page);
  // The line that was at the top stays in view.
  ScrollView& page = Page(change->page);
  // With 12 lines added in front, the former top line is now child 12. On a page that was empty
  // there is no such child, and the last row is taken.
  page.ScrollTo(page.Child(std::min(change->added, page.childCount() - 1)));
  view.Get("quiet").SetActive(data.ChatHistory[PageNum()].empty());
}

void ChatFunction::ChatDetailSwitch() {
  Page(PageNum()).ScrollToEnd();
  // Takes over the new page's position; otherwise the next Update would compare it with the old
  // page's and see a scroll.
  scrolled_ = Page(PageNum()).scrolled().y;
  view.Get("quiet").SetActive(data.ChatHistory[PageNum()].empty());
}

void ChatFunction::DrawPage(int page) const {
  Page(page).Clear();
  for (const ChatLine& line : data.ChatHistory[page]) ChatFrameHandle(Page(page), line);
}

void ChatFunction::ChatFrameHandle(Node& page, const ChatLine& line) const {
  const bool own = line.senderId == data.OwnID;
  const Node& row = page.AddItem(own ? "own" : "other");
  row.Get<Portrait>("portrait").Show(line.portrait, line.frame);
  row.Write("vip", fmt::format("Vip{}", line.vip));
  row.Write("sender", line.name);
  Node& bubble = row.Get("bubble");
  if (const auto emoticon = EmoticonOf(line.text)) {
    row.Get<Image>("emoticon").SetPicture(EmoticonPicture(*emoticon));
    bubble.SetActive(false);
    return;
  }
  auto& words = row.Get<Label>("words");
  const Vec2 text = words.SetText(line.text).TextSize();
  // A text of 100 by 20 gets a bubble of 136 by 54; one 20 wide would need 56 and gets the
  // smallest width, 72.
  const Vec2 size{std::max(text.x + kBubbleMargin.x, kSmallestBubble), text.y + kBubbleMargin.y};
  const float direction = own ? -1 : 1;
  // Keeps the tail's edge fixed while the bubble grows towards the middle: at width 136 the centre
  // is -108 and the left edge -176, or 108 and 176 for the player's own line.
  const float middle = direction * (kBubbleCorner.x + size.x / 2);
  bubble.SetSize(size).SetPosition({middle, kBubbleCorner.y - size.y / 2});
  // The label's box can be wider than its text, so its centre moves by half the difference to put
  // its left edge where the text should begin.
  words.SetPosition({middle + (words.size().x - text.x) / 2, words.position().y});
}

void ChatFunction::ExpressionInterShow() {
  Node& keys = ExpresInter.Get("keys");
  // The keys are made at the first opening; later the count is already reached and none are added.
  for (int emoticon = keys.childCount(); emoticon < kEmoticonCount; ++emoticon)
    keys.AddItem<Button>()
        .OnClick([this, emoticon] { SendChatContent2(emoticon); })
        .SetPicture(EmoticonPicture(emoticon));
  ExpresInter.SetActive(true);
}

}  // namespace veyloran::social
