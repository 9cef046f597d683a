#include "Atkodolo.h"
#include "Latin1.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cwctype>
#include <string>
#include <vector>

// The line editor's wide characters and the line's bytes, in the locales of
// the tests at a terminal: every line comes back as its bytes, and a valid
// character is never read as another or as a stand-in.

namespace {

// `nev`'s character type while it lives. (setlocale, not newlocale, which
// loses memory when LOCPATH is set.)
class Helyi {
public:
    explicit Helyi(const std::string& nev)
    {
        const bool latin1 = nev == kLatin1;
        if (latin1) {
            ::setenv("LOCPATH", kLatin1Helyek, 1);
        }
        van = std::setlocale(LC_CTYPE, nev.c_str()) != nullptr;
        if (latin1) {
            ::unsetenv("LOCPATH");
        }
    }
    ~Helyi() { std::setlocale(LC_CTYPE, "C"); }
    Helyi(const Helyi&) = delete;
    Helyi& operator=(const Helyi&) = delete;

    bool Van() const { return van; }

private:
    bool van;
};

class AtkodoloHelyi : public ::testing::TestWithParam<const char*> {};

// Every line of up to two bytes, and of four bytes of those that begin,
// continue or break sequences, comes back as its bytes: no two lines are
// held alike.
TEST_P(AtkodoloHelyi, EveryLineComesBackAsItsBytes)
{
    const Helyi helyi(GetParam());
    ASSERT_TRUE(helyi.Van()) << GetParam();
    const Atkodolo a;
    int hibak = 0;
    const auto probal = [&](const std::string& s) {
        const std::string vissza = a.Bajtokra(a.Szelesre(s));
        if (vissza != s && ++hibak <= 5) {
            ADD_FAILURE() << ::testing::PrintToString(s) << " comes back as " << ::testing::PrintToString(vissza);
        }
    };
    for (unsigned i = 0; i < 0x100; ++i) {
        probal(std::string(1, static_cast<char>(i)));
        for (unsigned j = 0; j < 0x100; ++j) {
            probal({static_cast<char>(i), static_cast<char>(j)});
        }
    }
    const unsigned char bajtok[] = {0x00, 0x41, 0x7f, 0x80, 0x8f, 0x9f, 0xa0, 0xbf, 0xc0,
                                    0xc2, 0xdf, 0xe0, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
    for (const unsigned char b0 : bajtok) {
        for (const unsigned char b1 : bajtok) {
            for (const unsigned char b2 : bajtok) {
                for (const unsigned char b3 : bajtok) {
                    probal({static_cast<char>(b0), static_cast<char>(b1), static_cast<char>(b2),
                            static_cast<char>(b3)});
                }
            }
        }
    }
    EXPECT_EQ(hibak, 0);
}

INSTANTIATE_TEST_SUITE_P(Helyek, AtkodoloHelyi,
                         ::testing::ValuesIn(vanLatin1() ? std::vector<const char*>{"C", "C.UTF-8", kLatin1}
                                                         : std::vector<const char*>{"C", "C.UTF-8"}),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param) == "C" ? "C" : i.param[0] == 'C' ? "CUtf8" : "Latin1";
                         });

// The stand-ins, U+DC00 + the byte, of the bytes of `s`.
std::wstring helyettesek(const std::string& s)
{
    std::wstring w;
    for (const char b : s) {
        w += static_cast<wchar_t>(0xdc00 + static_cast<unsigned char>(b));
    }
    return w;
}

// In UTF-8 each code point's sequence is that code point, or, for those that
// libedit would misread (the C1 controls, and those past U+FFFFF it cannot
// print), the stand-ins of its bytes: never another character.
TEST(Atkodolo, Utf8CodePointsAreThemselves)
{
    const Helyi helyi("C.UTF-8");
    ASSERT_TRUE(helyi.Van()) << "C.UTF-8";
    const Atkodolo a;
    int hibak = 0;
    for (char32_t k = 0x80; k <= 0x10ffff; k = k == 0xd7ff ? 0xe000 : k + 1) {
        std::string s;
        utf8::kodIr(s, k);
        const std::wstring w = a.Szelesre(s);
        const bool onmaga = k > 0x9f && (k <= 0xfffff || std::iswprint(static_cast<std::wint_t>(k)) != 0);
        const std::wstring vart = onmaga ? std::wstring(1, static_cast<wchar_t>(k)) : helyettesek(s);
        if ((w != vart || a.Bajtokra(w) != s) && ++hibak <= 5) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned long>(k);
        }
    }
    EXPECT_EQ(hibak, 0);
}

// Which bytes are characters and which stand-ins, by locale; bytes that
// only begin a character wait for more unless no more can come.
TEST(Atkodolo, CharactersAndStandIns)
{
    struct Eset {
        const char* helyi;
        std::string bajtok;
        std::wstring szeles;
    };
    const Eset esetek[] = {
        {"C", "7\xc3\x97" "6", L"7" + helyettesek("\xc3\x97") + L"6"},
        {"C", "1+\xff", L"1+" + helyettesek("\xff")},
        {"C.UTF-8", "7\xc3\x97" "6", L"7\u00d7" "6"},
        {"C.UTF-8", "6\xf4\x8f\xbf\x83\xf4\x8f\xbe\x97",
         std::wstring(L"6") + static_cast<wchar_t>(0x10ffc3) + static_cast<wchar_t>(0x10ff97)},
        {"C.UTF-8", "1+\xff", L"1+" + helyettesek("\xff")},
        {"C.UTF-8", "\xed\xb3\xbf", helyettesek("\xed\xb3\xbf")},  // no surrogate is read
        {"C.UTF-8", "\xc2\x85", helyettesek("\xc2\x85")},
        {"C.UTF-8", "\xe2\x88", helyettesek("\xe2\x88")},
        {kLatin1, "7\xd7" "6", L"7\u00d7" "6"},
        {kLatin1, "\xc3\x97", L"\u00c3" + helyettesek("\x97")},
    };
    for (const Eset& e : esetek) {
        if (std::string(e.helyi) == kLatin1 && !vanLatin1()) {
            continue;
        }
        SCOPED_TRACE(std::string(e.helyi) + " " + ::testing::PrintToString(e.bajtok));
        const Helyi helyi(e.helyi);
        ASSERT_TRUE(helyi.Van()) << e.helyi;
        const Atkodolo a;
        EXPECT_EQ(a.Szelesre(e.bajtok), e.szeles);
        EXPECT_EQ(a.Bajtokra(e.szeles), e.bajtok);
    }
    const Helyi helyi("C.UTF-8");
    ASSERT_TRUE(helyi.Van()) << "C.UTF-8";
    const Atkodolo a;
    const unsigned char minusz[] = {0xe2, 0x88, 0x92};
    for (std::size_t n = 1; n < 3; ++n) {
        EXPECT_EQ(a.Olvas(minusz, n, false).hossz, 0u);
        EXPECT_EQ(a.Olvas(minusz, n, true).kod, 0xdce2);
    }
    EXPECT_EQ(a.Olvas(minusz, 3, false).kod, 0x2212);
    EXPECT_EQ(a.Olvas(minusz, 3, false).hossz, 3u);
}

}  // namespace
