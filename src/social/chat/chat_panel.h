#pragma once

#include "hub/panel.h"
#include "social/chat/chat_rules.h"

namespace veyloran::social {

/// The chat overlay: a bubble for each line of the shown page, the input and the emoticon picker.
class ChatFunction : public Panel {
 public:
  explicit ChatFunction(Site site);
  void CloseState() override;

 private:
  int PageNum() const { return Switch.UseNum(); }
  ScrollView& Page(int page) const { return pages_.Child<ScrollView>(page); }

  void Update();
  /// Asks for older lines when the page is scrolled to its top.
  void ChatHistorSend();
  void Read(int type, std::string_view content, void (ChatFunction::*show)(const ReplyFields&));
  void SendChatContent();
  void SendChatContent2(int emoticon);
  void SendChatWorld(std::string_view text);
  /// Gives up on the request that is leaving once its wait has run out.
  void AwaitReply();
  void ShowNewLines(const ReplyFields& reply);
  void ShowOlderLines(const ReplyFields& reply);

  void ChatDetailSwitch();
  void DrawPage(int page) const;
  void ChatFrameHandle(Node& page, const ChatLine& line) const;
  void ExpressionInterShow();

  ChatRoom room_{GenClass};
  KeyParent& Switch = view.Get<KeyParent>("tabs");
  Node& pages_ = view.Get("pages");
  InputField& ChatSend = view.Get<InputField>("input");
  Node& ExpresInter = view.Get("picker");
  float scrolled_ = 0;  ///< Of the shown page, in the last frame.
  int requestsSent_ = 0;
};

}  // namespace veyloran::social
