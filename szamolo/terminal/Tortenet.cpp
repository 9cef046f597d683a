#include "Tortenet.h"

#include "Abece.h"
#include "FajlmeretJel.h"
#include "Utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <iterator>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool uresSor(std::string_view sor) noexcept
{
    return std::all_of(sor.begin(), sor.end(), [](char c) { return terkoz(static_cast<unsigned char>(c)); });
}

namespace {

// A descriptor closed when it goes out of scope (which also drops its lock).
class Leiro {
public:
    explicit Leiro(int f) noexcept : fd(f) {}
    ~Leiro()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Leiro(const Leiro&) = delete;
    Leiro& operator=(const Leiro&) = delete;
    Leiro(Leiro&& m) noexcept : fd(std::exchange(m.fd, -1)) {}
    // The descriptor held so far is closed with `m`.
    Leiro& operator=(Leiro&& m) noexcept
    {
        std::swap(fd, m.fd);
        return *this;
    }

    int Fd() const noexcept { return fd; }

    // The descriptor, no longer closed here.
    int Felad() noexcept { return std::exchange(fd, -1); }

private:
    int fd;
};

int lock(int fd, int mod) noexcept
{
    int r;
    while ((r = ::flock(fd, mod)) != 0 && errno == EINTR) {
    }
    return r == 0 ? 0 : errno;
}

// Writes all of `szoveg` to fd: 0, or the errno of the failure (EFBIG past
// the file size limit, also where the write came up short).
int irMind(int fd, std::string_view szoveg) noexcept
{
    const FajlmeretJel jel;
    const char* p = szoveg.data();
    std::size_t maradt = szoveg.size();
    while (maradt > 0) {
        const ssize_t db = ::write(fd, p, maradt);
        if (db < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (db == 0) {
            return EIO;
        }
        p += db;
        maradt -= static_cast<std::size_t>(db);
    }
    return 0;
}

bool ugyanaz(const struct stat& a, const struct stat& b) noexcept
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What a file holds, read from its start: its size, its '\n's, the number
// of lines (a last one without its '\n' counts) and the last kTortenetHossz
// that are neither blank nor longer than kTortenetSor.
struct Tartalom {
    off_t meret = 0;
    std::size_t ujsorok = 0;
    std::size_t sorok = 0;
    std::deque<std::string> utolsok;
    int hiba = 0;
};

Tartalom beolvas(int fd)
{
    Tartalom t;
    std::string sor;
    bool nyitott = false;  // a line has begun
    bool hosszu = false;   // it is longer than kTortenetSor: not kept, nor held
    const auto lezar = [&] {
        ++t.sorok;
        if (!hosszu && !uresSor(sor)) {
            if (t.utolsok.size() == kTortenetHossz) {
                t.utolsok.pop_front();
            }
            t.utolsok.push_back(std::move(sor));
        }
        sor.clear();
        nyitott = false;
        hosszu = false;
    };
    char puffer[1 << 14];
    off_t hol = 0;
    for (;;) {
        const ssize_t db = ::pread(fd, puffer, sizeof puffer, hol);
        if (db < 0) {
            if (errno == EINTR) {
                continue;
            }
            t.hiba = errno;
            break;
        }
        if (db == 0) {
            break;
        }
        hol += db;
        for (const char* p = puffer; p != puffer + db;) {
            const char* const uj = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(puffer + db - p)));
            const char* const veg = uj != nullptr ? uj : puffer + db;
            if (!hosszu && sor.size() + static_cast<std::size_t>(veg - p) > kTortenetSor) {
                hosszu = true;
                sor.clear();
            }
            if (!hosszu) {
                sor.append(p, veg);
            }
            nyitott = true;
            p = veg;
            if (uj != nullptr) {
                ++t.ujsorok;
                lezar();
                ++p;
            }
        }
    }
    if (nyitott) {
        lezar();
    }
    t.meret = hol;
    return t;
}

// The '\n's of fd from byte `tol` to its end.
struct Szamlalas {
    std::size_t ujsorok = 0;
    int hiba = 0;
};

