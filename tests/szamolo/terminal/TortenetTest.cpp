#include "Tortenet.h"

#include "Futtato.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The history file: what is read from it, what is appended, how it is
// trimmed, with which mode, and what it does with paths that are no file.

namespace {

// A folder of the running test's own, made afresh.
std::string sajatMappa()
{
    const std::string m = ::testing::TempDir() + "tortenet_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                          std::to_string(::getpid());
    std::system(("rm -rf '" + m + "'").c_str());
    EXPECT_EQ(::mkdir(m.c_str(), 0700), 0) << m;
    return m;
}

void torol(const std::string& mappa)
{
    ::chmod(mappa.c_str(), 0700);
    std::system(("rm -rf '" + mappa + "'").c_str());
}

unsigned modja(const std::string& fajl)
{
    struct stat adat {};
    EXPECT_EQ(::stat(fajl.c_str(), &adat), 0) << fajl;
    return adat.st_mode & 0777u;
}

// The names in a folder, but . and ..
std::vector<std::string> nevek(const std::string& mappa)
{
    std::vector<std::string> v;
    if (DIR* d = ::opendir(mappa.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
                v.emplace_back(e->d_name);
            }
        }
        ::closedir(d);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// "0\n1\n...": the lines elso .. elso + db - 1.
std::string szamsorok(std::size_t elso, std::size_t db)
{
    std::string s;
    for (std::size_t i = elso; i < elso + db; ++i) {
        s += std::to_string(i) + "\n";
    }
    return s;
}

void ir(const std::string& fajl, const std::string& szoveg, mode_t mod = 0600)
{
    std::ofstream(fajl, std::ios::binary) << szoveg;
    ASSERT_EQ(::chmod(fajl.c_str(), mod), 0);
}

TEST(Tortenet, BlankLines)
{
    for (const char* s : {"", " ", "\t\r\v\f "}) {
        EXPECT_TRUE(uresSor(s)) << s;
    }
    for (const char* s : {"1", "  #", "\n", " x "}) {
        EXPECT_FALSE(uresSor(s)) << s;
    }
}

TEST(Tortenet, MissingFileIsEmptyAndNoError)
{
    const std::string m = sajatMappa();
    Tortenet t(m + "/nincs");
    EXPECT_TRUE(t.Olvas().empty());
    EXPECT_TRUE(t.Figyelmeztetesek().empty());
    Tortenet semmi("");
    semmi.Hozzafuz("1");
    EXPECT_TRUE(semmi.Olvas().empty());
    torol(m);
}

TEST(Tortenet, ReadsTheLastLinesThatAreNotBlank)
{
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    {
        std::ofstream f(fajl, std::ios::binary);
        f << "\n  \nelso\r\n";
        for (std::size_t i = 0; i < kTortenetHossz + 4; ++i) {
            f << i << "\n\t\n";
        }
        f << "utolso, with no line end";
    }
    const std::vector<std::string> sorok = Tortenet(fajl).Olvas();
    ASSERT_EQ(sorok.size(), kTortenetHossz);
    EXPECT_EQ(sorok.front(), "5");
    EXPECT_EQ(sorok[kTortenetHossz - 2], std::to_string(kTortenetHossz + 3));
    EXPECT_EQ(sorok.back(), "utolso, with no line end");
    torol(m);
}

// Each line is in the file the moment it is entered; a new file is its
// owner's alone even when the umask would allow more, and stays so.
TEST(Tortenet, AppendsEachLineAtOnceWithMode0600)
{
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    const mode_t regiMaszk = ::umask(0);
    Tortenet t(fajl);
    t.Hozzafuz("1/3 + 3/6");
    ::umask(regiMaszk);
    EXPECT_EQ(fajlSzoveg(fajl), "1/3 + 3/6\n");
    EXPECT_EQ(modja(fajl), 0600u);
    t.Hozzafuz(" \t");
    t.Hozzafuz("# x");
    EXPECT_EQ(fajlSzoveg(fajl), "1/3 + 3/6\n# x\n");
    EXPECT_TRUE(t.Figyelmeztetesek().empty());
    torol(m);
}

// Two sessions on one file keep each other's lines, in the order entered,
// and a last line without its end stays a line of its own.
TEST(Tortenet, TwoSessionsKeepBothInOrder)
{
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    ASSERT_NO_FATAL_FAILURE(ir(fajl, "regi"));
    Tortenet a(fajl);
    Tortenet b(fajl);
    a.Hozzafuz("a1");
    b.Hozzafuz("b1");
    a.Hozzafuz("a2");
    b.Hozzafuz("b2");
    EXPECT_EQ(fajlSzoveg(fajl), "regi\na1\nb1\na2\nb2\n");
    torol(m);
}

// The first line kept when kTortenetVagas + 1 lines, 0 to kTortenetVagas,
// are trimmed.
constexpr std::size_t kVagasUtan = kTortenetVagas + 1 - kTortenetHossz;

// Past kTortenetVagas lines, a new file with the last kTortenetHossz is
// renamed into place: the old mode stays, and nothing is left beside it. A
// new file is 0600 at every step.
TEST(Tortenet, TrimsByANewFileKeepingTheMode)
{
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    ASSERT_NO_FATAL_FAILURE(ir(fajl, szamsorok(0, kTortenetVagas - 1), 0640));
    struct stat elotte {};
    ASSERT_EQ(::stat(fajl.c_str(), &elotte), 0);
    Tortenet t(fajl);
    t.Hozzafuz(std::to_string(kTortenetVagas - 1));
    EXPECT_EQ(fajlSzoveg(fajl), szamsorok(0, kTortenetVagas));
    t.Hozzafuz(std::to_string(kTortenetVagas));
    EXPECT_EQ(fajlSzoveg(fajl), szamsorok(kVagasUtan, kTortenetHossz));
    EXPECT_EQ(modja(fajl), 0640u);
    struct stat utana {};
    ASSERT_EQ(::stat(fajl.c_str(), &utana), 0);
    EXPECT_NE(utana.st_ino, elotte.st_ino);  // a new file, not one cut short
    EXPECT_EQ(nevek(m), std::vector<std::string>{"h"});
    EXPECT_TRUE(t.Figyelmeztetesek().empty());

    const std::string uj = m + "/uj";
    const mode_t regiMaszk = ::umask(0);
    Tortenet u(uj);
    for (std::size_t i = 0; i < kTortenetVagas + 3; ++i) {
        u.Hozzafuz(std::to_string(i));
        if (i % 100 == 0 || i >= kTortenetVagas) {
            ASSERT_EQ(modja(uj), 0600u) << i;
        }
    }
    ::umask(regiMaszk);
    EXPECT_EQ(fajlSzoveg(uj), szamsorok(kVagasUtan, kTortenetHossz + 2));
    torol(m);
}

// Where the file once had its fixed temporary name, a stale file (mode
// 0644) or a symlink to another file changes nothing.
TEST(Tortenet, StaleTemporaryFileAndSymlinkChangeNothing)
{
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    const std::string masik = m + "/masik";
    ASSERT_NO_FATAL_FAILURE(ir(masik, "not the history\n", 0644));
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link);
        const std::string regi = fajl + ".uj";
        std::remove(regi.c_str());
        if (link) {
            ASSERT_EQ(::symlink(masik.c_str(), regi.c_str()), 0);
        } else {
            ASSERT_NO_FATAL_FAILURE(ir(regi, "stale\n", 0644));
        }
        std::remove(fajl.c_str());
        Tortenet t(fajl);
        for (std::size_t i = 0; i < kTortenetVagas + 1; ++i) {
            t.Hozzafuz(std::to_string(i));
        }
        EXPECT_EQ(fajlSzoveg(fajl), szamsorok(kVagasUtan, kTortenetHossz));
        EXPECT_EQ(modja(fajl), 0600u);
        EXPECT_EQ(fajlSzoveg(masik), "not the history\n");
        EXPECT_EQ(modja(masik), 0644u);
        if (!link) {
            EXPECT_EQ(fajlSzoveg(regi), "stale\n");
        }
        struct stat adat {};
        ASSERT_EQ(::lstat(regi.c_str(), &adat), 0);
        EXPECT_EQ(S_ISLNK(adat.st_mode), link);
    }
    torol(m);
}

