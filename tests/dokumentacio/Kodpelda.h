#ifndef RAC_TESTS_KODPELDA_H
#define RAC_TESTS_KODPELDA_H

// What the documentation's C++ examples give, as their pages write it: the
// file that kodpelda_iro writes includes this, and each of its tests compares
// mutat(expression) with the result on the page.
//
// Representation note: a result is a Rac as `<<` writes it, "(n/d)"; a
// string as it is; a bool
// as "true" or "false"; an integer in decimal; a double with 17 significant
// digits at most ("-0.375"); a throw as "throws Rac::" and the Kivetel's name.
// The standard headers below are those the examples use.

#include "Rac.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace kodpelda {

inline std::string szovegkent(const Rac& r)
{
    std::ostringstream s;
    s << r;
    return s.str();
}

inline std::string szovegkent(const std::string& s) { return s; }

inline std::string szovegkent(bool b) { return b ? "true" : "false"; }

template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
std::string szovegkent(T n)
{
    return std::to_string(n);
}

inline std::string szovegkent(double x)
{
    std::ostringstream s;
    s.precision(17);
    s << x;
    return s.str();
}

inline std::string kivetelNeve(Rac::Kivetel k)
{
    switch (k) {
    case Rac::NullaNevezo:
        return "Rac::NullaNevezo";
    case Rac::Tulcsordulas:
        return "Rac::Tulcsordulas";
    case Rac::NemVeges:
        return "Rac::NemVeges";
    }
    return "Rac::Kivetel " + std::to_string(static_cast<int>(k));
}

template <class F>
std::string mutat(F f)
{
    try {
        return szovegkent(f());
    } catch (Rac::Kivetel k) {
        return "throws " + kivetelNeve(k);
    }
}

}  // namespace kodpelda

#endif
