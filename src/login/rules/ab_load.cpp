#include "login/rules/ab_load.h"

#include <array>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "record/hero_id.h"

namespace veyloran::login {
namespace {

constexpr std::string_view kVersionFile = "BB0.text";
constexpr std::string_view kSizeFile = "BB1.text";
constexpr std::uint64_t kMaxTextBytes = 4096;
constexpr std::uint64_t kKilobyte = 1024;
/// Packages of each figure group: two of heroes, one of bosses.
constexpr std::array RoleN = {RoleNum[0], RoleNum[1], kBossCount};
constexpr int kPanelPackages = 5;

struct Version {
  int edition;
  int assets;
};

std::string_view Line(std::string_view text, size_t index) {
  const auto lines = Split(text, "\n");
  return index < lines.size() ? Trim(lines[index]) : "";
}

std::optional<Version> ParseVersion(std::string_view text) {
  const auto numbers = Split(Line(text, 0), ".");
  if (numbers.size() < 2) return std::nullopt;
  const auto edition = ParseInt(numbers[0]);
  const auto assets = ParseInt(numbers[1]);
  if (!edition || !assets) return std::nullopt;
  return Version{*edition, *assets};
}

size_t CountFinishedFiles(const Path& folder) {
  size_t count = 0;
  std::error_code failure;
  for (std::filesystem::directory_iterator entry(folder, failure), end; entry != end;
       entry.increment(failure)) {
    if (entry->is_regular_file(failure) && entry->path().extension() != DownloadClient::kUnfinished) ++count;
  }
  return count;
}

}  // namespace

ABLoad::ABLoad(Jobs& jobs, const Settings& settings, const Path& dataFolder, Listener listener)
    : client_(jobs, settings), listener_(std::move(listener)), SPath2(Folder(dataFolder)) {}

std::vector<std::string> ABLoad::PackageNames() {
  std::vector<std::string> names;
  for (size_t group = 0; group < RoleN.size(); ++group) {
    for (int index = 0; index < RoleN[group]; ++index) names.push_back(fmt::format("ro{}_{}", group, index));
  }
  for (int index = 0; index < kPanelPackages; ++index) names.push_back(fmt::format("cj{}", index));
  return names;
}

std::optional<int> ABLoad::CompleteVersion() const {
  const size_t allFiles = PackageNames().size() + 2;
  const auto text = ReadFile(SPath2 / kVersionFile);
  const auto version = text ? ParseVersion(*text) : std::nullopt;
  if (!version || CountFinishedFiles(SPath2) < allFiles) return std::nullopt;
  return version->assets;
}

void ABLoad::StartState(int gameEdition) {
  client_.FetchText(kVersionFile, kMaxTextBytes, [this, gameEdition](const Result<std::string>& text) {
    if (!text) return Fail(kVersionFile, text.error());
    DetectVersion(*text, gameEdition);
  });
}

void ABLoad::DetectVersion(const std::string& versionText, int gameEdition) {
  const auto remote = ParseVersion(versionText);
  if (!remote) return Fail(kVersionFile, "it holds no edition and asset version");
  const auto local = CompleteVersion();
  if (local && remote->edition != gameEdition) return listener_.ended(DownloadEnd::OtherEdition);
  if (local == remote->assets) return listener_.ended(DownloadEnd::UpToDate);
  UpdateBB(versionText);
}

void ABLoad::UpdateBB(const std::string& versionText) {
  client_.FetchText(kSizeFile, kMaxTextBytes, [this, versionText](const Result<std::string>& text) {
    if (!text) return Fail(kSizeFile, text.error());
    NeedMax = ParseInt(Line(*text, 0)).value_or(-1);
    if (NeedMax < 0) return Fail(kSizeFile, "it holds no total");
    if (const auto stored = StartAfresh(versionText, *text); !stored) return Fail(kSizeFile, stored.error());
    NeedN2 = versionText.size() + text->size();
    FetchPackage(0);
  });
}

Result<> ABLoad::StartAfresh(const std::string& versionText, const std::string& sizeText) const {
  auto done = RemoveAll(SPath2);
  if (done) done = CreateFolder(SPath2);
  if (done) done = WriteFileAtomically(SPath2 / kVersionFile, versionText);
  if (done) done = WriteFileAtomically(SPath2 / kSizeFile, sizeText);
  return done;
}

void ABLoad::FetchPackage(size_t index) {
  const std::vector<std::string> names = PackageNames();
  if (index == names.size()) return listener_.ended(DownloadEnd::Downloaded);
  const std::string& name = names[index];
  client_.FetchFile(name, SPath2 / name, [this, index, name](const Result<std::uint64_t>& size) {
    if (!size) return Fail(name, size.error());
    NeedN2 += *size;
    listener_.progressed(static_cast<int>(NeedN2 / kKilobyte), NeedMax);
    FetchPackage(index + 1);
  });
}

void ABLoad::Fail(std::string_view file, std::string_view reason) {
  LogWarning("the download stopped at {}: {}", file, reason);
  listener_.ended(CompleteVersion() ? DownloadEnd::CheckFailed : DownloadEnd::Failed);
}

std::optional<std::string> ABLoad::AllNumF2() const {
  const auto text = ReadFile(SPath2 / kSizeFile);
  if (!text) return std::nullopt;
  const std::string_view address = Line(*text, 1);
  // Anything else could make the browser open a local file or another app.
  if (!address.starts_with("https://") && !address.starts_with("http://")) return std::nullopt;
  return std::string(address);
}

}  // namespace veyloran::login
