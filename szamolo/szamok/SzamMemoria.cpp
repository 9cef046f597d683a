#include "SzamMemoria.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#if defined(RACSZAMOLO_GMP)
#include <gmp.h>
#endif

namespace szammemoria {

namespace belso {
std::int64_t elo = 0;
std::int64_t keret = static_cast<std::int64_t>(kAlapKeret);
std::int64_t hatar = static_cast<std::int64_t>(kAlapKeret);  // a constant: set before any integer is made
}  // namespace belso

namespace {

unsigned long long hibaIg = 0;  // proba::HibaLegyen's count, 0 for none

// True for the allocation that is to fail.
bool elrontva() noexcept
{
    return hibaIg != 0 && --hibaIg == 0;
}

void szamol(std::int64_t n) noexcept
{
    belso::elo += n;
    if (n > 0 && belso::elo > belso::hatar) {
        megallas::Jelez(megallas::KeretFelett);
    }
}

#if defined(RACSZAMOLO_GMP)
void* tartalek = nullptr;

// The allocation `ujra` once more, after it failed: with the reserve given
// up, for GMP to finish its call. With none, the end.
template <class F>
void* tartalekkal(F ujra) noexcept
{
    if (tartalek != nullptr) {
        std::free(tartalek);
        tartalek = nullptr;
        megallas::Jelez(megallas::Elfogyott);
        if (void* const p = ujra()) {
            return p;
        }
    }
    // GMP takes no failure, and its call cannot be left: written without
    // allocating, as the driver writes it.
    std::fputs("racszamolo: out of memory\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// GMP's allocation functions. A size of 0 is asked for as 1, so that
// malloc's null means a failure.
extern "C" void* gmpFoglal(std::size_t n)
{
    if (n == 0) {
        n = 1;
    }
    void* p = elrontva() ? nullptr : std::malloc(n);
    if (p == nullptr) {
        p = tartalekkal([n] { return std::malloc(n); });
    }
    szamol(static_cast<std::int64_t>(n));
    return p;
}

extern "C" void* gmpUjra(void* regi, std::size_t regiMeret, std::size_t n)
{
    if (n == 0) {
        n = 1;
    }
    void* p = elrontva() ? nullptr : std::realloc(regi, n);
    if (p == nullptr) {
        p = tartalekkal([regi, n] { return std::realloc(regi, n); });  // the old block is still there
    }
    szamol(static_cast<std::int64_t>(n) - static_cast<std::int64_t>(regiMeret));
    return p;
}

extern "C" void gmpFelszabadit(void* p, std::size_t n)
{
    std::free(p);
    szamol(-static_cast<std::int64_t>(n));
}
#endif

}  // namespace

void Telepit()
{
#if defined(RACSZAMOLO_GMP)
    static const bool telepitve = (mp_set_memory_functions(gmpFoglal, gmpUjra, gmpFelszabadit), true);
    static_cast<void>(telepitve);
    if (tartalek == nullptr) {
        if ((tartalek = std::malloc(kTartalek)) == nullptr) {
            throw std::bad_alloc();
        }
        megallas::Kivesz(megallas::Elfogyott);  // ready again
    }
#endif
}

void KeretLegyen(std::size_t bajt) noexcept
{
    belso::keret = static_cast<std::int64_t>(bajt);
}

std::size_t Keret() noexcept
{
    return static_cast<std::size_t>(belso::keret);
}

std::int64_t Elo() noexcept
{
    return belso::elo;
}

void* Foglal(std::size_t n)
{
    if (elrontva()) {
        throw std::bad_alloc();
    }
    void* const p = ::operator new(n);
    szamol(static_cast<std::int64_t>(n));
    return p;
}

void Felszabadit(void* p, std::size_t n) noexcept
{
    ::operator delete(p);
    szamol(-static_cast<std::int64_t>(n));
}

namespace proba {

void HibaLegyen(unsigned long long n) noexcept
{
    hibaIg = n;
}

}  // namespace proba

}  // namespace szammemoria
