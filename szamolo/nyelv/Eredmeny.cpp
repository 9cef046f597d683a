#include "Eredmeny.h"

#include "Utf8.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

void Eredmeny::NevLegyen(std::string_view n) noexcept
{
    nevHossz = static_cast<unsigned char>(std::min(n.size(), kNevHatar));
    std::copy_n(n.data(), nevHossz, nevBajtok);
}

namespace {

// The evaluation errors: they have no column.
const char* ertekelesiHiba(Eredmeny::Fajta f) noexcept
{
    switch (f) {
    case Eredmeny::NullaOsztas: return "division by zero";
    case Eredmeny::NagyEredmeny: return "result does not fit in 32 bits";
    case Eredmeny::NemEgesz: return "exponent is not an integer";
    default: return nullptr;
    }
}

}  // namespace

std::string uzenet(const Eredmeny& e, std::uint64_t sor)
{
    std::string s;
    if (e.fajta == Eredmeny::Semmi || e.fajta == Eredmeny::Ertek || e.fajta == Eredmeny::Kilep) {
        return s;
    }
    if (sor != 0) {
        s += "line " + std::to_string(sor);
    }
    if (const char* const szoveg = ertekelesiHiba(e.fajta)) {
        s += sor != 0 ? ": " : "";
        s += szoveg;
        return s;
    }
    s += sor != 0 ? ", column " : "column ";
    s += std::to_string(e.oszlop) + ": ";
    switch (e.fajta) {
    case Eredmeny::Varatlan:
        s += "unexpected '";
        utf8::jelIr(s, e.bajt, e.kod);
        s += '\'';
        break;
    case Eredmeny::VaratlanVeg: s += "unexpected end of line"; break;
    case Eredmeny::NagySzam: s += "number does not fit in 32 bits"; break;
    case Eredmeny::IsmeretlenNev:
        s += "unknown name '";
        s += e.Nev();
        s += '\'';
        break;
    case Eredmeny::HosszuNev: s += "name is too long"; break;
    default: s += "too deeply nested"; break;
    }
    return s;
}
