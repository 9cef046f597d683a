#include "NagyRac.h"
#include "Rac.h"
#include "Szamolo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

// A line that fails in an operation (a result past the limit, a division by
// zero, a power or a call that fails) costs no C++ throw, in any of the
// calculator's modes, with Rac and with NagyRac (-u). This program is
// linked with --wrap=__cxa_throw: every throw of code linked into it, the
// library's, the calculator's and the inline code of the headers they use,
// passes through the counter below on its way, and is thrown on as it was.

namespace {

unsigned long dobasok = 0;

}  // namespace

extern "C" {
[[noreturn]] void __real___cxa_throw(void* kivetel, std::type_info* tipus, void (*torlo)(void*));

[[noreturn]] void __wrap___cxa_throw(void* kivetel, std::type_info* tipus, void (*torlo)(void*))
{
    ++dobasok;
    __real___cxa_throw(kivetel, tipus, torlo);
}
}

namespace {

struct Futas {
    std::string ki;
    std::string hiba;
    int allapot;
    unsigned long dobasok;  // throws during the run
};

std::string tartalom(std::FILE* f)
{
    std::string s;
    std::rewind(f);
    char puffer[4096];
    for (std::size_t db; (db = std::fread(puffer, 1, sizeof puffer, f)) > 0;) {
        s.append(puffer, db);
    }
    std::fclose(f);
    return s;
}

// The calculator in this process with `opciok` on `bemenet`.
Futas futtat(const std::vector<const char*>& opciok, const std::string& bemenet)
{
    std::FILE* const be = std::tmpfile();
    std::FILE* const ki = std::tmpfile();
    std::FILE* const hibaKi = std::tmpfile();
    if (be == nullptr || ki == nullptr || hibaKi == nullptr) {
        ADD_FAILURE() << "no temporary file";
        return {};
    }
    std::fwrite(bemenet.data(), 1, bemenet.size(), be);
    std::rewind(be);
    std::vector<const char*> argv{"racszamolo"};
    argv.insert(argv.end(), opciok.begin(), opciok.end());
    const unsigned long elotte = dobasok;
    const int allapot = szamolo(static_cast<int>(argv.size()), argv.data(), be, ki, hibaKi);
    const unsigned long db = dobasok - elotte;
    std::fclose(be);
    return {tartalom(ki), tartalom(hibaKi), allapot, db};
}

// A failing line, after a line that succeeds (so that -s has steps before it
// and names are set), and the text its message ends in.
struct Eset {
    const char* nev;
    const char* sor;
    const char* uzenet;
};

void PrintTo(const Eset& e, std::ostream* ki)
{
    *ki << e.nev;
}

const std::vector<const char*> kRacModok[] = {{}, {"-s"}, {"-d"}, {"-n"}, {"-m"}, {"-s", "-n", "-d"}};
const std::vector<const char*> kNagyRacModok[] = {{"-u"},       {"-u", "-s"}, {"-u", "-d"},
                                                  {"-u", "-n"}, {"-u", "-m"}, {"-u", "-s", "-n", "-d"}};

void ellenoriz(const Eset& e, const std::vector<const char*>& opciok)
{
    const Futas f = futtat(opciok, std::string("y = 1/3 + 1/6\n") + e.sor + "\ny * 4\n");
    EXPECT_EQ(f.dobasok, 0u);
    EXPECT_EQ(f.allapot, 1);
    const std::string vart = std::string(": ") + e.uzenet + "\n";
    EXPECT_NE(f.hiba.find("racszamolo: line 2"), std::string::npos) << f.hiba;
    ASSERT_GE(f.hiba.size(), vart.size()) << f.hiba;
    EXPECT_EQ(f.hiba.substr(f.hiba.size() - vart.size()), vart) << f.hiba;
    // The third line still answers, in the mode's form.
    const std::size_t eleje = f.ki.rfind('\n', f.ki.size() >= 2 ? f.ki.size() - 2 : 0);
    const std::string utolso = f.ki.substr(eleje == std::string::npos ? 0 : eleje + 1);
    EXPECT_TRUE(utolso == "(2/1)\n" || utolso == "(2/1) = 2\n" || utolso == "2\n" || utolso == "2 = 2\n") << f.ki;
}

class RacDobasNelkul : public ::testing::TestWithParam<Eset> {};
class NagyRacDobasNelkul : public ::testing::TestWithParam<Eset> {};

TEST_P(RacDobasNelkul, FailingLineThrowsNothingInAnyMode)
{
    for (const auto& opciok : kRacModok) {
        SCOPED_TRACE(opciok.size() > 0 ? opciok[0] : "no option");
        ellenoriz(GetParam(), opciok);
    }
}

TEST_P(NagyRacDobasNelkul, FailingLineThrowsNothingInAnyMode)
{
    for (const auto& opciok : kNagyRacModok) {
        SCOPED_TRACE(opciok.size() > 1 ? opciok[1] : "-u");
        ellenoriz(GetParam(), opciok);
    }
}

constexpr const char* kBitek = "result does not fit in 32 bits";
constexpr const char* kJegyek = "result has more than 20000 digits";
constexpr const char* kNulla = "division by zero";

INSTANTIATE_TEST_SUITE_P(
    Muveletek, RacDobasNelkul,
    ::testing::Values(Eset{"Sum", "-12/34 + 2147483647", kBitek}, Eset{"Product", "1 + 65536 * 65536", kBitek},
                      Eset{"Quotient", "1/(y - y)", kNulla}, Eset{"Negation", "-(-2147483648)", kBitek},
                      Eset{"Power", "2^31", kBitek}, Eset{"PowerOfZero", "0^-1", kNulla},
                      Eset{"Abs", "abs(-2147483648)", kBitek}, Eset{"Norm", "norm(1/-2147483648)", kBitek},
                      Eset{"Floor", "floor(-2147483648 / -1)", kBitek}, Eset{"Mod", "mod(y, 0)", kNulla},
                      Eset{"Lcm", "lcm(2147483647, 2147483646)", kBitek},
                      Eset{"Statement", "q = 2147483647; q + y", kBitek},
                      Eset{"AfterTheFailure", "2147483647 + 1 + (2 * 3)", kBitek},
                      Eset{"MixedNumber", "1 + 2 1/0", kNulla}),
    [](const ::testing::TestParamInfo<Eset>& i) { return std::string(i.param.nev); });

INSTANTIATE_TEST_SUITE_P(
    Muveletek, NagyRacDobasNelkul,
    ::testing::Values(Eset{"Quotient", "-12/34 + 56/0", kNulla}, Eset{"Product", "10^19999 * 10", kJegyek},
                      Eset{"Sum", "a = 10^19999 * 9; a + a", kJegyek}, Eset{"Power", "2^100000", kJegyek},
                      Eset{"PowerOfZero", "0^-1", kNulla}, Eset{"Mod", "mod(y, 0)", kNulla},
                      Eset{"Gcd", "gcd(1/10^19999, 1/(10^19999 - 1))", kJegyek},
                      Eset{"Max", "a = 10^19999 * 9; max(a, -a)", kJegyek},
                      Eset{"AfterTheFailure", "1/0 + 10^19999 * 10", kNulla},
                      Eset{"MixedNumber", "1 + 2 1/0", kNulla}),
    [](const ::testing::TestParamInfo<Eset>& i) { return std::string(i.param.nev); });

// The counter sees the throws it is to find: a throwing form of each number
// type that fails is counted once, where it throws.
TEST(DobasSzamlalo, CountsTheThrowsOfTheNumberTypes)
{
    const unsigned long elotte = dobasok;
    try {
        static_cast<void>(Rac(2147483647) + Rac(1));
    } catch (Rac::Kivetel) {
    }
    EXPECT_EQ(dobasok - elotte, 1u);
    try {
        static_cast<void>(NagyRac(std::int64_t{1}) / NagyRac());
    } catch (NagyRac::Kivetel) {
    }
    EXPECT_EQ(dobasok - elotte, 2u);
}

}  // namespace
