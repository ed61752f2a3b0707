#pragma once

namespace veyloran {

/// What this process holds of the memory, in MiB: what is resident, or under the address sanitizer, whose
/// quarantine keeps freed blocks resident for a while, what is allocated and not yet freed.
double MebibytesInUse();

}  // namespace veyloran
