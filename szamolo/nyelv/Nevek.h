#ifndef RACSZAMOLO_NEVEK_H
#define RACSZAMOLO_NEVEK_H

#include "Rac.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

// NevekT: the values of type Sz that names hold, for as long as the input
// lasts; Nevek is Rac's.
//
// Representation note:
//   One entry per distinct name assigned, so memory grows with those alone.
//   `ans`, the value of the last line that printed one, has its own slot,
//   because every such line sets it. quit and exit never hold a value: Keres
//   finds nothing for them, and the parser never assigns them.
template <class Sz>
class NevekT {
public:
    // The name's value, or nullptr when it has none.
    const Sz* Keres(std::string_view nev) const
    {
        if (nev == "ans") {
            return vanAns ? &ans : nullptr;
        }
        const auto i = ertekek.find(nev);
        return i == ertekek.end() ? nullptr : &i->second;
    }

    void Beallit(std::string_view nev, const Sz& ertek)
    {
        if (nev == "ans") {
            Utolso(ertek);
            return;
        }
        const auto i = ertekek.find(nev);
        if (i != ertekek.end()) {
            i->second = ertek;
        } else {
            ertekek.emplace(std::string(nev), ertek);
        }
    }

    // A line printed `ertek`: it is ans from now on.
    void Utolso(const Sz& ertek)
    {
        ans = ertek;
        vanAns = true;
    }

    static bool Foglalt(std::string_view nev) noexcept { return nev == "quit" || nev == "exit"; }

private:
    std::map<std::string, Sz, std::less<>> ertekek;
    Sz ans;
    bool vanAns = false;
};

using Nevek = NevekT<Rac>;

#endif
