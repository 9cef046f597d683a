#include "OpcioSegito.h"
#include "Opciok.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// -e, --explain among the other options: it implies -n, and with -s it is a
// usage error, decided once every option is read.

namespace {

using teszt::nyom;
using teszt::olvasva;

TEST(OpciokMagyarazat, ImpliesNormalAndCombines)
{
    const struct {
        std::vector<const char*> argumentumok;
        bool magyarazat;
        bool normal;
        bool korlatlan;
        bool tizedes;
        bool vegyes;
        int elso;
    } esetek[] = {
        {{"-e", "1"}, true, true, false, false, false, 2},
        {{"--explain", "1"}, true, true, false, false, false, 2},
        {{"-eu"}, true, true, true, false, false, 2},
        {{"-ed", "-m"}, true, true, false, true, true, 3},
        {{"-em", "--digits", "5", "x"}, true, true, false, true, true, 4},
        {{"-n", "1", "-e"}, false, true, false, false, false, 2},
        {{"--", "-e"}, false, false, false, false, false, 2},
        {{"-e5"}, true, true, false, false, false, 0},  // unknown: the '5'
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(nyom(e.argumentumok));
        const Opciok o = olvasva(e.argumentumok);
        EXPECT_EQ(o.teendo, e.elso == 0 ? Opciok::Ismeretlen : Opciok::Futtat);
        EXPECT_EQ(o.magyarazat, e.magyarazat);
        if (o.teendo == Opciok::Futtat) {
            EXPECT_EQ(o.normal, e.normal);
            EXPECT_EQ(o.korlatlan, e.korlatlan);
            EXPECT_EQ(o.tizedes, e.tizedes);
            EXPECT_EQ(o.vegyes, e.vegyes);
            EXPECT_FALSE(o.lepesek);
            EXPECT_EQ(o.elso, e.elso);
        }
    }
}

// With -s, whatever the order, unless an option that acts when reached
// comes first: an unknown one, a --digits without its value, the help or
// the version.
TEST(OpciokMagyarazat, NotWithSteps)
{
    const struct {
        std::vector<const char*> argumentumok;
        Opciok::Teendo teendo;
    } esetek[] = {
        {{"-es", "1"}, Opciok::Osszeferhetetlen},
        {{"-se"}, Opciok::Osszeferhetetlen},
        {{"--explain", "-u", "--steps"}, Opciok::Osszeferhetetlen},
        {{"-s", "-e", "--"}, Opciok::Osszeferhetetlen},
        {{"-es", "-x", "1"}, Opciok::Ismeretlen},
        {{"-esx"}, Opciok::Ismeretlen},
        {{"-es", "--help"}, Opciok::Sugo},
        {{"-es", "--version"}, Opciok::Verzio},
        {{"-es", "--digits"}, Opciok::HibasErtek},
        {{"-e", "--", "-s"}, Opciok::Futtat},
        {{"-e", "1", "-s"}, Opciok::Futtat},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(nyom(e.argumentumok));
        const Opciok o = olvasva(e.argumentumok);
        EXPECT_EQ(o.teendo, e.teendo);
        if (e.teendo == Opciok::Osszeferhetetlen) {
            EXPECT_EQ(o.hiba, std::string_view("--explain and --steps cannot be combined"));
        }
    }
}

}  // namespace
