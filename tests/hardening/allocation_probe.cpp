// Replaces the global operator new of this test program to record the largest request.
#include "allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace strata::hardening {

namespace {

// Constant initialization sets this before any dynamic initializer runs, so allocations made
// during start-up can already be recorded.
std::atomic<std::size_t> largest{0};

void* allocate(std::size_t size) {
    std::size_t seen = largest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen and the sizes are compared again: with 40 seen and 100
    // requested, another thread storing 200 meanwhile ends the loop and 200 stays.
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
    // The size is already recorded, so requests that malloc refuses count too. malloc(0) may
    // return null, which would be mistaken for exhaustion, so zero becomes one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

void reset_largest_allocation() {
    largest.store(0);
}

std::size_t largest_allocation() {
    return largest.load();
}

}  // namespace strata::hardening

void* operator new(std::size_t size) {
    return strata::hardening::allocate(size);
}
void* operator new[](std::size_t size) {
    return strata::hardening::allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// Turns bad_alloc into null, after the size has been recorded.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return strata::hardening::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return strata::hardening::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
