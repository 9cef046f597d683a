#include "Megallas.h"
#include "NagyRac.h"
#include "SzamMemoria.h"

#include "SzamMemoriaAlap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <vector>

// The memory of NagyRac's integers: an allocation that fails is a
// std::bad_alloc thrown in C++ (with GMP: GMP finishes its call on the
// reserve first), and a line's budget stops the computation once passed.

namespace {

// 10^k + 7: k + 1 digits, far past a machine word.
NagyRac nagy(unsigned k)
{
    return NagyRac(NagyEgesz(boost::multiprecision::pow(NagyEgesz(10), k) + 7));
}

// Each test starts ready, with the default budget, and leaves it so.
class SzamMemoria : public teszt::SzamMemoriaAlap {};

struct Muvelet {
    const char* nev;
    std::function<NagyRac(const NagyRac&, const NagyRac&)> f;
};

// The operations that compute in multiprecision integers look for a stop
// at their end or in their loops, so memory that ran out anywhere in them is
// a std::bad_alloc out of them, whichever allocation failed; the operands
// stay as they were, and once memory is there again the same operation
// gives the same value.
TEST_F(SzamMemoria, AFailedAllocationIsBadAllocOutOfTheOperation)
{
    const NagyRac a = nagy(3000) / nagy(2000);
    const NagyRac b = nagy(2500) / nagy(1500);
    const Muvelet muveletek[] = {
        {"sum", [](const NagyRac& x, const NagyRac& y) { return x + y; }},
        {"product", [](const NagyRac& x, const NagyRac& y) { return x * y; }},
        {"quotient", [](const NagyRac& x, const NagyRac& y) { return x / y; }},
        {"power", [](const NagyRac& x, const NagyRac&) { return hatvany(x, NagyEgesz(5)); }},
        {"negative power", [](const NagyRac& x, const NagyRac&) { return hatvany(x, NagyEgesz(-3)); }},
        {"approx", [](const NagyRac& x, const NagyRac& y) { return x.Korlatozott(y.Nevezo().Egesz()); }},
    };
    const std::string aSzoveg = a.Szoveg();
    const std::string bSzoveg = b.Szoveg();
    for (const Muvelet& m : muveletek) {
        const std::string vart = m.f(a, b).Szoveg();
        for (unsigned long long hanyadik : {1ULL, 2ULL, 3ULL, 5ULL}) {
            SCOPED_TRACE(std::string(m.nev) + ", allocation " + std::to_string(hanyadik));
            szammemoria::proba::HibaLegyen(hanyadik);
            EXPECT_THROW(m.f(a, b), std::bad_alloc);
            alaphelyzet();
            EXPECT_EQ(a.Szoveg(), aSzoveg);
            EXPECT_EQ(b.Szoveg(), bSzoveg);
            EXPECT_EQ(m.f(a, b).Szoveg(), vart);
        }
    }
}

#if defined(RACSZAMOLO_GMP)
// GMP itself never sees the failure: the call in which memory ran out ends
// with its right result, taken from the reserve, and the next look throws.
TEST_F(SzamMemoria, GmpFinishesItsCallOnTheReserve)
{
    const NagyRac a = nagy(5000);
    const std::string vart = a.Szoveg();
    szammemoria::proba::HibaLegyen(1);
    EXPECT_EQ(a.Szoveg(), vart);
    EXPECT_TRUE(megallas::Kerve());
    EXPECT_THROW(megallas::Ellenoriz(), std::bad_alloc);
    EXPECT_THROW(megallas::Ellenoriz(), std::bad_alloc) << "memory run out stays";
    EXPECT_THROW(a * a, std::bad_alloc);
}
#endif

// Past the budget the operation's look throws Megallitva; what is held is
// counted to the byte, so letting it go brings the count back, and from the
// next line's start the budget holds again.
TEST_F(SzamMemoria, ABudgetPassedStopsTheComputation)
{
    const NagyRac x = nagy(19000);  // about 8 KB
    const std::int64_t kezdet = szammemoria::Elo();
    constexpr std::size_t kKeret = std::size_t{1} << 20;
    szammemoria::KeretLegyen(kKeret);
    szammemoria::SorKezdete();
    const auto ujat = [&x](std::vector<NagyRac>& v) {
        try {
            v.push_back(x + NagyRac(static_cast<std::int64_t>(v.size())));
            return true;
        } catch (const megallas::Megallitva& m) {
            EXPECT_EQ(m.ok, megallas::KeretFelett);
            return false;
        }
    };
    std::vector<NagyRac> tartott;
    tartott.reserve(1000);
    while (tartott.size() < 1000 && ujat(tartott)) {
    }
    ASSERT_LT(tartott.size(), 1000u) << "no stop past the budget";
    const std::int64_t tartva = szammemoria::Elo() - kezdet;
    EXPECT_GT(tartva, static_cast<std::int64_t>(kKeret) - 20000);
    EXPECT_LT(tartva, static_cast<std::int64_t>(kKeret) + 20000);
    EXPECT_FALSE(megallas::Kerve()) << "delivered once";
    EXPECT_FALSE(ujat(tartott)) << "and again while the budget is passed";

    tartott.clear();
    EXPECT_EQ(szammemoria::Elo(), kezdet);
    szammemoria::SorKezdete();
    EXPECT_TRUE(ujat(tartott));
}

// A Ctrl-C noted is thrown at approx's next look, which its loop makes in
// each of its passes, as many as the bound has digits.
TEST_F(SzamMemoria, ApproxLooksForAStop)
{
    const NagyRac x = nagy(3000) / nagy(2999);
    megallas::Jelez(megallas::Megszakitas);
    try {
        x.Korlatozott(nagy(2900).Szamlalo().Egesz());
        ADD_FAILURE() << "approx did not look";
    } catch (const megallas::Megallitva& m) {
        EXPECT_EQ(m.ok, megallas::Megszakitas);
    }
    EXPECT_FALSE(megallas::Kerve());
}

}  // namespace
