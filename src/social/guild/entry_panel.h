#pragma once

#include <string_view>

#include "hub/panel.h"

namespace veyloran::social {

/// The home screen's guild key: it leads a member to the guild's window, and anyone else to the entry.
class UnionAlone {
 public:
  explicit UnionAlone(GeneralClass& hub);

 private:
  void Click() const;

  GeneralClass& GenClass;
};

/// The overlay on which a player without a guild joins or founds one.
class UnionFunction2 : public Panel {
 public:
  explicit UnionFunction2(Site site);

  void CloseState() override;

 private:
  enum class Command { Create, Join };

  void Select(bool selected);
  void ClickJoin();
  /// Opens the dialog in which a guild is founded.
  void ClickEstablishKey() const;
  void DetermineEstablish();
  void Send(Command command, std::string_view content);
  void Receive(Command command, const ReplyFields& reply);
  void EndSend();

  Node& founding_ = view.Get("founding");
  InputField& EstablishName = founding_.Get<InputField>("guild-name");
  bool selected_ = false;  ///< the list's one guild
  bool IsOne3 = false;     ///< A request is in flight.
};

}  // namespace veyloran::social
