#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace veyloran {

using Path = std::filesystem::path;

enum class FileAccess { Everyone, OwnerOnly };

// None of these throws; an error names the path and the cause.

bool Exists(const Path& path);
Result<std::string> ReadFile(const Path& path);
/// Writes under a temporary name, flushes and renames: whatever happens, `path` is the old file or the new
/// one.
Result<> WriteFileAtomically(const Path& path, std::string_view bytes,
                             FileAccess access = FileAccess::Everyone);
/// Adds `bytes` at the end, creating the file when missing; a failed append leaves it as it was.
Result<> AppendToFile(const Path& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);
/// Creates the folder and its missing parents.
Result<> CreateFolder(const Path& path);
/// Removes a file, or a folder with all in it; a missing one is no error.
Result<> RemoveAll(const Path& path);
Result<> Rename(const Path& from, const Path& to);

/// Raises this process's soft limit of open files to its hard limit, as a desktop's soft limit is often
/// too low for what the game and its stand-in may hold at once; gives the soft limit in force.
size_t RaiseFileLimit();

/// The folder above the running program's `bin`, which holds `share` and `download`.
Path InstallFolder();

/// Keeps other games out of a data folder for as long as it lives.
class FolderLock {
 public:
  static Result<FolderLock> Take(const Path& folder);
  FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

/// An empty folder that is removed, with all in it, at the end of its life.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();
  const Path& path() const { return path_; }

 private:
  Path path_;
};

}  // namespace veyloran
