#ifndef RAC_TESTS_IDEIGLENES_FAJL_H
#define RAC_TESTS_IDEIGLENES_FAJL_H

// The temporary files of the tests that run the calculator's code in this
// process: what one holds, and a stretch of a test in which none can be
// made.
//
// Representation note: a FajlNelkul holds the descriptor limit it found,
// whether it lowered it (and so must put it back), and whether a temporary
// file was made even so; the limit is lowered to the lowest free descriptor,
// so that no file can be opened while it lives.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>

#if __has_include(<sys/resource.h>)
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#define RAC_TESZT_RLIMIT 1
#endif

namespace teszt {

// All that was written to `f`, from its start; `f` stays open, at its start.
inline std::string tartalom(std::FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char puffer[4096];
    for (std::size_t db; (db = std::fread(puffer, 1, sizeof puffer, f)) > 0;) {
        s.append(puffer, db);
    }
    std::rewind(f);
    return s;
}

#if defined(RAC_TESZT_RLIMIT)
// While it lives no descriptor is free (RLIMIT_NOFILE is the lowest free
// one), so no temporary file can be made; at its end the limit is as it
// was. Where the limit cannot be read or set, the test fails; where a
// temporary file is made even so, the test skips:
//
//     const teszt::FajlNelkul fajlNelkul;
//     if (!fajlNelkul.Hatasos()) {
//         GTEST_SKIP() << fajlNelkul.Miert();
//     }
class FajlNelkul {
public:
    FajlNelkul()
    {
        if (::getrlimit(RLIMIT_NOFILE, &eredeti) != 0) {
            ADD_FAILURE() << "getrlimit(RLIMIT_NOFILE) failed";
            return;
        }
        const int szabad = ::open("/dev/null", O_RDONLY);  // the lowest free descriptor
        if (szabad < 0) {
            ADD_FAILURE() << "no descriptor to find the lowest free one with";
            return;
        }
        ::close(szabad);
        rlimit szuk = eredeti;
        szuk.rlim_cur = static_cast<rlim_t>(szabad);
        if (::setrlimit(RLIMIT_NOFILE, &szuk) != 0) {
            ADD_FAILURE() << "setrlimit(RLIMIT_NOFILE) failed";
            return;
        }
        szukitve = true;
        if (std::FILE* f = std::tmpfile()) {
            std::fclose(f);
            fajlLesz = true;
        }
    }

    ~FajlNelkul()
    {
        if (szukitve) {
            ::setrlimit(RLIMIT_NOFILE, &eredeti);
        }
    }

    FajlNelkul(const FajlNelkul&) = delete;
    FajlNelkul& operator=(const FajlNelkul&) = delete;

    // Whether no temporary file can be made now.
    bool Hatasos() const { return szukitve && !fajlLesz; }

    // Why it has no effect, for the skip.
    const char* Miert() const
    {
        return szukitve ? "a temporary file is made even so" : "the descriptor limit could not be lowered";
    }

private:
    rlimit eredeti{};
    bool szukitve = false;
    bool fajlLesz = false;
};
#endif

}  // namespace teszt

#endif
