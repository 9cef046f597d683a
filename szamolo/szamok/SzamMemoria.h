#ifndef RACSZAMOLO_SZAMMEMORIA_H
#define RACSZAMOLO_SZAMMEMORIA_H

#include "Megallas.h"

#include <cstddef>
#include <cstdint>

// SzamMemoria: the memory that NagyRac's integers hold for their digits,
// counted and bounded for each line the calculator evaluates, and an
// allocation that fails made a std::bad_alloc in C++.
//
// Representation note:
//   `elo` is the number of bytes the integers hold now: every allocation of
//   theirs goes through here (with GMP once Telepit has made these GMP's
//   allocation functions; with cpp_int through its allocator SzamFoglalo).
//   `hatar` is elo at the start of the line (SorKezdete) plus `keret`, the
//   budget, kAlapKeret unless set: past it KeretFelett is asked for
//   (Megallas.h). The allocation itself goes through and the computation
//   stops where it next looks, so a line holds at most its budget and what
//   one operation adds. All of it is counted in bytes, signed: what was
//   allocated before Telepit and returned after takes its size off.
//   GMP cannot take an allocation that fails: its allocation functions must
//   return memory, and its manual leaves a longjmp or a C++ exception out of
//   them undefined: GMP is C, whether its frames let an exception pass
//   depends on how it was built, and its temporaries and half-written
//   results would be lost or left inconsistent. So
//   an allocation that fails gives up `tartalek`, a reserve Telepit takes for
//   this moment, asks for Elfogyott and tries again: GMP finishes the call,
//   and the computation throws std::bad_alloc where it next looks, in C++.
//   The looks come at least once per operation and per pass of a long loop,
//   and none of those needs a fraction of the reserve, since no part of a
//   NagyRac has more than NagyRac::kJegyHatar digits. Should an allocation
//   fail with the reserve spent all the same, the program ends with the
//   message "racszamolo: out of memory" and status 1, without what it had
//   not yet written. cpp_int's allocator throws std::bad_alloc itself.
namespace szammemoria {

// A line's budget: 1 GiB.
constexpr std::size_t kAlapKeret = std::size_t{1} << 30;
// The reserve for GMP: 16 MiB, taken and never touched unless memory runs out.
constexpr std::size_t kTartalek = std::size_t{16} << 20;

// Ready for computing: with GMP, its allocation functions are these, and
// the reserve is taken where it is missing (std::bad_alloc if it cannot
// be), which also takes back an Elfogyott asked for when it was spent. Any
// number of times.
void Telepit();

// The budget of each line from the next SorKezdete on.
void KeretLegyen(std::size_t bajt) noexcept;
std::size_t Keret() noexcept;

// The bytes the integers hold now (since Telepit, with GMP).
std::int64_t Elo() noexcept;

namespace belso {
extern std::int64_t elo;
extern std::int64_t hatar;
extern std::int64_t keret;
}  // namespace belso

// A line starts: its budget counts from what is held now.
inline void SorKezdete() noexcept
{
    belso::hatar = belso::elo + belso::keret;
}

// True while more than the line's budget is held.
inline bool KeretFelett() noexcept
{
    return belso::elo > belso::hatar;
}

// n bytes for digits, counted; std::bad_alloc when there are none. And
// their return.
void* Foglal(std::size_t n);
void Felszabadit(void* p, std::size_t n) noexcept;

namespace proba {
// For tests: the n-th allocation from now (1: the next) fails as if the
// system had no memory; 0 for none.
void HibaLegyen(unsigned long long n) noexcept;
}  // namespace proba

// The allocator of cpp_int's limbs: Foglal and Felszabadit.
template <class T>
struct SzamFoglalo {
    using value_type = T;

    SzamFoglalo() noexcept = default;
    template <class U>
    SzamFoglalo(const SzamFoglalo<U>&) noexcept
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(Foglal(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Felszabadit(p, n * sizeof(T)); }

    friend bool operator==(const SzamFoglalo&, const SzamFoglalo&) noexcept { return true; }
    friend bool operator!=(const SzamFoglalo&, const SzamFoglalo&) noexcept { return false; }
};

}  // namespace szammemoria

#endif
