/*
 * Each planned package is compared with the archive on disk, and only the steps of stale ones are
 * handed to the workshop. Their results are then written as zip archives, and the version files
 * follow last because they need the sizes of the finished archives. What links one run to the next
 * here is the fingerprint in each archive's comment, so it must cover all that shapes the archive.
 */
#include "pack/packer.h"

#include <fmt/format.h>
#include <zip.h>

#include <ctime>
#include <tuple>

#include "pack/atlas.h"
#include "pack/plan.h"

namespace veyloran::pack {
namespace {

constexpr const char* kServedFolder = "download/ABCs";
constexpr std::uintmax_t kKilobyte = 1024;
constexpr unsigned long kHighestVersion = 0x7fffffff;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Path FileOf(const PackOptions& options, const std::string& package) {
  return options.output / (package == kBasePackage ? Path("share/base.pak") : Path(kServedFolder) / package);
}

/// Every archive carries its package's fingerprint as its comment.
bool IsCurrent(const Path& file, const std::string& fingerprint) {
  // A missing or unreadable archive opens as null, counts as stale and is written again.
  const Archive archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
  const char* comment = archive ? zip_get_archive_comment(archive.get(), nullptr, 0) : nullptr;
  return comment && comment == fingerprint;
}

/// Archives store local time, so the same local date gives the same bytes in every zone.
std::time_t FixedDate() {
  // Noon on 1 January 2000: years count from 1900 and the month is left at 0. The -1 lets `mktime`
  // work out daylight saving time.
  std::tm date{};
  date.tm_year = 100;
  date.tm_mday = 1;
  date.tm_hour = 12;
  date.tm_isdst = -1;
  return std::mktime(&date);
}

// The archive only borrows the bytes of `entries` and reads them when it is closed, so they must
// stay alive and unchanged until then.
void WriteArchive(const Path& file, const Bundle& entries, const std::string& fingerprint) {
  std::filesystem::create_directories(file.parent_path());
  Archive archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  if (!archive) throw PackError("cannot create " + file.string());
  const auto failure = [&](const std::string& what) {
    return PackError(what + ": " + zip_strerror(archive.get()));
  };
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const auto added = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
      // A source that could not be added still belongs to the caller.
      zip_source_free(source);
      throw failure(name);
    }
    const auto index = static_cast<zip_uint64_t>(added);
    // Pages and recordings are stored as they are, since deflating compressed data again gains
    // next to nothing.
    const bool compressed = name.starts_with("pages/") || name.ends_with(".ogg");
    zip_set_file_compression(archive.get(), index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    // Without a fixed date the entries would carry the current time, and equal sources would give
    // different bytes.
    zip_file_set_mtime(archive.get(), index, FixedDate(), 0);
  }
  zip_set_archive_comment(archive.get(), fingerprint.data(), static_cast<zip_uint16_t>(fingerprint.size()));
  // A failed close leaves the archive open, so its error can still be read and the deleter then
  // discards it.
  if (zip_close(archive.get()) != 0) throw failure(file.string());
  std::ignore = archive.release();  // Closing has freed it.
}

/// The package's files, with the pieces of its picture index joined.
Bundle EntriesOf(const Package& package, const Workshop& workshop) {
  Bundle entries = package.files;
  std::string pages;
  for (auto& result : workshop.Results(package.steps)) {
    // Several steps may yield a piece under this name; they are joined in result order into one
    // entry, which is written even when there are none.
    if (result.name == kPictureIndex) {
      pages += result.bytes;
    } else {
      entries.push_back(std::move(result));
    }
  }
  entries.push_back({std::string(kPictureIndex), fmt::format("<pictures>\n{}</pictures>\n", pages)});
  return entries;
}

// Equal text leaves the file and its modification time alone.
void WriteIfChanged(const Path& file, const std::string& text) {
  if (!std::filesystem::exists(file) || ReadFile(file) != text) ReplaceFile(file, text);
}

/// "BB0.text" holds the edition and the asset version, "BB1.text" the download's size and the update address.
void WriteVersionFiles(const PackOptions& options, const Plan& plan) {
  std::string fingerprints;
  std::uintmax_t bytes = 0;
  for (const auto& [name, package] : plan.packages()) {
    if (name == kBasePackage) continue;
    fingerprints += package.Fingerprint();
    bytes += std::filesystem::file_size(FileOf(options, name));
  }
  // Eight hexadecimal digits make 32 bits, and the remainder plus one lies between 1 and
  // 0x7fffffff. For ffffffff the remainder is 1 and the number 2.
  const auto hash = std::stoul(Digest({fingerprints, plan.updateAddress()}).substr(0, 8), nullptr, 16);
  const auto version = fmt::format("{}.{}", plan.edition(), hash % kHighestVersion + 1);
  bytes += version.size();
  // The total includes this text itself, so it is made once with size 0 to learn its length and
  // then again with that length. Kilobytes are rounded down.
  const auto sizeText = [&](std::size_t ownSize) {
    return fmt::format("{}\n{}", (bytes + ownSize) / kKilobyte, plan.updateAddress());
  };
  WriteIfChanged(options.output / kServedFolder / "BB1.text", sizeText(sizeText(0).size()));
  // Written last, so a new version number appears only after the archives and the size are in
  // place.
  WriteIfChanged(options.output / kServedFolder / "BB0.text", version);
}

}  // namespace

PackSummary Pack(const PackOptions& options) {
  const Plan plan(options.assets);
  std::vector<std::string> stale;
  Steps steps;
  for (const auto& [name, package] : plan.packages()) {
    if (IsCurrent(FileOf(options, name), package.Fingerprint())) continue;
    stale.push_back(name);
    steps.insert(steps.end(), package.steps.begin(), package.steps.end());
  }
  Workshop workshop(options.cache, options.jobs);
  workshop.Prepare(steps);
  // One after the other: the archive library's date conversion and temporary files are not thread-safe.
  for (const auto& name : stale) {
    const Package& package = plan.packages().at(name);
    WriteArchive(FileOf(options, name), EntriesOf(package, workshop), package.Fingerprint());
  }
  WriteVersionFiles(options, plan);
  return {workshop.stepsRun(), static_cast<int>(stale.size())};
}

}  // namespace veyloran::pack
