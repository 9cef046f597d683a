/*
 * Turns the outcome of an expression line into the text shown to the user. The uzenetminta table
 * pairs an outcome with a fixed text and a form, and uzenet builds the message around that text
 * from the line number and the fields stored in the result. Which of those fields are read depends
 * on the form, so whoever sets fajta must also have filled in the column, name or character that
 * its form uses.
 */
#include "Eredmeny.h"

#include "Fuggvenyek.h"
#include "NagyRac.h"
#include "SzamJellemzo.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

void EredmenyAlap::NevLegyen(std::string_view n) noexcept
{
    // The cap keeps the copy inside nevBajtok, and the length has to fit an unsigned char. No
    // terminator is written, so the bytes are read through Nev(), which goes by nevHossz.
    nevHossz = static_cast<unsigned char>(std::min(n.size(), kNevHatar));
    std::copy_n(n.data(), nevHossz, nevBajtok);
}

Uzenetminta uzenetminta(Kimenetel::Fajta f) noexcept
{
    using Bitek = SzamJellemzo<Rac>;
    using Jegyek = SzamJellemzo<NagyRac>;
    // There is no default label, so a compiler that checks enum switches can point out an outcome
    // added without a message.
    switch (f) {
    case Kimenetel::Semmi:
    case Kimenetel::Ertek:
    case Kimenetel::Kilep: return {Uzenetminta::Nincs, {}};
    case Kimenetel::Varatlan: return {Uzenetminta::Jellel, "unexpected"};
    case Kimenetel::VaratlanVeg: return {Uzenetminta::Oszlop, "unexpected end of line"};
    case Kimenetel::NagySzam: return {Uzenetminta::Oszlop, Bitek::kSzamTul.Szoveg()};
    case Kimenetel::TulMely: return {Uzenetminta::Oszlop, "too deeply nested"};
    case Kimenetel::NullaOsztas: return {Uzenetminta::Sor, "division by zero"};
    case Kimenetel::NagyEredmeny: return {Uzenetminta::Sor, Bitek::kEredmenyTul.Szoveg()};
    case Kimenetel::NemEgesz: return {Uzenetminta::Sor, "exponent is not an integer"};
    case Kimenetel::IsmeretlenNev: return {Uzenetminta::Nevvel, "unknown name"};
    case Kimenetel::HosszuNev: return {Uzenetminta::Oszlop, "name is too long"};
    case Kimenetel::SokTizedes: return {Uzenetminta::Oszlop, Bitek::kTizedesTul.Szoveg()};
    case Kimenetel::IsmeretlenFuggveny: return {Uzenetminta::Nevvel, "unknown function"};
    case Kimenetel::ArgumentumSzam: return {Uzenetminta::Szammal, "takes"};
    case Kimenetel::RosszKorlat: return {Uzenetminta::Sor, "'approx' needs a positive integer bound"};
    case Kimenetel::HosszuSzam: return {Uzenetminta::Oszlop, Jegyek::kSzamTul.Szoveg()};
    case Kimenetel::HosszuEredmeny: return {Uzenetminta::Sor, Jegyek::kEredmenyTul.Szoveg()};
    case Kimenetel::Megszakitva: return {Uzenetminta::Sor, "interrupted"};
    case Kimenetel::KevesMemoria: return {Uzenetminta::Sor, "out of memory"};
    }
    return {Uzenetminta::Nincs, {}};  // no value of Fajta comes here
}

std::string uzenet(const EredmenyAlap& e, std::uint64_t sor)
{
    const Uzenetminta m = uzenetminta(e.fajta);
    std::string s;
    if (m.forma == Uzenetminta::Nincs) {
        return s;
    }
    if (sor != 0) {
        s += "line " + std::to_string(sor);
    }
    if (m.forma == Uzenetminta::Sor) {
        s += sor != 0 ? ": " : "";
        s += m.szoveg;
        return s;
    }
    s += sor != 0 ? ", column " : "column ";
    s += std::to_string(e.oszlop) + ": ";
    switch (m.forma) {
    // Nincs and Sor have returned above; they are listed so that the switch names every form.
    case Uzenetminta::Nincs:
    case Uzenetminta::Sor:
    case Uzenetminta::Oszlop: s += m.szoveg; break;
    case Uzenetminta::Jellel:
        s += m.szoveg;
        s += " '";
        utf8::jelIr(s, e.bajt, e.kod);
        s += '\'';
        break;
    case Uzenetminta::Nevvel:
        s += m.szoveg;
        s += " '";
        s += e.Nev();
        s += '\'';
        break;
    case Uzenetminta::Szammal: {
        // The result holds only the function's name, so its argument count is looked up again
        // here; a name that is not found counts as 0.
        const std::optional<Fuggveny> f = fuggvenyNeve(e.Nev());
        const std::size_t n = f ? leiras(*f).argumentumok : 0;
        s += '\'';
        s += e.Nev();
        s += "' ";
        s += m.szoveg;
        // The open-ended wording stays plural even for 1; an exact count is singular only for 1.
        if (f && leiras(*f).tobb) {
            s += " " + std::to_string(n) + " or more arguments";
        } else {
            s += " " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
        }
        break;
    }
    }
    return s;
}
