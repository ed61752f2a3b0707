/*
 * Wraps the system's file calls so that failures come back as a `Result` with a readable message.
 * Most functions stand alone; the two writers share `WriteAll`, and the lock and the temporary
 * folder build on the functions above them. Files are opened with `O_CLOEXEC`, so programs started
 * from this process do not inherit them. Errors are built from `errno`, which has to be read
 * before any clean-up call can overwrite it.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace veyloran {
namespace {

// The default cause reads `errno` at the moment of the call, so call this straight after the
// failure.
Error Failed(std::string_view action, const Path& path,
             std::error_code cause = {errno, std::generic_category()}) {
  return {fmt::format("cannot {} {}: {}", action, path.string(), cause.message())};
}

Result<> Checked(std::string_view action, const Path& path, std::error_code cause) {
  if (cause) return Failed(action, path, cause);
  return {};
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // `write` may take only part of the bytes, or be interrupted by a signal; the loop goes on
    // with what is left.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool Exists(const Path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

Result<std::string> ReadFile(const Path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return Failed("read", path);
  std::string bytes;
  std::array<char, 1 << 16> block;
  ssize_t count = 0;
  while ((count = read(descriptor, block.data(), block.size())) > 0) bytes.append(block.data(), count);
  // Saved before `close`, which may change `errno`. It matters only when `count` is negative; 0 is
  // the end of the file.
  const std::error_code cause(errno, std::generic_category());
  close(descriptor);
  if (count < 0) return Failed("read", path, cause);
  return bytes;
}

Result<> WriteFileAtomically(const Path& path, std::string_view bytes, FileAccess access) {
  const std::string temporary = path.string() + ".tmp";
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
  // `O_EXCL` refuses an existing file, so the mode given here is the one the new file gets, less
  // the umask.
  const auto create = [&] { return open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); };
  int descriptor = create();
  // A leftover is replaced rather than reused, as it would keep its old permissions.
  if (descriptor < 0 && errno == EEXIST && unlink(temporary.c_str()) == 0) descriptor = create();
  if (descriptor < 0) return Failed("write", path);
  // The data must be on disk before the rename; otherwise a crash could leave the new name on an
  // incomplete file.
  const bool flushed = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
  // `close` comes first so that it runs even when the write failed. The temporary file lies beside
  // `path`, because a rename cannot cross file systems.
  if (close(descriptor) == 0 && flushed && rename(temporary.c_str(), path.c_str()) == 0) return {};
  Error error = Failed("write", path);
  unlink(temporary.c_str());
  return error;
}

Result<> AppendToFile(const Path& path, std::string_view bytes, FileAccess access) {
  const bool ownerOnly = access == FileAccess::OwnerOnly;
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, ownerOnly ? 0600 : 0644);
  if (descriptor < 0) return Failed("append to", path);
  // Its size is what a failed write is cut back to.
  struct stat before {};
  // An existing file with a wider mode is narrowed, as a rewrite would do.
  if (fstat(descriptor, &before) != 0 || (ownerOnly && fchmod(descriptor, 0600) != 0)) {
    Error error = Failed("append to", path);
    close(descriptor);
    return error;
  }
  const bool written = WriteAll(descriptor, bytes);
  // A failed `close` is not repeated, as the descriptor's number may already belong to another
  // file.
  if (written && close(descriptor) == 0) return {};
  Error error = Failed("append to", path);
  if (!written) {
    // Takes back what was written of `bytes`.
    static_cast<void>(ftruncate(descriptor, before.st_size));
    close(descriptor);
  }
  return error;
}

Result<> CreateFolder(const Path& path) {
  std::error_code cause;
  std::filesystem::create_directories(path, cause);
  return Checked("create", path, cause);
}

Result<> RemoveAll(const Path& path) {
  std::error_code cause;
  std::filesystem::remove_all(path, cause);
  return Checked("remove", path, cause);
}

Result<> Rename(const Path& from, const Path& to) {
  std::error_code cause;
  std::filesystem::rename(from, to, cause);
  return Checked("rename", from, cause);
}

size_t RaiseFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    // When the raise is refused, the limit is read again, so the result is the one in force and
    // not the one asked for.
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
  }
  return static_cast<size_t>(limit.rlim_cur);
}

Path InstallFolder() {
  std::error_code ignored;
  // A program at /opt/game/bin/run gives /opt/game.
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

Result<FolderLock> FolderLock::Take(const Path& folder) {
  if (const auto created = CreateFolder(folder); !created) return created.failure();
  if (access(folder.c_str(), W_OK) != 0) return Failed("write in", folder);
  // The lock belongs to the open descriptor and not to the file's existence. The system drops it
  // when the process ends, so a `lock` file left behind keeps nobody out.
  FolderLock lock(open((folder / "lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
  if (lock.descriptor_ < 0) return Failed("write in", folder);
  // `LOCK_NB` makes this fail at once instead of waiting for the other game to end.
  if (flock(lock.descriptor_, LOCK_EX | LOCK_NB) != 0) {
    return Error{fmt::format("another game is using the data folder {}", folder.string())};
  }
  return lock;
}

FolderLock::~FolderLock() {
  // A lock that was moved from holds -1 and must not close the descriptor it handed over.
  if (descriptor_ >= 0) close(descriptor_);
}

TemporaryFolder::TemporaryFolder() {
  // `mkdtemp` writes the name it picked over the X's, so the string must be modifiable and is the
  // real path afterwards.
  std::string pattern = std::filesystem::temp_directory_path() / "veyloran-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error(Failed("create", pattern).message);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() { static_cast<void>(RemoveAll(path_)); }

}  // namespace veyloran
