#ifndef RACSZAMOLO_FELIRAT_H
#define RACSZAMOLO_FELIRAT_H

#include <cstddef>
#include <string_view>
#include <type_traits>

// Felirat<N>: a text of at most N bytes, made at compile time from string
// literals and unsigned figures, so that a message or a help text names a
// limit by its constant and is still a constant itself: `felirat("has more
// than ", NagyRac::kJegyHatar, " digits")`.
//
// Representation note:
//   `t` holds the text's `n` bytes, N at least; no terminating zero. felirat
//   sizes N from its pieces (a literal's bytes, 20 for a figure, the most an
//   unsigned 64-bit one takes), so a text always fits.
template <std::size_t N>
class Felirat {
public:
    constexpr Felirat() noexcept : t{}, n(0) {}

    constexpr void Hozzaad(std::string_view s) noexcept
    {
        for (const char c : s) {
            t[n++] = c;
        }
    }

    // The figure in plain decimal.
    constexpr void Hozzaad(unsigned long long k) noexcept
    {
        char jegyek[20] = {};
        std::size_t db = 0;
        do {
            jegyek[db++] = static_cast<char>('0' + k % 10);
            k /= 10;
        } while (k != 0);
        while (db != 0) {
            t[n++] = jegyek[--db];
        }
    }

    constexpr std::string_view Szoveg() const noexcept { return std::string_view(t, n); }

private:
    char t[N];
    std::size_t n;
};

namespace felirat_belso {

// The bytes a piece may take: a literal's without its zero, 20 for a figure.
template <class T>
constexpr std::size_t hely() noexcept
{
    if constexpr (std::is_array_v<T>) {
        return std::extent_v<T> - 1;
    } else {
        static_assert(std::is_integral_v<T> && std::is_unsigned_v<T>, "a figure is an unsigned integer");
        return 20;
    }
}

template <class T>
constexpr std::string_view resz(const T& r) noexcept
{
    return std::string_view(r, std::extent_v<T> - 1);
}

}  // namespace felirat_belso

// The pieces, string literals and unsigned figures, one after the other.
template <class... T>
constexpr Felirat<(felirat_belso::hely<T>() + ... + 0)> felirat(const T&... reszek) noexcept
{
    Felirat<(felirat_belso::hely<T>() + ... + 0)> f;
    const auto hozzaad = [&f](const auto& r) {
        using R = std::remove_cv_t<std::remove_reference_t<decltype(r)>>;
        if constexpr (std::is_array_v<R>) {
            f.Hozzaad(felirat_belso::resz(r));
        } else {
            f.Hozzaad(static_cast<unsigned long long>(r));
        }
    };
    (hozzaad(reszek), ...);
    return f;
}

#endif
