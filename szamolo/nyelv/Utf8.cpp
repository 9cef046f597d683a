/*
 * Encodes code points as UTF-8 and turns text into what a message can quote. latszo walks the
 * bytes twice, first to judge the whole text and then to write it. Each piece goes through jelIr,
 * which leaves characters that show to kodIr.
 */
#include "Utf8.h"

#include <cstdint>

namespace utf8 {

namespace {

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

void kodIr(std::string& s, char32_t kod)
{
    // Through unsigned char, so that values from 0x80 up keep their bits. U+2212 comes out as e2
    // 88 92.
    const auto bajt = [&s](std::uint32_t b) { s += static_cast<char>(static_cast<unsigned char>(b)); };
    if (kod < 0x800) {
        bajt(0xc0 | (kod >> 6));
    } else if (kod < 0x10000) {
        bajt(0xe0 | (kod >> 12));
        bajt(0x80 | ((kod >> 6) & 0x3f));
    } else {
        bajt(0xf0 | (kod >> 18));
        bajt(0x80 | ((kod >> 12) & 0x3f));
        bajt(0x80 | ((kod >> 6) & 0x3f));
    }
    bajt(0x80 | (kod & 0x3f));
}

void jelIr(std::string& s, unsigned char bajt, char32_t kod)
{
    if (kod >= 0x80 && kod != Jel::kKobor) {
        if (!vezerlo(kod)) {
            kodIr(s, kod);
            return;
        }
        // Four digits are enough, since vezerlo accepts nothing above U+FEFF.
        s += "\\u";
        for (int eltolas = 12; eltolas >= 0; eltolas -= 4) {
            s += kHex[(kod >> eltolas) & 0xf];
        }
    } else if (bajt >= 0x21 && bajt <= 0x7e) {
        s += static_cast<char>(bajt);
    } else {
        s += "\\x";
        s += kHex[bajt >> 4];
        s += kHex[bajt & 0xf];
    }
}

std::string latszo(std::string_view szoveg)
{
    const auto* const eleje = reinterpret_cast<const unsigned char*>(szoveg.data());
    const auto* const vege = eleje + szoveg.size();
    bool ervenyes = true;
    for (const unsigned char* p = eleje; p != vege && ervenyes;) {
        const Jel j = *p < 0x80 ? Jel{*p, 1} : olvas(p, vege);
        // A sequence cut off by the end has hossz 0: p stays put and ervenyes ends the loop.
        ervenyes = j.hossz != 0 && j.kod != Jel::kKobor;
        p += j.hossz;
    }
    std::string s;
    for (const unsigned char* p = eleje; p != vege;) {
        // ASCII gets kKobor too, so that jelIr goes by the byte.
        const Jel j = *p < 0x80 || !ervenyes ? Jel{Jel::kKobor, 1} : olvas(p, vege);
        jelIr(s, *p, j.kod);
        p += j.hossz;
    }
    return s;
}

}  // namespace utf8
