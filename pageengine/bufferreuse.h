#pragma once

namespace pageengine
{

// Lets the C library keep the memory of large freed buffers for the next
// ones. libqpdf gathers every stream it writes in a fresh buffer that grows
// by doubling; with the library's own thresholds, a megabyte stream goes back
// to the system as soon as it is written and comes back one page fault at a
// time for the next, which was six tenths of a split of scanned pages. Done
// once per process; a no-op where the C library has no such setting.
void KeepLargeBuffersForReuse();

} // namespace pageengine