Szamlalas ujsorokSzama(int fd, off_t tol)
{
    Szamlalas sz;
    char puffer[1 << 14];
    for (off_t hol = tol;;) {
        const ssize_t db = ::pread(fd, puffer, sizeof puffer, hol);
        if (db < 0) {
            if (errno == EINTR) {
                continue;
            }
            sz.hiba = errno;
            break;
        }
        if (db == 0) {
            break;
        }
        hol += db;
        sz.ujsorok += static_cast<std::size_t>(std::count(puffer, puffer + db, '\n'));
    }
    return sz;
}

// The path the file's contents live at: a symlink's target, as far as it
// resolves, so that a new file renamed into place replaces the target and
// leaves the link.
std::string valodiUt(const std::string& fajl)
{
    char ut[PATH_MAX];
    if (::realpath(fajl.c_str(), ut) != nullptr) {
        return ut;
    }
    return fajl;
}

// The folder of `cel` (with its '/', or empty) and its name in it.
std::pair<std::string, std::string> mappaEsNev(const std::string& cel)
{
    const std::size_t perjel = cel.rfind('/');
    if (perjel == std::string::npos) {
        return {std::string(), cel};
    }
    return {cel.substr(0, perjel + 1), cel.substr(perjel + 1)};
}

constexpr std::size_t kJegyek = 16;  // the hex digits of a new file's name

