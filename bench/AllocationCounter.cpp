#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define NORVANE_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define NORVANE_SANITIZED 1
#endif

namespace {

// Plain integers only: counting must neither allocate nor take a lock. The thread's counter is
// static TLS of the executable, which exists before the thread's first call.
std::atomic<std::size_t> g_all{0};
thread_local std::size_t t_mine = 0;

inline void Count() {
    g_all.fetch_add(1, std::memory_order_relaxed);
    ++t_mine;
}

}  // namespace

namespace bench {
std::size_t AllAllocations() { return g_all.load(std::memory_order_relaxed); }
std::size_t ThreadAllocations() { return t_mine; }
#ifdef NORVANE_SANITIZED
bool CountsMalloc() { return false; }
#else
bool CountsMalloc() { return true; }
#endif
}  // namespace bench

#ifndef NORVANE_SANITIZED
// The C library's own entry points, which the interposed functions hand on to (never dlsym: it
// allocates, which would come back here).
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* p, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;

void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    Count();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    Count();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}  // extern "C"
#endif

// operator new allocates through malloc (which counts it, or, under a sanitizer, counts here).
// Not inlined, so the compiler never pairs a caller's new with the free() below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
[[gnu::noinline]] void* operator new(std::size_t size) {
#ifdef NORVANE_SANITIZED
    Count();
#endif
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
