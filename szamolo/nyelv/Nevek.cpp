/*
 * Finds and sets the values of names, keeping ans outside the map.
 */
#include "Nevek.h"

#include <string>
#include <string_view>

const Rac* Nevek::Keres(std::string_view nev) const
{
    if (nev == "ans") {
        return vanAns ? &ans : nullptr;
    }
    const auto i = ertekek.find(nev);
    return i == ertekek.end() ? nullptr : &i->second;
}

void Nevek::Beallit(std::string_view nev, Rac ertek)
{
    if (nev == "ans") {
        Utolso(ertek);
        return;
    }
    const auto i = ertekek.find(nev);
    if (i != ertekek.end()) {
        i->second = ertek;
    } else {
        // The string key is built only for a new name; lookups compare the view itself.
        ertekek.emplace(std::string(nev), ertek);
    }
}
