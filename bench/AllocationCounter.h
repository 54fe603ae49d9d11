#pragma once
// The benchmarks' one allocation counter, linked into every bench binary: each call of malloc,
// calloc, realloc, the aligned allocations (aligned_alloc, posix_memalign, memalign) and
// operator new counts once, whoever makes it (the program's own code, the standard library,
// SQLite, OpenSSL). The malloc family is interposed in the binary and hands every call to the C
// library's allocator; operator new allocates through malloc, so it counts there.
//
// Under a sanitizer, whose runtime owns malloc, only operator new is counted.

#include <cstddef>

namespace bench {

// Allocations of every thread since the program started.
std::size_t AllAllocations();
// Allocations of the calling thread since it started.
std::size_t ThreadAllocations();
// False when only operator new is counted (a sanitizer's build).
bool CountsMalloc();

}  // namespace bench
