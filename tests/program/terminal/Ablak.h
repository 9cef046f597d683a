#ifndef RAC_TESTS_ABLAK_H
#define RAC_TESTS_ABLAK_H

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// A program at a real terminal: a tmux server of the test's own, with one
// 80x24 window, driven as a person drives it: keys are typed, the screen is
// read. Each test gets its own folder (the server's socket is in it, and so
// can be a HOME), so tests can run in parallel.
// Waits are for what should appear, up to a generous limit, never fixed sleeps.

// `s` quoted for a POSIX shell.
inline std::string idez(const std::string& s)
{
    std::string q = "'";
    for (char c : s) {
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}

class Ablak {
public:
    // Makes the test's folder, named after the test, `utotag`, the process
    // and a count of the windows made in it, so that two windows of one test
    // never share a folder: one would remove the other's socket and leave its
    // server running.
    explicit Ablak(const std::string& utotag = "")
        : mappa(::testing::TempDir() + "ablak_" + tesztNev() + utotag + "_" + std::to_string(::getpid()) + "_" +
                std::to_string(++ablakok)),
          socket(mappa + "/tmux")
    {
        std::system(("rm -rf " + idez(mappa)).c_str());
        EXPECT_EQ(::mkdir(mappa.c_str(), 0700), 0) << mappa;
    }

    ~Ablak()
    {
        tmux("kill-server >/dev/null 2>&1");
        std::system(("rm -rf " + idez(mappa)).c_str());
    }

    Ablak(const Ablak&) = delete;
    Ablak& operator=(const Ablak&) = delete;

    const std::string& Mappa() const { return mappa; }

    // Starts `parancs` (a command line for /bin/sh) in a new window, in
    // place of the last one. The window stays once the program has ended, so
    // that the screen can still be read. Its shell keeps the exit status in a
    // file (tmux, loaded, may lose it) and lives through Ctrl-C, which only
    // the program is to see: a trap is not passed on to what the shell runs.
    void Indit(const std::string& parancs)
    {
        // kill-server returns before the old server has gone: a new session
        // on the same socket could reach the dying server and go with it. So
        // each window has a server, and a socket, of its own.
        tmux("kill-server >/dev/null 2>&1");
        socket = mappa + "/tmux" + std::to_string(++inditasok);
        std::remove(kilepesFajl().c_str());
        const std::string hej = "trap : INT; " + parancs + "; echo $? >" + idez(kilepesFajl());
        ASSERT_EQ(tmux("-f /dev/null start-server \\; set-option -g default-shell /bin/sh \\; "
                       "set-option -wg remain-on-exit on \\; "
                       "new-session -d -s proba -x 80 -y 24 " + idez(hej)),
                  0);
    }

    // Types `szoveg` as it is.
    void Ir(const std::string& szoveg) { EXPECT_EQ(tmux("send-keys -t proba -l -- " + idez(szoveg)), 0); }

    // Pastes `szoveg` as a terminal pastes it, all at once.
    void Beilleszt(const std::string& szoveg)
    {
        const std::string fajl = mappa + "/beillesztes";
        std::ofstream(fajl, std::ios::binary) << szoveg;
        EXPECT_EQ(tmux("load-buffer " + idez(fajl) + " \\; paste-buffer -d -t proba"), 0);
    }

    // Presses keys by tmux's names: "Left", "BSpace", "Up", "Enter", "C-c", ...
    void Nyom(const std::string& nevek) { EXPECT_EQ(tmux("send-keys -t proba " + nevek), 0); }

    // Makes the window `x` columns wide and `y` lines high, as a person
    // resizing it would, and returns once the program's terminal has that
    // size (tmux may give it a moment later than its screen): the signal of
    // the change has then been sent, before any key typed after.
    void Meretez(int x, int y)
    {
        EXPECT_EQ(tmux("resize-window -t proba -x " + std::to_string(x) + " -y " + std::to_string(y)), 0);
        const std::string tty = Eszkoz();
        for (auto hatar = ora::now() + kHatar; ora::now() < hatar; std::this_thread::sleep_for(kLepes)) {
            struct winsize meret {};
            const int fd = ::open(tty.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
            const bool van = fd >= 0 && ::ioctl(fd, TIOCGWINSZ, &meret) == 0;
            if (fd >= 0) {
                ::close(fd);
            }
            if (van && meret.ws_col == x && meret.ws_row == y) {
                return;
            }
        }
        ADD_FAILURE() << "the terminal " << tty << " has not become " << x << "x" << y;
    }

    // The path of the program's terminal device.
    std::string Eszkoz() const
    {
        std::string tty = kimenet("display-message -p -t proba '#{pane_tty}'");
        if (!tty.empty() && tty.back() == '\n') {
            tty.pop_back();
        }
        return tty;
    }

    // The window's lines, from the first one written (also those scrolled
    // off the top), without the spaces at their ends, the blank lines at the
    // bottom and tmux's note that the program has ended.
    std::string Kepernyo() const
    {
        std::string s = kimenet("capture-pane -p -S - -t proba");
        const auto vegeUres = [&s] {
            while (!s.empty() && s.back() == '\n') {
                s.pop_back();
            }
        };
        vegeUres();
        const std::size_t utolso = s.rfind('\n') + 1;  // 0 if there is one line
        if (s.compare(utolso, 13, "Pane is dead ") == 0) {
            s.erase(utolso);
            vegeUres();
        }
        return s;
    }

    // Waits until the screen is `vart`, and returns the screen then, or the
    // last one seen once the limit has passed.
    std::string Var(const std::string& vart) const
    {
        std::string k;
        for (auto hatar = ora::now() + kHatar; ora::now() < hatar; std::this_thread::sleep_for(kLepes)) {
            if ((k = Kepernyo()) == vart) {
                break;
            }
        }
        return k;
    }

    // Waits until the screen holds `resz` after its first `tol` bytes, and
    // returns the screen then, or the last one seen once the limit has passed.
    std::string VarReszre(const std::string& resz, std::size_t tol = 0) const
    {
        std::string k;
        for (auto hatar = ora::now() + kHatar; ora::now() < hatar; std::this_thread::sleep_for(kLepes)) {
            k = Kepernyo();
            if (k.size() >= tol && k.find(resz, tol) != std::string::npos) {
                break;
            }
        }
        return k;
    }

    // `program` with `opciok` (quoted for the shell), HOME the window's
    // folder, as a command for Indit: started by sh -c, which writes its own
    // process id to the folder's `pid` and gives way to the program, so that
    // the id is the program's and a signal reaches it alone.
    std::string Piddel(const std::string& program, const std::string& opciok = "") const
    {
        return "HOME=" + idez(mappa) + " sh -c 'echo $$ >" + idez(mappa + "/pid") + "; exec " + idez(program) +
               opciok + "'";
    }

    // The process id of the program started by Piddel, or 0 before it has
    // been written.
    int Pid() const { return std::atoi(fajl(mappa + "/pid").c_str()); }

    // Waits for the program to end and returns its exit status, or -1 if it
    // had not ended by the limit. Ended, all it wrote is on the screen.
    int Kilepes() const
    {
        for (auto hatar = ora::now() + kHatar; ora::now() < hatar; std::this_thread::sleep_for(kLepes)) {
            const std::string s = fajl(kilepesFajl());
            if (!s.empty() && s.back() == '\n' && kimenet("display-message -p -t proba '#{pane_dead}'") == "1\n") {
                return std::atoi(s.c_str());
            }
        }
        ADD_FAILURE() << "the program has not ended; screen:\n" << Kepernyo();
        return -1;
    }

private:
    using ora = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kHatar{60};
    static constexpr std::chrono::milliseconds kLepes{20};

    std::string kilepesFajl() const { return mappa + "/kilepes"; }

    static std::string fajl(const std::string& ut)
    {
        std::ifstream f(ut, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    // The running test's name, as a file name.
    static std::string tesztNev()
    {
        std::string s = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : s) {
            if (c == '/') {
                c = '_';
            }
        }
        return s;
    }

    int tmux(const std::string& parancs) const
    {
        return std::system(("env -u TMUX tmux -S " + idez(socket) + " " + parancs).c_str());
    }

    std::string kimenet(const std::string& parancs) const
    {
        std::string s;
        if (std::FILE* f = ::popen(("env -u TMUX tmux -S " + idez(socket) + " " + parancs).c_str(), "r")) {
            char puffer[4096];
            std::size_t db;
            while ((db = std::fread(puffer, 1, sizeof puffer, f)) > 0) {
                s.append(puffer, db);
            }
            ::pclose(f);
        }
        return s;
    }

    std::string mappa;
    std::string socket;
    int inditasok = 0;
    static inline int ablakok = 0;
};

#endif
