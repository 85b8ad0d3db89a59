#pragma once
// Counts every allocation of a test binary, for the tests that hot paths
// allocate nothing once their buffers are warm. Include it in exactly one
// source file of the binary: it replaces the global operator new.

#include <atomic>
#include <cstdlib>
#include <new>

namespace zorvan::test {
inline std::atomic<long> Anforderungen{0};
}  // namespace zorvan::test

void* operator new(std::size_t n) {
    ++zorvan::test::Anforderungen;
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
