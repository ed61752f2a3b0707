#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/download_client.h"

namespace veyloran::login {

enum class DownloadEnd {
  UpToDate,
  Downloaded,
  /// The server is at another edition of the game; nothing was fetched.
  OtherEdition,
  /// The server gave no usable answer, but the folder is complete and untouched.
  CheckFailed,
  /// The folder is incomplete; the next start downloads everything again.
  Failed,
};

/// Brings the download folder up to date with the download server, one file at a time.
class ABLoad {
 public:
  struct Listener {
    /// After each package: kilobytes so far, and the announced total.
    std::function<void(int now, int total)> progressed;
    std::function<void(DownloadEnd)> ended;
  };

  ABLoad(Jobs& jobs, const Settings& settings, const Path& dataFolder, Listener listener);

  /// Downloads everything, or only checks the version when the folder is complete.
  void StartState(int gameEdition);
  /// Where a new edition is to be had: line 2 of the stored size file.
  std::optional<std::string> AllNumF2() const;

  /// Where the downloads are kept.
  static Path Folder(const Path& dataFolder) { return dataFolder / "SaveXml3"; }
  /// The packages in the order they are fetched.
  static std::vector<std::string> PackageNames();

 private:
  /// The asset version of the folder, if it is complete.
  std::optional<int> CompleteVersion() const;
  void DetectVersion(const std::string& versionText, int gameEdition);
  /// Fetches the size file and, only if that is sound, empties the folder and goes on to the packages.
  void UpdateBB(const std::string& versionText);
  Result<> StartAfresh(const std::string& versionText, const std::string& sizeText) const;
  void FetchPackage(size_t index);
  void Fail(std::string_view file, std::string_view reason);

  DownloadClient client_;
  Listener listener_;
  Path SPath2;               ///< The download folder.
  std::uint64_t NeedN2 = 0;  ///< Bytes received.
  int NeedMax = 0;           ///< Kilobytes announced.
};

}  // namespace veyloran::login
