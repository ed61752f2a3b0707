/*
 * Named blobs are turned into one byte string and back, fields are hashed, and files are read
 * whole or replaced whole. Flattening and hashing both put an eight-byte length before each field,
 * so the boundaries between fields count as much as their content.
 */
#include "pack/bundle.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>

namespace veyloran::pack {
namespace {

constexpr std::size_t kDigestBytes = 16;

// The length is in the machine's own byte order, so only a machine of the same order can read it
// back.
void AppendField(std::string& out, std::string_view field) {
  const std::uint64_t size = field.size();
  out.append(reinterpret_cast<const char*>(&size), sizeof size).append(field);
}

std::string TakeField(std::string_view& in) {
  std::uint64_t size = 0;
  if (in.size() >= sizeof size) std::memcpy(&size, in.data(), sizeof size);
  // Subtracting the prefix from what is left, rather than adding it to `size`, keeps a huge
  // damaged length from overflowing.
  if (in.size() < sizeof size || in.size() - sizeof size < size) throw PackError("truncated cache entry");
  std::string field(in.substr(sizeof size, size));
  in.remove_prefix(sizeof size + size);
  return field;
}

}  // namespace

std::string Flatten(const Bundle& bundle) {
  std::string out;
  for (const auto& [name, bytes] : bundle) {
    AppendField(out, name);
    AppendField(out, bytes);
  }
  return out;
}

// Braces evaluate left to right, so the name is taken before the bytes. A name without bytes
// throws.
Bundle Unflatten(std::string_view bytes) {
  Bundle bundle;
  while (!bytes.empty()) bundle.push_back({TakeField(bytes), TakeField(bytes)});
  return bundle;
}

// Thanks to the lengths, {"ab", "c"} and {"a", "bc"} differ. The first 16 bytes of the SHA-256 sum
// give 32 hexadecimal digits.
std::string Digest(const std::vector<std::string_view>& fields) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  EVP_DigestInit(hash.get(), EVP_sha256());
  for (const auto field : fields) {
    const std::uint64_t size = field.size();
    EVP_DigestUpdate(hash.get(), &size, sizeof size);
    EVP_DigestUpdate(hash.get(), field.data(), field.size());
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> sum{};
  EVP_DigestFinal(hash.get(), sum.data(), nullptr);
  return fmt::format("{:02x}", fmt::join(std::span(sum).first(kDigestBytes), ""));
}

std::string ReadFile(const Path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PackError(fmt::format("cannot read {}", path.string()));
  std::string bytes(std::filesystem::file_size(path), '\0');
  if (!in.read(bytes.data(), std::ssize(bytes)))
    throw PackError(fmt::format("cannot read {}", path.string()));
  return bytes;
}

void ReplaceFile(const Path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The draft lies beside its target, so the rename stays within one file system; the thread id
  // keeps simultaneous writers apart.
  const Path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  out.close();
  // Checked after closing, since buffered bytes may fail only then.
  if (!out) {
    std::filesystem::remove(draft);
    throw PackError(fmt::format("cannot write {}", path.string()));
  }
  std::filesystem::rename(draft, path);
}

}  // namespace veyloran::pack
