#pragma once

#include "platform/base/files.h"
#include "record/cipher.h"

namespace veyloran {

/// Where one server slot's files lie, and the cipher of their values.
struct SlotFolder {
  Path dataFolder;
  int number = 0;
  GeneralClass2 cipher;

  /// "SaveXml/Q" and the number, under the data folder.
  Path path() const;
  /// Whether the slot has been built.
  bool HasSave() const;
};

}  // namespace veyloran
