#ifndef RAC_TESTS_ELEMZO_SEGITO_H
#define RAC_TESTS_ELEMZO_SEGITO_H

// The calculator's evaluator fed as the tests feed it, and what it prints.

#include "Elemzo.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace teszt {

// What a line prints: "(n/d)", "" for nothing, or the message for line 1.
inline std::string szoveg(const Eredmeny& e)
{
    if (e.fajta == Eredmeny::Ertek) {
        return "(" + std::to_string(e.ertek.Szamlalo()) + "/" + std::to_string(e.ertek.Nevezo()) + ")";
    }
    return uzenet(e, 1);
}

inline std::string szoveg(const EredmenyT<NagyRac>& e)
{
    if (e.fajta == Eredmeny::Ertek) {
        return e.ertek.Szoveg();
    }
    return uzenet(e, 1);
}

// The line fed to `e`, in pieces of `lepes` bytes (whole when 0), and ended:
// what it prints. Lines fed so to one evaluator follow one another.
template <class E>
std::string beolvas(E& e, std::string_view sor, std::size_t lepes)
{
    if (lepes == 0) {
        e.Resz(sor);
    }
    for (std::size_t i = 0; lepes != 0 && i < sor.size(); i += lepes) {
        e.Resz(sor.substr(i, lepes));
    }
    return szoveg(e.Zar());
}

// The line fed whole, to an Elemzo or (-u) a NagyElemzo.
template <class E = Elemzo>
std::string egeszben(std::string_view sor)
{
    E e;
    return beolvas(e, sor, 0);
}

// The line fed in pieces of `lepes` bytes, so every state meets a boundary.
template <class E = Elemzo>
std::string darabokban(std::string_view sor, std::size_t lepes)
{
    E e;
    return beolvas(e, sor, lepes);
}

// An observer that counts the operations it hears of: attached, it makes the
// evaluator take its observed path, which has a switch of its own.
template <class Sz = Rac>
class Hallgato : public FigyeloT<Sz> {
public:
    void Lepett(const LepesT<Sz>&) override { ++db; }
    std::size_t db = 0;
};

// The line fed whole, with an observer attached.
template <class Sz = Rac>
std::string figyelve(std::string_view sor)
{
    Hallgato<Sz> h;
    ElemzoT<Sz> e;
    e.Figyel(&h);
    e.Resz(sor);
    return szoveg(e.Zar());
}

}  // namespace teszt

#endif
