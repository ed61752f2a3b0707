/*
 * Lets a test give layout XML as text, which goes through a real zip package that is mounted and
 * then instantiated by name.
 */
#include "support/test_stage.h"

#include <zip.h>

#include "drive/driver.h"

namespace veyloran {

void WritePackage(const Path& path, const std::map<std::string, std::string>& files) {
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : files) {
    const zip_int64_t index =
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
  }
  // libzip reads the buffers only here, without having copied them, so `files` must stay alive
  // until the close.
  zip_close(zip);
}

TestStage::TestStage() { drive::Require(platform.assets.Mount(InstallFolder() / "share/base.pak")); }

Node& TestStage::Show(const std::string& xml) {
  const std::string name = "test" + std::to_string(layouts++);
  WritePackage(folder.path() / name, {{"layouts/" + name + ".xml", xml}});
  drive::Require(platform.assets.Mount(folder.path() / name));
  return stage.root().Instantiate(name);
}

void TestStage::Wait(double seconds) {
  // Rounds to whole frames: 0.25 seconds is 15 updates.
  for (long frames = std::lround(seconds * 60); frames > 0; --frames) stage.Update(1.0 / 60);
}

void TestStage::Tap(Vec2 point) {
  pointer.Press(point);
  pointer.Release(point);
}

}  // namespace veyloran
