// What of the lexer lies off its loop and needs no receiver: the bytes of a
// literal, kept on request.

#include "Bonto.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

// The bytes of a literal that pieces' ends cut: those kept, and the part in
// the piece it ends in.
LiteralSzoveg Bonto::VagottSzoveg()
{
    if (szamVege != darabEleje) {
        SzamBajtok(darabEleje, szamVege);
    }
    darabEleje = szamVege;
    return {{}, szamNullak, szamBajtok};
}

// Its bytes in the piece a cut ends: from its first byte, or for a literal
// cut before, from the piece's start.
void Bonto::SzamVag(const unsigned char* vege)
{
    const unsigned char* tol = darabEleje;
    if (szamEleje != nullptr) {
        tol = szamEleje;
        szamEleje = nullptr;
        szamBajtok.clear();
        szamNullak = 0;
    }
    SzamBajtok(tol, vege);
}

void Bonto::SzovegetEldob() noexcept
{
    szamEleje = nullptr;
    szamVege = nullptr;
    darabEleje = nullptr;
    szamBajtok.clear();
    szamNullak = 0;
}

void Bonto::SzamBajtok(const unsigned char* tol, const unsigned char* ig)
{
    if (szamBajtok.empty()) {
        for (; tol != ig && *tol == '0'; ++tol) {
            ++szamNullak;
        }
    }
    const std::size_t n = std::min(static_cast<std::size_t>(ig - tol), kSzovegHatar - szamBajtok.size());
    szamBajtok.append(reinterpret_cast<const char*>(tol), n);
}
