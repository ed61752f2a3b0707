#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/jobs.h"
#include "platform/scene/picture.h"

namespace veyloran {

/// The pictures, layouts, clips, texts and sounds of every package that has been opened. They stay for the
/// whole run.
class Assets {
 public:
  Assets();
  ~Assets();

  Result<> Mount(const Path& package);
  /// Opens the packages off the main thread. A damaged one is logged and left out.
  void MountInBackground(Jobs& jobs, const std::vector<Path>& packages);
  /// How much of the background work is done, from 0 to 1.
  float progress() const;

  /// As in "layouts/pve/pagoda.xml".
  bool Has(std::string_view file) const;
  Result<std::string> Read(std::string_view file) const;
  /// The files whose names start with `prefix`, sorted.
  std::vector<std::string> List(std::string_view prefix) const;
  /// The content of texts/`id`.txt; a missing one is logged as an error and empty.
  std::string Text(std::string_view id) const;

  /// Null when there is none.
  const Picture* FindPicture(std::string_view id) const;
  /// The same, but a missing picture is logged as an error.
  const Picture* GetPicture(std::string_view id) const;

 private:
  class Package;
  struct Index;
  void Enter(std::shared_ptr<Package> package);

  std::unique_ptr<Index> index_;
  int requested_ = 0;
  int answered_ = 0;
  Lifetime lifetime_;
};

}  // namespace veyloran
