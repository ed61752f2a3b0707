/*
 * Holds one login file in memory, where callers read and change it; changes reach the disk only
 * through Save.
 */
#include "login/rules/login_file.h"

#include "platform/base/log.h"

namespace veyloran::login {

Path SaveRoot(const Path& dataFolder) { return dataFolder / "SaveXml"; }

LoginFile::LoginFile(const Path& dataFolder, std::string_view name, XmlElement defaults)
    : path_(SaveRoot(dataFolder) / "Login" / name), root_(defaults) {
  // A failed save does not matter here: it is logged, and the defaults are already in memory.
  if (!Exists(path_)) {
    static_cast<void>(Save());
    return;
  }
  auto stored = LoadXml(path_);
  if (!stored) {
    LogWarning("{}", stored.error());
    return;
  }
  root_ = std::move(*stored);
  for (XmlElement& child : defaults.children) {
    // Only direct children of the root are filled in; gaps deeper down stay.
    if (!root_.Child(child.name)) root_.children.push_back(std::move(child));
  }
}

// The name must be one of the defaults, since a missing child would be dereferenced as null.
XmlElement& LoginFile::operator[](std::string_view name) { return *root_.Child(name); }

Outcome<> LoginFile::Save() const {
  auto saved = CreateFolder(path_.parent_path());
  if (saved) saved = SaveXml(path_, root_, FileAccess::OwnerOnly);
  if (saved) return {};
  LogWarning("{}", saved.error());
  return Refusal{"保存失败, 请检查磁盘空间"};
}

}  // namespace veyloran::login