// A history file that is a symlink is written through to its target, which
// is also what is trimmed; the link stays.
TEST(Tortenet, SymlinkIsWrittenThroughToItsTarget)
{
    const std::string m = sajatMappa();
    ASSERT_EQ(::mkdir((m + "/cel").c_str(), 0700), 0);
    const std::string cel = m + "/cel/h";
    const std::string link = m + "/link";
    ASSERT_NO_FATAL_FAILURE(ir(cel, szamsorok(0, kTortenetVagas - 1), 0640));
    ASSERT_EQ(::symlink("cel/h", link.c_str()), 0);
    Tortenet t(link);
    EXPECT_EQ(t.Olvas().size(), kTortenetHossz);
    t.Hozzafuz(std::to_string(kTortenetVagas - 1));
    t.Hozzafuz(std::to_string(kTortenetVagas));
    EXPECT_EQ(fajlSzoveg(cel), szamsorok(kVagasUtan, kTortenetHossz));
    EXPECT_EQ(modja(cel), 0640u);
    struct stat adat {};
    ASSERT_EQ(::lstat(link.c_str(), &adat), 0);
    EXPECT_TRUE(S_ISLNK(adat.st_mode));
    EXPECT_EQ(nevek(m + "/cel"), std::vector<std::string>{"h"});
    EXPECT_TRUE(t.Figyelmeztetesek().empty());
    torol(m);
}

