/*
 * Encrypts and decrypts save texts with OpenSSL. WithKey sets up one context for each direction,
 * and AesEn and AesDe run whole blocks through them in place. Padding and Base64 are handled
 * around that step, and the checks on the way back report malformed input as an error.
 */
#include "record/cipher.h"

#include <openssl/evp.h>

#include <algorithm>

namespace veyloran {
namespace {

constexpr int kBlockSize = 16;
// 16 MiB of Base64, which also keeps the length within the int that OpenSSL takes.
constexpr std::size_t kLongestText = 1 << 24;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// Without padding, ECB carries nothing from one call to the next, so a context is set up only once.
Context MakeContext(const EVP_CIPHER* cipher, std::string_view key, bool encrypts) {
  Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (context &&
      (EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), nullptr, encrypts ? 1 : 0) != 1 ||
       EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)) {
    // A null context is how WithKey learns of the failure.
    context.reset();
  }
  return context;
}

// The length of `blocks` must be a multiple of 16: with padding off, a leftover part would stay
// inside the context.
void TransformBlocks(const Context& context, std::string& blocks) {
  int written = 0;
  EVP_CipherUpdate(context.get(), Bytes(blocks), &written, Bytes(blocks), static_cast<int>(blocks.size()));
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // Without any '=' the search gives npos, and the minimum then makes every character a digit.
  const std::size_t digits = std::min(text.find('='), text.size());
  const std::size_t fill = text.size() - digits;
  if (text.size() % 4 != 0 || text.size() > kLongestText || fill > 2 ||
      text.find_first_not_of('=', digits) != std::string_view::npos) {
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  // OpenSSL decodes '=' as zero bits and counts them in, so the full length is expected here and
  // the fill is cut off below: QUI= gives 3 bytes, of which 2 stay.
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size())) != std::ssize(bytes))
    return std::nullopt;
  bytes.resize(bytes.size() - fill);
  return bytes;
}

}  // namespace

struct GeneralClass2::Contexts {
  Context encrypt;
  Context decrypt;
};

Result<GeneralClass2> GeneralClass2::WithKey(std::string_view keyText) {
  const EVP_CIPHER* cipher = keyText.size() == 16   ? EVP_aes_128_ecb()
                             : keyText.size() == 24 ? EVP_aes_192_ecb()
                             : keyText.size() == 32 ? EVP_aes_256_ecb()
                                                    : nullptr;
  if (cipher == nullptr) return Error{"a key text must be 16, 24 or 32 bytes long"};
  Contexts contexts{MakeContext(cipher, keyText, true), MakeContext(cipher, keyText, false)};
  if (!contexts.encrypt || !contexts.decrypt) return Error{"OpenSSL offers no AES"};
  return GeneralClass2(std::make_shared<Contexts>(std::move(contexts)));
}

std::string GeneralClass2::AesEn(std::string_view plain) const {
  if (plain.empty()) return {};
  // From 1 to 16: 5 bytes get 11 more, and 16 bytes get a whole extra block, so there is always
  // padding to remove on the way back.
  const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
  std::string blocks(plain.size() + padding, static_cast<char>(padding));
  std::ranges::copy(plain, blocks.begin());
  TransformBlocks(contexts_->encrypt, blocks);

  // The encoder also writes a closing zero, which lands on the string's own.
  std::string stored((blocks.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Bytes(stored), Bytes(blocks), static_cast<int>(blocks.size()));
  return stored;
}

Result<std::string> GeneralClass2::AesDe(std::string_view stored) const {
  if (stored.empty()) return std::string();
  auto blocks = DecodeBase64(stored);
  if (!blocks || blocks->size() % kBlockSize != 0) return Error{"not a cipher text"};
  TransformBlocks(contexts_->decrypt, *blocks);

  const char padding = blocks->back();
  // The range is tested first, since the start of the search could otherwise fall outside the
  // text.
  if (padding < 1 || padding > kBlockSize ||
      blocks->find_first_not_of(padding, blocks->size() - padding) != std::string::npos) {
    return Error{"the cipher text is damaged or was written with another key"};
  }
  blocks->resize(blocks->size() - padding);
  return std::move(*blocks);
}

}  // namespace veyloran
