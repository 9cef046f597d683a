// The header as "Rac.h"; main.cpp includes it as <rac/Rac.h>.
#include "Rac.h"

#if defined(FELHASZNALO_FMT)
#include "RacFmt.h"
#endif

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <functional>
#include <new>
#include <sstream>
#include <string>

// A few results through rac::rac, from inside a shared library, which the
// static rac library can be linked into only when it is position-independent.
// FELHASZNALO_FMT: with fmt, for the formatter of <rac/RacFmt.h>.
std::string felhasznaloSzoveg()
{
    const Rac a(1, 3);
    const Rac b(3, 6);
    std::ostringstream ki;
    ki << a + b << ' ' << a - b << ' ' << std::boolalpha << (Rac(1, 2) == Rac(-2, -4)) << ' '
       << (std::hash<Rac>{}(Rac(1, 2)) == std::hash<Rac>{}(Rac(-2, -4)));

    // std::max takes its arguments by reference, so this odr-uses
    // kSzovegHossz: it links only where the constant is an inline variable,
    // as it is from C++17 on.
    std::string szoveg(std::max(Rac::kSzovegHossz, std::size_t{1}), '\0');
    szoveg.resize(static_cast<std::size_t>(Rac(-7, 3).Szovegbe(&szoveg[0]) - szoveg.data()));
    ki << ' ' << szoveg << ' ' << Rac::kSzovegHossz;

    // Text without streams, through fmt where the consumer has it, and a
    // failure reported instead of thrown, as code without exceptions has it.
    const char be[] = "(1/-3)";
    Rac r;
    from_chars(be, be + sizeof be - 1, r);
#if defined(FELHASZNALO_FMT)
    ki << fmt::format(" {:>6}", r);
#else
    char puffer[Rac::kSzovegHossz];
    ki << ' ' << std::string(puffer, to_chars(puffer, puffer + sizeof puffer, r).ptr);
#endif
    const RacEredmeny<> hanyados = r.Hanyados(Rac());
    ki << ' ' << (hanyados ? "?" : kivetelSzoveg(hanyados.Hiba()));
    return ki.str();
}