// A folder, a FIFO (which must not hang: nothing writes to it) and a device
// are neither read nor written, and said so once.
TEST(Tortenet, PathThatIsNoRegularFileIsLeftAlone)
{
    const std::string m = sajatMappa();
    const std::string fifo = m + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((m + "/mappa").c_str(), 0700), 0);
    for (const std::string& ut : {m + "/mappa", fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(ut);
        Tortenet t(ut);
        EXPECT_TRUE(t.Olvas().empty());
        t.Hozzafuz("1");
        t.Hozzafuz("2");
        EXPECT_EQ(t.Figyelmeztetesek(), std::vector<std::string>{"history file '" + ut + "': not a regular file"});
        t.Hozzafuz("3");
        EXPECT_TRUE(t.Figyelmeztetesek().empty());
    }
    EXPECT_EQ(nevek(m + "/mappa"), std::vector<std::string>{});
    torol(m);
}

// Failures name the file, each reason once.
TEST(Tortenet, FailureNamesTheFileOnce)
{
    const std::string m = sajatMappa();
    const std::string ut = m + "/nincs/h";
    Tortenet t(ut);
    t.Hozzafuz("1");
    t.Hozzafuz("2");
    EXPECT_EQ(t.Figyelmeztetesek(),
              std::vector<std::string>{"history file '" + ut + "': " + std::strerror(ENOENT)});
    Tortenet tele("/dev/full");
    tele.Hozzafuz("1");
    EXPECT_EQ(tele.Figyelmeztetesek(), std::vector<std::string>{"history file '/dev/full': not a regular file"});
    torol(m);
}