// True for a name ujFajl gives beside a file called `alap`.
bool ujFajlNeve(std::string_view nev, std::string_view alap) noexcept
{
    if (nev.size() != alap.size() + 2 + kJegyek || nev[0] != '.' || nev.substr(1, alap.size()) != alap ||
        nev[alap.size() + 1] != '.') {
        return false;
    }
    const std::string_view jegyek = nev.substr(alap.size() + 2);
    return std::all_of(jegyek.begin(), jegyek.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A new file beside `cel`, with a name of its own: ".<name>.<16 hex digits>",
// created with O_EXCL and O_NOFOLLOW and mode 0600, so that nothing there
// before, a link included, is used, and locked at once, so that it is not
// taken for one left behind (arvakatTorol). The descriptor, or -1 with errno
// set.
int ujFajl(const std::string& cel, std::string& nev)
{
    const auto [mappa, alap] = mappaEsNev(cel);
    static std::mt19937_64 veletlen(std::random_device{}() ^ (static_cast<std::uint64_t>(::getpid()) << 32));
    for (int proba = 0; proba < 100; ++proba) {
        char jegyek[kJegyek + 1];
        const std::uint64_t v = veletlen();
        for (std::size_t i = 0; i < kJegyek; ++i) {
            jegyek[i] = "0123456789abcdef"[(v >> (4 * i)) & 0xf];
        }
        jegyek[kJegyek] = '\0';
        nev = mappa + "." + alap + "." + jegyek;
        Leiro fd(::open(nev.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.Fd() < 0) {
            if (errno != EEXIST) {
                return -1;
            }
            continue;
        }
        // Another session's trim that took the lock first removes the file:
        // then it is no longer the one of this name, and another is made.
        struct stat adat {};
        struct stat most {};
        if (lock(fd.Fd(), LOCK_EX | LOCK_NB) != EWOULDBLOCK && ::fstat(fd.Fd(), &adat) == 0 &&
            ::lstat(nev.c_str(), &most) == 0 && ugyanaz(adat, most)) {
            return fd.Felad();
        }
    }
    errno = EEXIST;
    return -1;
}

// Removes the new files beside `cel` (of ujFajl's names) that their writer
// has left: a trim ended by kill -9 or a crash. Its lock tells: a writer that
// lives holds it. Only regular files of this user are removed, never
// through a link.
void arvakatTorol(const std::string& cel)
{
    const auto [mappa, alap] = mappaEsNev(cel);
    DIR* const d = ::opendir(mappa.empty() ? "." : mappa.c_str());
    if (d == nullptr) {
        return;
    }
    while (const dirent* const e = ::readdir(d)) {
        if (!ujFajlNeve(e->d_name, alap)) {
            continue;
        }
        const std::string ut = mappa + e->d_name;
        const Leiro fd(::open(ut.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat adat {};
        struct stat most {};
        if (fd.Fd() >= 0 && ::fstat(fd.Fd(), &adat) == 0 && S_ISREG(adat.st_mode) && adat.st_uid == ::geteuid() &&
            lock(fd.Fd(), LOCK_EX | LOCK_NB) == 0 && ::lstat(ut.c_str(), &most) == 0 && ugyanaz(adat, most)) {
            ::unlink(ut.c_str());
        }
    }
    ::closedir(d);
}

}  // namespace

Tortenet::Tortenet(std::string f) : fajl(std::move(f)) {}

Tortenet::~Tortenet()
{
    if (ismert.fd >= 0) {
        ::close(ismert.fd);
    }
}

std::vector<std::string> Tortenet::Olvas()
{
    if (fajl.empty() || tiltott) {
        return {};
    }
    // Without blocking, so that a FIFO is seen for what it is, not waited on.
    Leiro fd(::open(fajl.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat adat {};
    if (fd.Fd() < 0 || ::fstat(fd.Fd(), &adat) != 0) {
        return {};
    }
    if (!S_ISREG(adat.st_mode)) {
        NemFajl();
        return {};
    }
    const bool zarva = lock(fd.Fd(), LOCK_SH) == 0;
    Tartalom t = beolvas(fd.Fd());
    if (zarva && t.hiba == 0) {
        Rogzit(fd.Felad(), t.meret, t.ujsorok);  // counted once here, not again on each line
    }
    return {std::make_move_iterator(t.utolsok.begin()), std::make_move_iterator(t.utolsok.end())};
}

bool Tortenet::Hozzafuz(std::string_view sor)
{
    if (uresSor(sor)) {
        return false;
    }
    if (sor.size() > kTortenetSor) {
        if (!hosszuJelezve) {
            hosszuJelezve = true;
            static_assert(kTortenetSor % 1024 == 0, "the message names it in KiB");
            figyelmeztetesek.push_back("lines over " + std::to_string(kTortenetSor / 1024) +
                                       " KiB are not kept in the history");
        }
        return false;
    }
    if (fajl.empty() || tiltott) {
        return true;
    }
    struct stat adat {};
    Leiro fd(Zarva(adat));
    if (fd.Fd() < 0) {
        return true;
    }

    // Its lines: counted on from where this session left the same file, if
    // it has not become shorter (only what others have appended since is
    // read), otherwise from its start.
    struct stat regi {};
    const bool ugyanott = ismert.fd >= 0 && ::fstat(ismert.fd, &regi) == 0 && ugyanaz(regi, adat) &&
                          adat.st_size >= ismert.meret;
    const off_t tol = ugyanott ? ismert.meret : 0;
    std::size_t ujsorok = ugyanott ? ismert.ujsorok : 0;
    if (!ugyanott) {
        vagasiHatar = kTortenetVagas;
    }
    if (adat.st_size > tol) {
        const Szamlalas sz = ujsorokSzama(fd.Fd(), tol);
        if (sz.hiba != 0) {
            Hiba(sz.hiba);
        }
        ujsorok += sz.ujsorok;
    }

    // A file whose last line has no '\n' gets one first, so that lines stay apart.
    std::string szoveg;
    char utolso = '\n';
    if (adat.st_size > 0 && ::pread(fd.Fd(), &utolso, 1, adat.st_size - 1) == 1 && utolso != '\n') {
        szoveg += '\n';
    }
    szoveg += sor;
    szoveg += '\n';
    if (const int hiba = irMind(fd.Fd(), szoveg); hiba != 0) {
        // Cut back to what it was: a line half written is no line.
        if (::ftruncate(fd.Fd(), adat.st_size) != 0) {
            // Nothing more can be done; the reason below is the first one.
        }
        Hiba(hiba);
        Rogzit(fd.Felad(), adat.st_size, ujsorok);
        return true;
    }
    off_t meret = adat.st_size + static_cast<off_t>(szoveg.size());
    ujsorok += static_cast<std::size_t>(std::count(szoveg.begin(), szoveg.end(), '\n'));
    const int uj = ujsorok > vagasiHatar ? Vag(fd.Fd(), static_cast<unsigned>(adat.st_mode & 07777), meret, ujsorok)
                                         : -1;
    Rogzit(uj >= 0 ? uj : fd.Felad(), meret, ujsorok);
    return true;
}

// The history file opened for appending, created if need be, and locked
// (LOCK_EX), with what fstat then says of it in `adat`; -1 where it cannot
// be, the reason warned of. The lock is on the file opened; if another
// session has renamed a new file into place meanwhile, the lock is taken
// again on that one.
int Tortenet::Zarva(struct stat& adat)
{
    for (int proba = 0;; ++proba) {
        Leiro nyitott(::open(fajl.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600));
        if (nyitott.Fd() < 0) {
            Hiba(errno);
            return -1;
        }
        if (::fstat(nyitott.Fd(), &adat) != 0) {
            Hiba(errno);
            return -1;
        }
        if (!S_ISREG(adat.st_mode)) {
            NemFajl();
            return -1;
        }
        if (const int hiba = lock(nyitott.Fd(), LOCK_EX); hiba != 0) {
            Hiba(hiba);
            return -1;
        }
        struct stat most {};
        if (::fstat(nyitott.Fd(), &adat) != 0) {
            Hiba(errno);
            return -1;
        }
        if (::stat(fajl.c_str(), &most) == 0 && ugyanaz(most, adat)) {
            return nyitott.Felad();
        }
        if (proba == 1000) {  // replaced as fast as it is opened: give up rather than write a lost file
            Hiba(EAGAIN);
            return -1;
        }
    }
}

// Trims the locked file `fd`, past kTortenetVagas lines, to its last
// kTortenetHossz: a new file with them is renamed into its place. It is read
// whole, and `meret` and `ujsorok` become what it holds, or what the new file
// holds, whose descriptor is returned (else -1). Where no file can be made
// beside it, or it cannot be written, the next try comes a hundred lines later.
int Tortenet::Vag(int fd, unsigned mod, off_t& meret, std::size_t& ujsorok)
{
    Tartalom t = beolvas(fd);
    if (t.hiba != 0) {
        Hiba(t.hiba);
        return -1;
    }
    meret = t.meret;
    ujsorok = t.ujsorok;
    if (t.sorok <= kTortenetVagas) {
        return -1;
    }
    vagasiHatar = t.sorok + (kTortenetVagas - kTortenetHossz);  // unless it is done
    std::string szoveg;
    for (const std::string& s : t.utolsok) {
        szoveg += s;
        szoveg += '\n';
    }
    const std::string cel = valodiUt(fajl);
    arvakatTorol(cel);
    std::string uj;
    Leiro ujFd(ujFajl(cel, uj));
    if (ujFd.Fd() < 0) {
        const int hiba = errno;
        if (hiba != EACCES && hiba != EPERM && hiba != EROFS) {
            Hiba(hiba);
        }
        return -1;
    }
    int hiba = ::fchmod(ujFd.Fd(), static_cast<mode_t>(mod)) != 0 ? errno : 0;
    if (hiba == 0) {
        hiba = irMind(ujFd.Fd(), szoveg);
    }
    if (hiba == 0 && ::rename(uj.c_str(), cel.c_str()) != 0) {
        hiba = errno;
    }
    if (hiba != 0) {
        ::unlink(uj.c_str());
        Hiba(hiba);
        return -1;
    }
    vagasiHatar = kTortenetVagas;
    meret = static_cast<off_t>(szoveg.size());
    ujsorok = t.utolsok.size();
    return ujFd.Felad();
}

// Keeps `fd` as the file this session knows, with `meret` bytes and
// `ujsorok` '\n's; its lock, if it has one, is given up.
void Tortenet::Rogzit(int fd, off_t meret, std::size_t ujsorok)
{
    ::flock(fd, LOCK_UN);
    if (ismert.fd >= 0) {
        ::close(ismert.fd);
    }
    ismert = Ismert{fd, meret, ujsorok};
}

std::vector<std::string> Tortenet::Figyelmeztetesek()
{
    return std::exchange(figyelmeztetesek, {});
}

void Tortenet::Hiba(int hiba)
{
    if (std::find(jelentett.begin(), jelentett.end(), hiba) != jelentett.end()) {
        return;
    }
    jelentett.push_back(hiba);
    figyelmeztetesek.push_back("history file '" + utf8::latszo(fajl) + "': " + (hiba == 0 ? "not a regular file" : std::strerror(hiba)));
}

void Tortenet::NemFajl()
{
    tiltott = true;
    Hiba(0);
}
