/*
 * Holds the help and version texts as constants and hands out views of them. The help is put
 * together by felirat from literal pieces and from limits defined elsewhere, so a changed limit
 * shows up in the text without an edit here. The version line is a plain literal completed by a
 * macro. Neither function builds or copies text when called.
 */
#include "Hasznalat.h"

#include "Felirat.h"
#include "NagyRac.h"
#include "Opciok.h"
#include "Tizedes.h"

namespace {

// The numbers stand between string pieces, so the line breaks around them are fixed by hand and do
// not adjust to a longer number. The worked examples are plain text that nothing here checks
// against the evaluator: a change to precedence, literals or output forms has to be carried over
// by hand. For instance, 0.1(6) is 15/90 because 16 - 1 = 15 stands over 90, left unreduced.
constexpr auto kHasznalat = felirat(
    "Usage: racszamolo [OPTION...] [--] [EXPRESSION...]\n"
    "Evaluates exact fractions and prints each result as (numerator/denominator).\n"
    "The arguments, joined by spaces, form one expression; with none, each line\n"
    "of standard input is one expression.\n"
    "\n"
    "Expressions: integers and decimals (0.25 is 25/100, .5 is 5/10), + - * /\n"
    "(left to right, * and / first), ^ (right to left, before * and /), unary -\n"
    "and +, parentheses.\n"
    "Also repeating decimals (0.1(6) is 15/90), mixed numbers (2 3/4 is 11/4, 1½\n"
    "is 3/2) and the fraction characters ½ ⅓ ⅔ ¼ ¾ ⅕ ⅖ ⅗ ⅘ ⅙ ⅚ ⅐ ⅛ ⅜ ⅝ ⅞ ⅑ ⅒ ↉.\n"
    "Unary signs bind tighter than ^: -2^2 is (-2)^2 = 4, and -(2^2) is -4.\n"
    "Functions: abs num den norm floor ceil trunc round of one argument, and\n"
    "approx(x, m), the nearest value with a denominator of at most m:\n"
    "approx(3.14159, 1000) is 355/113. mod(a, b), gcd(a, b), lcm(a, b), and\n"
    "min(a, ...) and max(a, ...) of one or more arguments.\n"
    "'x = 1/3' assigns a name, 'ans' is the last result, and a line holding only\n"
    "quit or exit ends the input. '#' starts a comment. ';' separates statements:\n"
    "each before a ';' is evaluated but prints nothing.\n"
    "Example: racszamolo '1/3 + 3/6' prints (5/6).\n"
    "\n"
    "Options come before the expression; short ones combine, as in -nud.\n"
    "  -s, --steps    show every operation, its raw result and its lnko\n"
    "  -e, --explain  show every operation worked by hand, in lowest terms with a\n"
    "                 common denominator: 3/4 + 5/6 = 9/12 + 10/12 = 19/12; a\n"
    "                 decimal and a fraction written as two integers are shown as\n"
    "                 typed: 0.25 = 25/100 = 1/4 (implies -n; not with -s)\n"
    "  -n, --normal   print each result in lowest terms with a positive denominator,\n"
    "                 without parentheses, an integer alone: 5/6, -1/2, 1024, 0\n"
    "  -u, --unbounded\n"
    "                 compute without the 32-bit limit, with integers of up to\n"
    "                 ", NagyRac::kJegyHatar, " digits: 65536*65536 is (4294967296/1)\n"
    "  -m, --mixed    print each result as a mixed number in lowest terms, without\n"
    "                 parentheses: 1 1/2, -2 3/4, 3, 1/2 (implies -n)\n"
    "  -d, --decimal  add the decimal value to each result: (5/6) = 0.8(3)\n"
    "      --digits N show at most N digits after the point, from 1 to ", static_cast<unsigned>(Opciok::kJegyekHatar), "\n"
    "                 (", static_cast<unsigned>(kJegyek), " unless given); implies -d\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "  --             end of options: what follows is the expression\n"
    "\n"
    "Exit status: 0 if every expression was evaluated, 1 if one failed or the\n"
    "output could not be written, 2 for a usage error.\n");

// RACSZAMOLO_VERSION must expand to a string literal, since the three pieces are joined as
// adjacent literals.
constexpr std::string_view kVerzio = "racszamolo " RACSZAMOLO_VERSION "\n";

}  // namespace

// kHasznalat has static storage, so the view does not dangle after the call.
std::string_view hasznalat() noexcept { return kHasznalat.Szoveg(); }

std::string_view verzio() noexcept { return kVerzio; }
