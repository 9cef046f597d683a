#ifndef RAC_FMT_H
#define RAC_FMT_H

// A formatter for fmt (https://fmt.dev): fmt::format("{}", r) gives the text
// that << writes, "(n/d)". Of the format specifiers only fill, alignment and
// width, static or from an argument, are taken, and they apply to the whole
// text, as they do for <<: "{:>10}", "{:*^12}", "{:{}}". Anything else is a
// format error. Rac.h itself needs no fmt; whoever includes this header links
// fmt (CMake: find_package(fmt), fmt::fmt).

#include "Rac.h"

#include <fmt/format.h>

#include <cstddef>

template <>
struct fmt::formatter<Rac> : fmt::formatter<fmt::string_view> {
    // Checks that the specifiers are [[fill]align][width], then leaves them to
    // the string formatter, which applies them.
    template <class ParseContext>
    constexpr auto parse(ParseContext& ctx) -> decltype(ctx.begin())
    {
        auto p = ctx.begin();
        const auto vege = ctx.end();
        const auto igazitas = [](char c) { return c == '<' || c == '>' || c == '^'; };
        if (p != vege && *p != '}') {
            // A fill is one character, in UTF-8 one to four bytes, and only
            // before an alignment; braces are never fills.
            const auto elso = static_cast<unsigned char>(*p);
            std::ptrdiff_t hossz = elso < 0x80 ? 1 : (elso >= 0xf0 ? 4 : (elso >= 0xe0 ? 3 : 2));
            if (hossz > vege - p) {
                hossz = vege - p;
            }
            if (p + hossz != vege && igazitas(p[hossz]) && *p != '{') {
                p += hossz + 1;
            } else if (igazitas(*p)) {
                ++p;
            }
        }
        if (p != vege && *p == '{') {
            while (p != vege && *p != '}') {
                ++p;
            }
            if (p != vege) {
                ++p;
            }
        } else if (p != vege && *p >= '1' && *p <= '9') {
            while (p != vege && *p >= '0' && *p <= '9') {
                ++p;
            }
        }
        if (p != vege && *p != '}') {
            ctx.on_error("a Rac takes only fill, alignment and width");
        }
        return fmt::formatter<fmt::string_view>::parse(ctx);
    }

    template <class FormatContext>
    auto format(const Rac& r, FormatContext& ctx) const -> decltype(ctx.out())
    {
        char puffer[Rac::kSzovegHossz];
        const char* veg = to_chars(puffer, puffer + sizeof puffer, r).ptr;
        return fmt::formatter<fmt::string_view>::format(
            fmt::string_view(puffer, static_cast<std::size_t>(veg - puffer)), ctx);
    }
};

#endif