// An append past a file size limit fails whole: the file keeps its size and
// its last line, the program lives on (SIGXFSZ is not its end), and the
// warning names the file. In a child process, which alone has the limit.
TEST(Tortenet, FailedAppendLeavesTheFileWhole)
{
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    const std::string eredeti = szamsorok(0, 900);
    ASSERT_NO_FATAL_FAILURE(ir(fajl, eredeti));
    EXPECT_EXIT(
        {
            struct rlimit hatar {};
            ::getrlimit(RLIMIT_FSIZE, &hatar);
            hatar.rlim_cur = eredeti.size() + 8;
            ::setrlimit(RLIMIT_FSIZE, &hatar);
            Tortenet t(fajl);
            t.Hozzafuz("a much longer line than the limit allows");
            const std::vector<std::string> f = t.Figyelmeztetesek();
            const bool jo = f == std::vector<std::string>{"history file '" + fajl + "': " + std::strerror(EFBIG)};
            t.Hozzafuz("short");  // this one fits
            std::exit(jo ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(fajlSzoveg(fajl), eredeti + "short\n");
    torol(m);
}

// A folder that cannot be written, with a file that can: lines are still
// appended, and the trimming waits. As root, the child takes another user's
// rights, so that the folder's mode counts.
TEST(Tortenet, UnwritableFolderStillAppends)
{
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    ASSERT_NO_FATAL_FAILURE(ir(fajl, szamsorok(0, kTortenetVagas)));
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(m.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(fajl.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(m.c_str(), 0500), 0);
    EXPECT_EXIT(
        {
            if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                std::exit(2);
            }
            Tortenet t(fajl);
            t.Hozzafuz("x");
            std::exit(t.Figyelmeztetesek().empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(fajlSzoveg(fajl), szamsorok(0, kTortenetVagas) + "x\n");
    ASSERT_EQ(::chmod(m.c_str(), 0700), 0);
    Tortenet(fajl).Hozzafuz("y");  // now it can: trimmed whole
    EXPECT_EQ(fajlSzoveg(fajl), szamsorok(kVagasUtan + 1, kTortenetHossz - 2) + "x\ny\n");
    torol(m);
}

// Two processes appending at once, past the limit: every line of each is
// kept or trimmed as the oldest, none is lost in between, and the file ends
// with kTortenetHossz to kTortenetVagas lines, the last of which are read.
TEST(Tortenet, TwoProcessesAtOnceLoseNothing)
{
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    constexpr int kDb = 700;
    pid_t gyerekek[2];
    for (int k = 0; k < 2; ++k) {
        gyerekek[k] = ::fork();
        ASSERT_GE(gyerekek[k], 0);
        if (gyerekek[k] == 0) {
            Tortenet t(fajl);
            for (int i = 0; i < kDb; ++i) {
                t.Hozzafuz(std::string(1, static_cast<char>('a' + k)) + std::to_string(i));
            }
            ::_exit(t.Figyelmeztetesek().empty() ? 0 : 1);
        }
    }
    for (const pid_t g : gyerekek) {
        int allapot = 0;
        ASSERT_EQ(::waitpid(g, &allapot, 0), g);
        EXPECT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0);
    }
    std::vector<std::string> sorok;
    {
        std::istringstream f(fajlSzoveg(fajl));
        for (std::string s; std::getline(f, s);) {
            sorok.push_back(s);
        }
    }
    ASSERT_GE(sorok.size(), kTortenetHossz);
    ASSERT_LE(sorok.size(), kTortenetVagas);
    EXPECT_EQ(Tortenet(fajl).Olvas(), std::vector<std::string>(sorok.end() - kTortenetHossz, sorok.end()));
    // Each writer's lines that are kept run without a gap to its last one.
    for (const char iro : {'a', 'b'}) {
        int kovetkezo = -1;
        for (const std::string& s : sorok) {
            if (s[0] != iro) {
                continue;
            }
            const int i = std::atoi(s.c_str() + 1);
            if (kovetkezo >= 0) {
                EXPECT_EQ(i, kovetkezo) << iro;
            }
            kovetkezo = i + 1;
        }
        EXPECT_EQ(kovetkezo, kDb) << iro;
    }
    torol(m);
}

// Past kTortenetVagas lines the file is trimmed back to kTortenetHossz: of
// 3000 lines entered, at most one in a hundred rewrites it, and it ends with
// the last lines entered, in order.
TEST(Tortenet, TrimsOnceInAHundredLines)
{
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    constexpr std::size_t kDb = 3000;
    Tortenet t(fajl);
    int tartott = -1;  // open on the file last seen, so that a new one cannot have its inode
    std::size_t atirasok = 0;
    std::size_t legtobb = 0;
    for (std::size_t i = 0; i < kDb; ++i) {
        t.Hozzafuz(std::to_string(i));
        struct stat most {};
        struct stat regi {};
        ASSERT_EQ(::stat(fajl.c_str(), &most), 0);
        if (tartott < 0 || ::fstat(tartott, &regi) != 0 || regi.st_ino != most.st_ino) {
            if (tartott >= 0) {
                ++atirasok;
                ::close(tartott);
            }
            tartott = ::open(fajl.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(tartott, 0);
        }
        const std::string s = fajlSzoveg(fajl);
        legtobb = std::max(legtobb, static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')));
    }
    ::close(tartott);
    EXPECT_GE(atirasok, 1u);
    EXPECT_LE(atirasok, kDb / 100);
    EXPECT_LE(legtobb, kTortenetVagas);
    const std::string s = fajlSzoveg(fajl);
    const auto n = static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
    EXPECT_GE(n, kTortenetHossz);
    EXPECT_EQ(s, szamsorok(kDb - n, n));
    const std::vector<std::string> sorok = t.Olvas();
    ASSERT_EQ(sorok.size(), kTortenetHossz);
    for (std::size_t i = 0; i < kTortenetHossz; ++i) {
        ASSERT_EQ(sorok[i], std::to_string(kDb - kTortenetHossz + i)) << i;
    }
    EXPECT_EQ(nevek(m), std::vector<std::string>{"h"});
    torol(m);
}

// The bytes this process has read through read(2) and its kind so far.
long long olvasottBajtok()
{
    std::ifstream f("/proc/self/io");
    for (std::string nev; f >> nev;) {
        long long db = 0;
        f >> db;
        if (nev == "rchar:") {
            return db;
        }
    }
    return -1;
}

// Entering a line reads only what other sessions have appended since this
// one last had the file, never the whole of it, also with two sessions at
// once; what each appends is kept, in order.
TEST(Tortenet, EnteringALineReadsOnlyWhatOthersAppended)
{
    if (olvasottBajtok() < 0) {
        GTEST_SKIP() << "no /proc/self/io";
    }
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    std::string eredeti;
    for (std::size_t i = 0; i < kTortenetHossz; ++i) {
        eredeti += std::to_string(i) + std::string(1000, '+') + "0\n";
    }
    ASSERT_NO_FATAL_FAILURE(ir(fajl, eredeti));
    Tortenet a(fajl);
    Tortenet b(fajl);
    EXPECT_EQ(a.Olvas().size(), kTortenetHossz);  // read at the start
    EXPECT_EQ(b.Olvas().size(), kTortenetHossz);
    std::string vart = eredeti;
    const long long elotte = olvasottBajtok();
    for (std::size_t i = 0; i < (kTortenetVagas - kTortenetHossz) / 2; ++i) {
        a.Hozzafuz("a" + std::to_string(i));
        b.Hozzafuz("b" + std::to_string(i));
        vart += "a" + std::to_string(i) + "\nb" + std::to_string(i) + "\n";
    }
    const long long olvasva = olvasottBajtok() - elotte;
    EXPECT_LT(olvasva, static_cast<long long>(eredeti.size()));
    EXPECT_EQ(fajlSzoveg(fajl), vart);
    EXPECT_TRUE(a.Figyelmeztetesek().empty());
    EXPECT_TRUE(b.Figyelmeztetesek().empty());
    torol(m);
}

// A line of more than kTortenetSor bytes is neither appended nor read from
// a file, and the first one is noted once a session, also with no file;
// one of kTortenetSor bytes is kept.
TEST(Tortenet, LinesOver64KiBAreNotKept)
{
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    const std::string leghosszabb(kTortenetSor, '7');
    const std::string tulHosszu = std::string(kTortenetSor, '1') + "1";
    const std::vector<std::string> megjegyzes{"lines over 64 KiB are not kept in the history"};
    Tortenet t(fajl);
    t.Hozzafuz(leghosszabb);
    EXPECT_TRUE(t.Figyelmeztetesek().empty());
    t.Hozzafuz(tulHosszu);
    t.Hozzafuz(std::string(10 << 20, '2'));
    t.Hozzafuz("3");
    EXPECT_EQ(t.Figyelmeztetesek(), megjegyzes);
    t.Hozzafuz(tulHosszu);
    EXPECT_TRUE(t.Figyelmeztetesek().empty());
    EXPECT_EQ(fajlSzoveg(fajl), leghosszabb + "\n3\n");

    ASSERT_NO_FATAL_FAILURE(ir(fajl, "1\n" + tulHosszu + "\n2\n" + std::string(3 << 20, '9') + "\n" + leghosszabb +
                                         "\n" + tulHosszu));
    EXPECT_EQ(Tortenet(fajl).Olvas(), (std::vector<std::string>{"1", "2", leghosszabb}));

    Tortenet semmi("");
    semmi.Hozzafuz(tulHosszu);
    EXPECT_EQ(semmi.Figyelmeztetesek(), megjegyzes);
    torol(m);
}

// Whether the history keeps a line: neither a blank one nor one too long.
TEST(Tortenet, TellsWhetherTheLineIsKept)
{
    Tortenet t("");
    EXPECT_TRUE(t.Hozzafuz("1"));
    EXPECT_TRUE(t.Hozzafuz(std::string(kTortenetSor, '1')));
    EXPECT_FALSE(t.Hozzafuz(" \t"));
    EXPECT_FALSE(t.Hozzafuz(std::string(kTortenetSor + 1, '1')));
}

// A trim ended by kill -9 leaves its new file; the next trim removes it, as
// no process holds its lock, and leaves the one a live writer holds, other
// names and a link.
TEST(Tortenet, TrimRemovesTheFileOfAKilledTrim)
{
    const std::string m = sajatMappa();
    const std::string fajl = m + "/h";
    ASSERT_NO_FATAL_FAILURE(ir(fajl, szamsorok(0, kTortenetVagas)));
    const std::string arva = m + "/.h.0123456789abcdef";
    const pid_t gyerek = ::fork();
    ASSERT_GE(gyerek, 0);
    if (gyerek == 0) {
        const int fd = ::open(arva.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(fd, "0\n1\n", 4) != 4) {
            ::_exit(1);
        }
        ::raise(SIGKILL);
    }
    int allapot = 0;
    ASSERT_EQ(::waitpid(gyerek, &allapot, 0), gyerek);
    ASSERT_TRUE(WIFSIGNALED(allapot) && WTERMSIG(allapot) == SIGKILL);

    const std::vector<std::string> maradok{".g.0123456789abcdef", ".h.0123456789ABCDEF", ".h.0123456789abcde",
                                           ".h.0123456789abcdef0", "h.0123456789abcdef"};
    for (const std::string& n : maradok) {
        ASSERT_NO_FATAL_FAILURE(ir(m + "/" + n, "x\n"));
    }
    ASSERT_NO_FATAL_FAILURE(ir(m + "/masik", "not the history\n"));
    ASSERT_EQ(::symlink("masik", (m + "/.h.1111111111111111").c_str()), 0);
    const std::string elo = m + "/.h.fedcba9876543210";
    ASSERT_NO_FATAL_FAILURE(ir(elo, "x\n"));
    const int eloFd = ::open(elo.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(eloFd, 0);
    ASSERT_EQ(::flock(eloFd, LOCK_EX), 0);

    Tortenet t(fajl);
    t.Hozzafuz("uj");
    ::close(eloFd);
    EXPECT_EQ(fajlSzoveg(fajl), szamsorok(kVagasUtan, kTortenetHossz - 1) + "uj\n");
    std::vector<std::string> vart = maradok;
    vart.insert(vart.end(), {".h.1111111111111111", ".h.fedcba9876543210", "h", "masik"});
    std::sort(vart.begin(), vart.end());
    EXPECT_EQ(nevek(m), vart);
    EXPECT_EQ(fajlSzoveg(m + "/masik"), "not the history\n");
    EXPECT_TRUE(t.Figyelmeztetesek().empty());
    torol(m);
}

}  // namespace
