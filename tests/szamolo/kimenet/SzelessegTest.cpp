/*
 * Checks the compile-time text widths against real output: the longest value of each integer type,
 * and a fraction with both parts at their minimum.
 */
#include "Szelesseg.h"

#include "Rac.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

// The widths that the calculator's fixed text bounds are summed from are
// those of the widest values themselves.

namespace {

template <class T>
std::size_t leghosszabb()
{
    char puffer[64];
    // A signed type is longest at its minimum, where the sign adds a character: -2147483648 takes
    // 11, 2147483647 only 10.
    const T ertek = std::numeric_limits<T>::is_signed ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return static_cast<std::size_t>(std::to_chars(puffer, puffer + sizeof puffer, ertek).ptr - puffer);
}

TEST(Szelesseg, NumbersTakeTheirTypesWidth)
{
    EXPECT_EQ(kSzamHossz<std::int32_t>, leghosszabb<std::int32_t>());
    EXPECT_EQ(kSzamHossz<std::uint32_t>, leghosszabb<std::uint32_t>());
    EXPECT_EQ(kSzamHossz<std::int64_t>, leghosszabb<std::int64_t>());
    EXPECT_EQ(kSzamHossz<std::uint64_t>, leghosszabb<std::uint64_t>());
}

TEST(Szelesseg, WidestFractionTakesTheLibrarysBound)
{
    const Rac r(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min());
    // The buffer has exactly the bound's size, so the text must fill it to the last byte.
    char puffer[Rac::kSzovegHossz];
    EXPECT_EQ(static_cast<std::size_t>(r.Szovegbe(puffer) - puffer), Rac::kSzovegHossz);
}

}  // namespace
