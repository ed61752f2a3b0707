#pragma once

#include "login/rules/record_upload.h"

namespace veyloran {
class GeneralClass;
}

namespace veyloran::login {

/// The home screen's upload key: asks, and then sends the player record to the backend.
class UploadFun {
 public:
  explicit UploadFun(GeneralClass& hub);

  void Click();

 private:
  void SendUpLoad();
  void ReceiveUpLoad(int ticket, const ReplyFields& reply);

  GeneralClass& GenClass;
  RecordUpload upload_;
};

}  // namespace veyloran::login
