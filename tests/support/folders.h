#pragma once

#include "platform/base/files.h"

namespace veyloran {

/// The root of the checkout, for journeys and asset sources.
Path SourceFolder();

}  // namespace veyloran
