#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace veyloran {

/// The text cipher of the saves under one key: AES in ECB mode with PKCS7 padding, stored as Base64. The
/// empty text stays empty in both directions. Copies share their working state, so they stay on one thread.
class GeneralClass2 {
 public:
  /// An error unless the key text is 16, 24 or 32 bytes long.
  static Result<GeneralClass2> WithKey(std::string_view keyText);

  std::string AesEn(std::string_view plain) const;
  Result<std::string> AesDe(std::string_view stored) const;

 private:
  struct Contexts;
  explicit GeneralClass2(std::shared_ptr<Contexts> contexts) : contexts_(std::move(contexts)) {}

  std::shared_ptr<Contexts> contexts_;
};

}  // namespace veyloran
