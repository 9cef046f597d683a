#include "Atkodolo.h"

#include "Utf8.h"

#include <cstdint>
#include <cstring>
#include <cwctype>

#include <langinfo.h>

namespace {

static_assert(WCHAR_MAX >= 0x10ffff, "a wide character holds every code point");

constexpr wchar_t kHelyettesAlap = 0xdc00;

bool helyettes(wchar_t w) noexcept
{
    return w >= kHelyettesAlap && w <= kHelyettesAlap + 0xff;
}

// A character that the line can hold as itself: not one below U+0100 that
// libedit takes for a key, nor one past U+FFFFF that it can neither print
// nor name (it shows U+10FFFF as \U+0FFFF).
bool sajatjaval(wchar_t w) noexcept
{
    return !helyettes(w) &&
           (w < 0x80 || (w > 0xff && w <= 0xfffff) || std::iswprint(static_cast<std::wint_t>(w)) != 0);
}

// The code point of a valid UTF-8 sequence, or a value past them.
std::uint32_t kodpont(wchar_t w) noexcept
{
    const auto k = static_cast<std::uint32_t>(w);
    return k >= 0xd800 && k <= 0xdfff ? 0xffffffff : k;
}

}  // namespace

Atkodolo::Atkodolo()
{
    const char* const k = ::nl_langinfo(CODESET);
    utf8 = k != nullptr && std::strcmp(k, "UTF-8") == 0;
}

Atkodolo::Jel Atkodolo::Olvas(const unsigned char* p, std::size_t n, bool vege) const
{
    vege = vege || n >= kLeghosszabb;
    const Jel bajt{static_cast<wchar_t>(kHelyettesAlap + p[0]), 1};
    const Jel tovabb{0, 0};
    if (utf8) {
        if (p[0] < 0x80) {
            return {static_cast<wchar_t>(p[0]), 1};
        }
        const utf8::Jel j = utf8::olvas(p, p + n);
        if (j.hossz == 0) {
            return vege ? bajt : tovabb;
        }
        // Only the first byte is taken here, so the next call starts at the second: for C2 85,
        // where U+0085 is not printable, this gives U+DCC2 with length 1.
        if (j.kod == utf8::Jel::kKobor || !sajatjaval(static_cast<wchar_t>(j.kod))) {
            return bajt;
        }
        return {static_cast<wchar_t>(j.kod), j.hossz};
    }
    wchar_t w = 0;
    std::mbstate_t allapot{};
    const std::size_t db = std::mbrtowc(&w, reinterpret_cast<const char*>(p), n, &allapot);
    if (db == static_cast<std::size_t>(-2)) {
        return vege ? bajt : tovabb;
    }
    // mbrtowc reports a null character as length 0, which here would mean that more bytes are
    // needed, so a zero byte gets length 1.
    if (db == 0) {
        return p[0] == 0 ? Jel{L'\0', 1} : bajt;
    }
    if (db == static_cast<std::size_t>(-1) || !sajatjaval(w)) {
        return bajt;
    }
    // Several byte sequences may decode to one character; only the one wcrtomb writes again is
    // taken, or Bajtokra would return different bytes.
    char vissza[kLeghosszabb];
    allapot = std::mbstate_t();
    if (std::wcrtomb(vissza, w, &allapot) != db || std::memcmp(vissza, p, db) != 0) {
        return bajt;
    }
    return {w, db};
}

std::wstring Atkodolo::Szelesre(std::string_view bajtok) const
{
    std::wstring s;
    const auto* p = reinterpret_cast<const unsigned char*>(bajtok.data());
    for (std::size_t n = bajtok.size(); n != 0;) {
        // With vege true the length is at least 1, so the loop ends.
        const Jel j = Olvas(p, n, true);
        s += j.kod;
        p += j.hossz;
        n -= j.hossz;
    }
    return s;
}

std::string Atkodolo::Bajtokra(std::wstring_view szeles) const
{
    std::string s;
    for (const wchar_t w : szeles) {
        if (helyettes(w)) {
            s += static_cast<char>(static_cast<unsigned char>(w - kHelyettesAlap));
            continue;
        }
        if (!utf8) {
            char b[kLeghosszabb];
            std::mbstate_t allapot{};
            const std::size_t db = std::wcrtomb(b, w, &allapot);
            // On failure control falls through to the UTF-8 form below.
            if (db != static_cast<std::size_t>(-1)) {
                s.append(b, db);
                continue;
            }
        }
        const std::uint32_t k = kodpont(w);
        if (k < 0x80) {
            s += static_cast<char>(k);
        } else if (k <= 0x10ffff) {
            utf8::kodIr(s, k);
        }
    }
    return s;
}
