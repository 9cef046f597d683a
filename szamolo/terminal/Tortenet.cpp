#include "Tortenet.h"

#include "Abece.h"
#include "Utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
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

private:
    int fd;
};

// While one lives, a write past the file size limit fails with EFBIG
// instead of ending the program by SIGXFSZ.
class FajlmeretJel {
public:
    FajlmeretJel() noexcept : regi()
    {
        struct sigaction uj {};
        uj.sa_handler = SIG_IGN;
        sigemptyset(&uj.sa_mask);
        beallitva = ::sigaction(SIGXFSZ, &uj, &regi) == 0;
    }
    ~FajlmeretJel()
    {
        if (beallitva) {
            ::sigaction(SIGXFSZ, &regi, nullptr);
        }
    }
    FajlmeretJel(const FajlmeretJel&) = delete;
    FajlmeretJel& operator=(const FajlmeretJel&) = delete;

private:
    struct sigaction regi;
    bool beallitva;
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

// What a file holds, read from its start: the number of lines (a last one
// without its '\n' counts) and the last kTortenetHossz that are not blank.
struct Tartalom {
    std::size_t sorok = 0;
    std::deque<std::string> utolsok;
    int hiba = 0;
};

Tartalom beolvas(int fd)
{
    Tartalom t;
    std::string sor;
    bool nyitott = false;  // a line has begun
    const auto lezar = [&] {
        ++t.sorok;
        if (!uresSor(sor)) {
            if (t.utolsok.size() == kTortenetHossz) {
                t.utolsok.pop_front();
            }
            t.utolsok.push_back(std::move(sor));
        }
        sor.clear();
        nyitott = false;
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
            sor.append(p, veg);
            nyitott = true;
            p = veg;
            if (uj != nullptr) {
                lezar();
                ++p;
            }
        }
    }
    if (nyitott) {
        lezar();
    }
    return t;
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

// A new file beside `cel`, with a name of its own: ".<name>.<16 hex digits>",
// created with O_EXCL and O_NOFOLLOW and mode 0600, so that nothing there
// before, a link included, is used. The descriptor, or -1 with errno set.
int ujFajl(const std::string& cel, std::string& nev)
{
    const std::size_t perjel = cel.rfind('/');
    const std::string mappa = perjel == std::string::npos ? std::string() : cel.substr(0, perjel + 1);
    const std::string alap = perjel == std::string::npos ? cel : cel.substr(perjel + 1);
    static std::mt19937_64 veletlen(std::random_device{}() ^ (static_cast<std::uint64_t>(::getpid()) << 32));
    for (int proba = 0; proba < 100; ++proba) {
        char jegyek[17];
        const std::uint64_t v = veletlen();
        for (int i = 0; i < 16; ++i) {
            jegyek[i] = "0123456789abcdef"[(v >> (4 * i)) & 0xf];
        }
        jegyek[16] = '\0';
        nev = mappa + "." + alap + "." + jegyek;
        const int fd = ::open(nev.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

Tortenet::Tortenet(std::string f) : fajl(std::move(f)) {}

std::vector<std::string> Tortenet::Olvas()
{
    if (fajl.empty() || tiltott) {
        return {};
    }
    // Without blocking, so that a FIFO is seen for what it is, not waited on.
    const Leiro fd(::open(fajl.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat adat {};
    if (fd.Fd() < 0 || ::fstat(fd.Fd(), &adat) != 0) {
        return {};
    }
    if (!S_ISREG(adat.st_mode)) {
        NemFajl();
        return {};
    }
    lock(fd.Fd(), LOCK_SH);
    Tartalom t = beolvas(fd.Fd());
    return {std::make_move_iterator(t.utolsok.begin()), std::make_move_iterator(t.utolsok.end())};
}

void Tortenet::Hozzafuz(std::string_view sor)
{
    if (fajl.empty() || tiltott || uresSor(sor)) {
        return;
    }
    // The lock is on the file opened; if another session has renamed a new
    // file into place meanwhile, the lock is taken again on that one.
    Leiro fd(-1);
    struct stat adat {};
    for (int proba = 0;; ++proba) {
        Leiro nyitott(::open(fajl.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600));
        if (nyitott.Fd() < 0) {
            Hiba(errno);
            return;
        }
        if (::fstat(nyitott.Fd(), &adat) != 0) {
            Hiba(errno);
            return;
        }
        if (!S_ISREG(adat.st_mode)) {
            NemFajl();
            return;
        }
        if (const int hiba = lock(nyitott.Fd(), LOCK_EX); hiba != 0) {
            Hiba(hiba);
            return;
        }
        struct stat most {};
        if (::fstat(nyitott.Fd(), &adat) != 0) {
            Hiba(errno);
            return;
        }
        if (::stat(fajl.c_str(), &most) == 0 && most.st_ino == adat.st_ino && most.st_dev == adat.st_dev) {
            fd = std::move(nyitott);
            break;
        }
        if (proba == 1000) {  // replaced as fast as it is opened: give up rather than write a lost file
            Hiba(EAGAIN);
            return;
        }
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
        return;
    }
    Vag(fd.Fd(), static_cast<unsigned>(adat.st_mode & 07777));
}

// Trims the locked file `fd` to its last kTortenetHossz lines, if it holds
// more: a new file with them is renamed into its place. Where no file can be
// made beside it, the trimming waits.
void Tortenet::Vag(int fd, unsigned mod)
{
    Tartalom t = beolvas(fd);
    if (t.hiba != 0) {
        Hiba(t.hiba);
        return;
    }
    if (t.sorok <= kTortenetHossz) {
        return;
    }
    std::string szoveg;
    for (const std::string& s : t.utolsok) {
        szoveg += s;
        szoveg += '\n';
    }
    const std::string cel = valodiUt(fajl);
    std::string uj;
    const Leiro ujFd(ujFajl(cel, uj));
    if (ujFd.Fd() < 0) {
        const int hiba = errno;
        if (hiba != EACCES && hiba != EPERM && hiba != EROFS) {
            Hiba(hiba);
        }
        return;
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
    }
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
