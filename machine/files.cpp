// DOS file names on the host: drive letters dropped, console code decoded, '\' made '/'.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "machine/host.h"
#include "machine/internal.h"

// The name is decoded character by character before any separator is looked for, so the
// second byte of a two-byte character (Shift-JIS trail bytes include 5Ch) stays inside it.
// Host paths handed back by host_getcwd, host_exe_dir and host_realdir are the host's own
// (UTF-8): a caller puts them in the console code before it passes them back in.
std::string host_path(const char *dosname) {
    std::string out;
    if (dosname == nullptr) {
        return out;
    }
    const uint8_t *p = reinterpret_cast<const uint8_t *>(dosname);
    size_t n = std::strlen(dosname);
    size_t i = 0;
    if (n >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'))) {
        i = 2;
    }
    int kcode = mach_kcode;
    bool jis = false;
    std::string ch;
    while (i < n) {
        uint8_t b = p[i];
        if (kcode == 2 && b == 0x1B && i + 2 < n) {
            if (p[i + 1] == '$' && (p[i + 2] == 'B' || p[i + 2] == '@')) {
                jis = true;
                i += 3;
                continue;
            }
            if (p[i + 1] == '(' && (p[i + 2] == 'B' || p[i + 2] == 'J')) {
                jis = false;
                i += 3;
                continue;
            }
        }
        // A JIS console's names can also come as the 8-bit form of its pairs (EUC-JP), as
        // a name typed there is kept for files.
        bool eight_bit_jis = kcode == 2 && b >= 0xA1 && b <= 0xFE;
        bool lead =
            kcode == 2 ? ((jis && b > 0x20 && b < 0x7F) || eight_bit_jis) : mach_is_lead(kcode, b);
        if (lead) {
            if (i + 1 < n && mach_char_utf8(eight_bit_jis ? 0 : kcode, p + i, 2, ch)) {
                out += ch;
                i += 2;
                continue;
            }
            out += '?';
            i += 1;
            continue;
        }
        if (b == '\\') {
            out += '/';
        } else if (b < 0x80) {
            out += static_cast<char>(b);
        } else if (mach_char_utf8(kcode, &b, 1, ch)) {
            out += ch;
        } else {
            out += '?';
        }
        i += 1;
    }
    return out;
}

void host_crash_point() {
    static long left = [] {
        const char *v = std::getenv("MORVANE_CRASH_AT");
        return v ? std::atol(v) : 0L;
    }();
    if (left > 0 && --left == 0) {
        std::raise(SIGKILL);
    }
}

