#include "BenneFuttato.h"
#include "Lepesnaplo.h"
#include "Szamolo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// Out of memory at each allocation the calculator makes: this program's
// operator new fails on request from the n-th allocation on, as it does once
// a machine's memory has run out. The calculator then writes what it has
// answered so far, the message "racszamolo: out of memory", and ends with
// status 1, wherever the allocation was: its output buffer, the step lines'
// buffer, a name, a number, a line.

namespace {

// While `figyel` is set, allocations are counted in `foglalasok`, and once
// `hatra` of them (unless it is -1) have succeeded, the rest fail.
bool figyel = false;
long hatra = -1;
std::size_t foglalasok = 0;

void* foglal(std::size_t n)
{
    if (figyel) {
        if (hatra == 0) {
            throw std::bad_alloc();
        }
        if (hatra > 0) {
            --hatra;
        }
        ++foglalasok;
    }
    void* const p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

void* foglalHaLehet(std::size_t n) noexcept
{
    try {
        return foglal(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

// Every form that the sanitizers' runtime would otherwise supply, so that
// each block is freed by the form of the function that made it.
void* operator new(std::size_t n) { return foglal(n); }
void* operator new[](std::size_t n) { return foglal(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return foglalHaLehet(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return foglalHaLehet(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// The calculator with `argumentumok` on `bemenet`, allocations failing after
// the first `sikeres` (none with -1); `foglalasok` counts those it made.
Kimenetek futtat(const std::vector<const char*>& argumentumok, const std::string& bemenet, long sikeres)
{
    hatra = sikeres;
    foglalasok = 0;
    const auto figyelve = [](int argc, const char* const* argv, std::FILE* be, std::FILE* ki, std::FILE* hibaKi) {
        figyel = true;
        const int allapot = szamolo(argc, argv, be, ki, hibaKi);
        figyel = false;
        return allapot;
    };
    return teszt::benneFuttat(argumentumok, bemenet, figyelve);
}

bool kezdete(const std::string& s, const std::string& elotag)
{
    return s.compare(0, elotag.size(), elotag) == 0;
}

class MemoriaHiany : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(MemoriaHiany, AtEveryAllocationIsAMessageAndStatus1)
{
    const std::string bemenet = "1/3 + 3/6\nx = 2^10 / 3\nfloor(x) + approx(.3333, 10)\n1/0\n2 +\nx * 3\n";
    std::vector<const char*> argumentumok{"racszamolo"};
    argumentumok.insert(argumentumok.end(), GetParam().begin(), GetParam().end());
    const Kimenetek teljes = futtat(argumentumok, bemenet, -1);
    const std::size_t db = foglalasok;
    ASSERT_GT(db, 0u);
    const std::string uzenet = "racszamolo: out of memory\n";
    for (std::size_t n = 0; n < db; ++n) {
        SCOPED_TRACE(n);
        const Kimenetek f = futtat(argumentumok, bemenet, static_cast<long>(n));
        EXPECT_EQ(f.kilepes, 1);
        ASSERT_GE(f.hiba.size(), uzenet.size()) << f.hiba;
        EXPECT_EQ(f.hiba.substr(f.hiba.size() - uzenet.size()), uzenet);
        // What came before is what the whole run begins with, in whole lines.
        const std::string elotte = f.hiba.substr(0, f.hiba.size() - uzenet.size());
        EXPECT_TRUE(kezdete(teljes.hiba, elotte)) << f.hiba;
        EXPECT_TRUE(elotte.empty() || elotte.back() == '\n') << f.hiba;
        EXPECT_TRUE(kezdete(teljes.ki, f.ki)) << f.ki;
    }
    const Kimenetek eleg = futtat(argumentumok, bemenet, static_cast<long>(db));
    EXPECT_EQ(eleg.ki, teljes.ki);
    EXPECT_EQ(eleg.hiba, teljes.hiba);
    EXPECT_EQ(eleg.kilepes, teljes.kilepes);
}

INSTANTIATE_TEST_SUITE_P(Modok, MemoriaHiany,
                         ::testing::Values(std::vector<const char*>{}, std::vector<const char*>{"-s"},
                                           std::vector<const char*>{"-d", "-n"}, std::vector<const char*>{"-u"},
                                           std::vector<const char*>{"-u", "-s", "-d"},
                                           std::vector<const char*>{"--help"},
                                           std::vector<const char*>{"1/3", "+", "1/6"}));

// The step lines' buffer is made with their temporary file: where it cannot
// be, nothing has changed, and the next line that comes is kept.
TEST(LepesTarMemoria, BufferThatCannotBeMadeChangesNothing)
{
    const std::string sor = "  (1/2) * (2/3) = (1*2)/(2*3) = 2/6, lnko 2: (1/3)\n";
    LepesTar tar(0);  // everything goes to the file
    bool dobott = false;
    hatra = 0;
    figyel = true;
    try {
        tar.Hozzaad(sor.data(), sor.size());
    } catch (const std::bad_alloc&) {
        dobott = true;
    }
    figyel = false;
    EXPECT_TRUE(dobott);
    tar.Hozzaad(sor.data(), sor.size());
    std::string atadott;
    EXPECT_TRUE(tar.Atad([&atadott](std::string_view resz) { atadott += resz; }));
    EXPECT_EQ(atadott, sor);
}

}  // namespace
