#pragma once

#include "login/rules/slot_file.h"
#include "platform/ui/notices.h"

namespace veyloran::login {

/// The form that asks once for name and identity number, and the notice that keeps a minor out of hours.
class IdentityForm {
 public:
  IdentityForm(Node& form, Node& minorsNotice, ActiveFalse& tips, SlotFile& file);

  /// Shows the form while no number is stored, else the notice if it is a minor's.
  void IdenInterShow();
  void IdenInterClose();

 private:
  void IdenSend();
  void IdMinorShow(std::string_view number);
  void IdMinorColse();
  DateTime Now() const;

  Node& form_;
  Node& IdTipsInfor;  ///< The minors' notice.
  ActiveFalse& tips_;
  SlotFile& file_;
};

}  // namespace veyloran::login
