#include "Eredmeny.h"

#include "Fuggvenyek.h"
#include "NagyRac.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

void EredmenyAlap::NevLegyen(std::string_view n) noexcept
{
    nevHossz = static_cast<unsigned char>(std::min(n.size(), kNevHatar));
    std::copy_n(n.data(), nevHossz, nevBajtok);
}

namespace {

// "<mi> has more than kJegyHatar digits", in figures: NagyRac's cap on a part.
std::string jegyHatarFelett(const char* mi)
{
    return std::string(mi) + " has more than " + std::to_string(NagyRac::kJegyHatar) + " digits";
}

// The evaluation errors: they have no column. Empty for the others.
std::string ertekelesiHiba(EredmenyAlap::Fajta f)
{
    switch (f) {
    case Eredmeny::NullaOsztas: return "division by zero";
    case Eredmeny::NagyEredmeny: return "result does not fit in 32 bits";
    case Eredmeny::NemEgesz: return "exponent is not an integer";
    case Eredmeny::RosszKorlat: return "'approx' needs a positive integer bound";
    case Eredmeny::HosszuEredmeny: return jegyHatarFelett("result");
    case Eredmeny::Megszakitva: return "interrupted";
    case Eredmeny::KevesMemoria: return "out of memory";
    default: return {};
    }
}

}  // namespace

std::string uzenet(const EredmenyAlap& e, std::uint64_t sor)
{
    std::string s;
    if (e.fajta == Eredmeny::Semmi || e.fajta == Eredmeny::Ertek || e.fajta == Eredmeny::Kilep) {
        return s;
    }
    if (sor != 0) {
        s += "line " + std::to_string(sor);
    }
    if (const std::string szoveg = ertekelesiHiba(e.fajta); !szoveg.empty()) {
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
    case Eredmeny::SokTizedes: s += "more than 9 decimals do not fit in 32 bits"; break;
    case Eredmeny::HosszuSzam: s += jegyHatarFelett("number"); break;
    case Eredmeny::IsmeretlenNev:
        s += "unknown name '";
        s += e.Nev();
        s += '\'';
        break;
    case Eredmeny::HosszuNev: s += "name is too long"; break;
    case Eredmeny::IsmeretlenFuggveny:
        s += "unknown function '";
        s += e.Nev();
        s += '\'';
        break;
    case Eredmeny::ArgumentumSzam: {
        const std::optional<Fuggveny> f = fuggvenyNeve(e.Nev());
        const std::size_t n = f ? leiras(*f).argumentumok : 0;
        s += "'";
        s += e.Nev();
        s += "' takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
        break;
    }
    default: s += "too deeply nested"; break;
    }
    return s;
}