namespace {

// The test harness's full disk: with MORVANE_DISK_FREE=n the game's files may hold n bytes more
// than they did when it started; a write past that fails as on a full disk (ENOSPC), and what a
// removal, a truncation or a rename over a file gives back is free again. -1: no limit.
long long &disk_free() {
    static long long left = [] {
        const char *v = std::getenv("MORVANE_DISK_FREE");
        return v ? std::atoll(v) : -1LL;
    }();
    return left;
}

// What removing the file of a host path gives back to the disk.
void give_back(const std::string &path) {
    struct stat st;
    if (disk_free() >= 0 && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_nlink == 1) {
        disk_free() += static_cast<long long>(st.st_size);
    }
}

host_file_watcher file_watcher = nullptr;

// The host path of an open descriptor, for the watcher.
std::string descriptor_path(int fd) {
    char link[64], target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

void tell_watcher(host_file_change kind, const std::string &path,
                  const std::string &to = std::string()) {
    if (file_watcher) {
        file_watcher(host_file_event{kind, path, to});
    }
}

// Whether a sync waits for the disk: not in the games the test harness kills on purpose.
bool syncing() {
    const char *v = std::getenv("MORVANE_NO_SYNC");
    return v == nullptr || *v == '\0';
}

bool sync_descriptor(int fd) {
    if (!syncing()) {
        return true;
    }
    while (fsync(fd) != 0) {
        if (errno == EINVAL || errno == EROFS) {
            return true; // a descriptor of nothing that keeps its bytes: nothing to wait for
        }
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

constexpr int WRITE_FLAGS = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;

std::string directory_of(const std::string &path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The real name of the file a symbolic link at `path` leads to, when that file lies in the
// link's own directory or below it; empty when it leads out (or nowhere that can be named). The
// file itself need not exist yet: its directory must.
std::string link_target_inside(const std::string &path) {
    char target[PATH_MAX];
    ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) {
        return "";
    }
    target[n] = '\0';
    std::string to = target[0] == '/' ? std::string(target) : directory_of(path) + "/" + target;
    const std::string base = to.substr(to.find_last_of('/') + 1);
    char home[PATH_MAX], there[PATH_MAX];
    if (base.empty() || base == "." || base == ".." ||
        realpath(directory_of(path).c_str(), home) == nullptr ||
        realpath(directory_of(to).c_str(), there) == nullptr) {
        return "";
    }
    const std::string inside = std::string(home) == "/" ? "/" : std::string(home) + "/";
    const std::string real = std::string(there) + "/";
    if (real.compare(0, inside.size(), inside) != 0) {
        return "";
    }
    return real + base;
}

// open(2) for writing that never writes through a symbolic link leading out of the directory
// that holds it: such a link (or a chain of links) fails with ELOOP, as O_NOFOLLOW does.
int open_for_writing(const std::string &path, int flags, int mode) {
    int fd = open(path.c_str(), flags | O_NOFOLLOW, mode);
    if (fd >= 0 || errno != ELOOP) {
        return fd;
    }
    const std::string inside = link_target_inside(path);
    if (inside.empty()) {
        errno = ELOOP;
        return -1;
    }
    return open(inside.c_str(), flags | O_NOFOLLOW, mode);
}

} // namespace

int host_open(const char *dosname, int flags, int mode) {
    std::string path = host_path(dosname);
    if (!(flags & WRITE_FLAGS)) {
        return open(path.c_str(), flags, mode);
    }
    host_crash_point();
    if (flags & O_TRUNC) {
        give_back(path);
    }
    return open_for_writing(path, flags, mode);
}

int host_creat(const char *dosname, int mode) {
    return host_open(dosname, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

FILE *host_fopen(const char *dosname, const char *mode) {
    if (!std::strpbrk(mode, "wa+")) {
        return std::fopen(host_path(dosname).c_str(), mode);
    }
    int flags = std::strchr(mode, '+') ? O_RDWR : O_WRONLY;
    if (mode[0] == 'w') {
        flags |= O_CREAT | O_TRUNC;
    } else if (mode[0] == 'a') {
        flags |= O_CREAT | O_APPEND;
    }
    int fd = host_open(dosname, flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        return nullptr;
    }
    FILE *fp = fdopen(fd, mode);
    if (fp == nullptr) {
        int e = errno;
        close(fd);
        errno = e;
    }
    return fp;
}

int host_lock_open(const char *dosname, long long *age_ms) {
    const std::string path = host_path(dosname);
    for (int tries = 0; tries < 20; tries++) {
        host_crash_point();
        bool made = true;
        int fd = open_for_writing(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) {
            made = false;
            fd = open_for_writing(path, O_RDWR | O_CLOEXEC, 0600);
            if (fd < 0 && errno == ENOENT) {
                continue; // let go of between the two opens
            }
        }
        if (fd < 0) {
            return -1;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            errno = EWOULDBLOCK;
            return -1;
        }
        // A lock let go of is removed before it is closed: the file locked must still be the
        // one under the name, or it is no lock.
        struct stat held, named;
        if (fstat(fd, &held) != 0 || stat(path.c_str(), &named) != 0 ||
            held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
            close(fd);
            continue;
        }
        *age_ms = -1;
        if (!made) {
            struct timespec now;
            clock_gettime(CLOCK_REALTIME, &now);
            *age_ms = (static_cast<long long>(now.tv_sec) - held.st_mtim.tv_sec) * 1000LL +
                      (now.tv_nsec - held.st_mtim.tv_nsec) / 1000000LL;
            if (*age_ms < 0) {
                *age_ms = 0;
            }
        }
        return fd;
    }
    errno = EWOULDBLOCK;
    return -1;
}

int host_unlink(const char *dosname) {
    host_crash_point();
    std::string path = host_path(dosname);
    give_back(path);
    return unlink(path.c_str());
}

namespace {

// The host path a file put in place under `dosname` goes to: the name itself, or the file a
// symbolic link there leads to beside it or below; empty (ELOOP) for a link that leads out.
std::string place_target(const char *dosname) {
    std::string target = host_path(dosname);
    struct stat st;
    if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        target = link_target_inside(target);
        if (target.empty()) {
            errno = ELOOP;
        }
    }
    return target;
}

} // namespace

bool host_replaceable(const char *dosname) {
    return !place_target(dosname).empty();
}

int host_rename(const char *from, const char *to) {
    host_crash_point();
    std::string target = place_target(to);
    if (target.empty()) {
        return -1;
    }
    give_back(target);
    const std::string source = host_path(from);
    const int r = std::rename(source.c_str(), target.c_str());
    if (r == 0) {
        tell_watcher(host_file_change::rename, source, target);
    }
    return r;
}

bool host_sync(int fd) {
    if (file_watcher) {
        tell_watcher(host_file_change::sync, descriptor_path(fd));
    }
    return sync_descriptor(fd);
}

void host_sync_directory(const char *dosname) {
    const std::string dir = directory_of(host_path(dosname));
    tell_watcher(host_file_change::sync_directory, dir);
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)sync_descriptor(fd);
        close(fd);
    }
}

void host_watch_files(host_file_watcher watcher) {
    file_watcher = watcher;
}

long host_write(int fd, const void *buf, size_t n) {
    host_crash_point();
    long long &left = disk_free();
    if (left >= 0 && static_cast<long long>(n) > left) {
        if (left == 0) {
            errno = ENOSPC;
            return -1;
        }
        n = static_cast<size_t>(left); // what fits, as a nearly full disk takes
    }
    long w = static_cast<long>(write(fd, buf, n));
    if (left >= 0 && w > 0) {
        left -= w;
    }
    if (file_watcher && w > 0) {
        tell_watcher(host_file_change::write, descriptor_path(fd));
    }
    return w;
}

long long host_disk_room(const char *dosname) {
    std::string dir = directory_of(host_path(dosname));
    long long room = -1;
    struct statvfs vfs;
    if (statvfs(dir.c_str(), &vfs) == 0) {
        room = static_cast<long long>(vfs.f_bavail) * static_cast<long long>(vfs.f_frsize);
    }
    if (disk_free() >= 0 && (room < 0 || disk_free() < room)) {
        room = disk_free();
    }
    return room;
}

int host_chdir(const char *dosname) {
    return chdir(host_path(dosname).c_str());
}

bool host_exists(const char *dosname) {
    struct stat st;
    return stat(host_path(dosname).c_str(), &st) == 0;
}

bool host_file_times(const char *dosname, long long *mtime_ns, long long *size) {
    struct stat st;
    if (stat(host_path(dosname).c_str(), &st) != 0) {
        return false;
    }
    *mtime_ns = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    *size = static_cast<long long>(st.st_size);
    return true;
}

// The host's own path, as it stands ('/' separators, UTF-8); null when buf is too small.
char *host_getcwd(char *buf, size_t size) {
    if (buf == nullptr || size == 0) {
        return nullptr;
    }
    return getcwd(buf, size);
}

char *host_realdir(const char *dosname, char *buf, size_t size) {
    if (buf == nullptr || size == 0) {
        return nullptr;
    }
    char resolved[PATH_MAX];
    struct stat st;
    if (realpath(host_path(dosname).c_str(), resolved) == nullptr || stat(resolved, &st) != 0 ||
        !S_ISDIR(st.st_mode) || std::strlen(resolved) >= size) {
        return nullptr;
    }
    std::strcpy(buf, resolved);
    return buf;
}
