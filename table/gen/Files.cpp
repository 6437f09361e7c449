#include "Files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <cstdio>
#include <iostream>
#include <random>
#include <vector>

#include "DataFile.h"

namespace tablegen {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// The permission bits a file gives the one that replaces it.
constexpr mode_t kPermissions = S_IRWXU | S_IRWXG | S_IRWXO;

// What stands at a file's place before the run.
enum class Old {
    none,  // nothing
    file,  // a file, its contents in `old`
    link,  // a symbolic link, its target in `old`; replaced by a file, never written through
};

// How a file was put in place.
enum class Placed {
    no,
    created,    // renamed to where nothing stood
    exchanged,  // swapped with the old file or link, which now has the name `fresh`
    renamed,    // renamed over the old file or link, which is left only as the copy `kept`
};

struct Target {
    std::string path;
    const std::string* contents = nullptr;
    Old kind = Old::none;
    std::string old;
    struct stat status{};  // of the old file or link
    std::string fresh;     // the new contents, written under a name of the run's own
    std::string kept;      // the old file or link, copied under a name of the run's own
    Placed placed = Placed::no;
};

// Reads what stands at `path`. Throws DataError when it cannot be read or is something else
// than a file or a link: no file can be put in its place, and nothing is written.
Target Inspect(const std::string& path)
{
    Target target;
    target.path = path;
    struct stat& status = target.status;
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return target;
        throw ErrorAt(path, 0, "cannot be read (" + Reason(errno) + "); no file was changed");
    }
    if (S_ISDIR(status.st_mode))
        throw ErrorAt(path, 0, "cannot be replaced (it is a folder); no file was changed");
    if (S_ISLNK(status.st_mode)) {
        target.kind = Old::link;
        std::vector<char> buffer(static_cast<std::size_t>(status.st_size) + 1);
        const ssize_t got = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (got < 0 || static_cast<std::size_t>(got) >= buffer.size())
            throw ErrorAt(path, 0, "cannot be read (" + Reason(got < 0 ? errno : EAGAIN) +
                                       "); no file was changed");
        target.old.assign(buffer.data(), static_cast<std::size_t>(got));
        return target;
    }
    if (!S_ISREG(status.st_mode))
        throw ErrorAt(path, 0, "cannot be replaced (it is not a file); no file was changed");
    target.kind = Old::file;
    // O_NOFOLLOW and O_NONBLOCK: what was a file a moment ago may not be one now.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        struct stat opened{};
        if (::fstat(fd, &opened) != 0) error = errno;
        else if (!S_ISREG(opened.st_mode)) error = EAGAIN;
        char buffer[1 << 16];
        for (ssize_t got; error == 0 && (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
            if (got > 0) target.old.append(buffer, static_cast<std::size_t>(got));
            else if (errno != EINTR) error = errno;
        }
        ::close(fd);
    }
    if (error != 0) throw ErrorAt(path, 0, "cannot be read (" + Reason(error) + "); no file was changed");
    return target;
}

// Creates an entry of the run's own beside `path`, named path.tablegen-WHAT-XXXXXX with six
// random letters, by `create(name)`, which must fail with EEXIST where anything stands at the
// name. Returns what `create` returned, and the name in `name`. Throws DataError naming the
// last name tried when nothing can be created.
template <class Create>
int CreateOwn(const std::string& path, const char* what, std::string& name, Create create)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::minstd_rand random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    std::string tried;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        tried = path + ".tablegen-" + what + "-";
        for (int i = 0; i < 6; ++i) tried += kLetters[letter(random)];
        const int result = create(tried);
        if (result >= 0) {
            name = tried;
            return result;
        }
        error = errno;
    }
    throw ErrorAt(tried, 0, "cannot be created (" + Reason(error) + ")");
}

// Removes the entry of the run's own `name` that could not be written, for `error`, and throws
// DataError naming it; `name` is empty then.
[[noreturn]] void DropOwn(std::string& name, int error)
{
    ::unlink(name.c_str());
    const std::string failed = name;
    name.clear();
    throw ErrorAt(failed, 0, "cannot be written (" + Reason(error) + ")");
}

// Writes `contents` to a new file of the run's own beside `path`. With `like`, the file takes
// its permission bits, and with `times` also its access and modification times; else its mode
// is as the umask gives. Its name in `name`. Throws DataError naming it when it cannot be
// created or written; nothing is left of it then, and `name` is empty.
void WriteOwn(const std::string& path, const char* what, const std::string& contents,
              const struct stat* like, bool times, std::string& name)
{
    const int fd = CreateOwn(path, what, name, [](const std::string& at) {
        return ::open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    });
    int error = 0;
    if (like != nullptr && ::fchmod(fd, like->st_mode & kPermissions) != 0) error = errno;
    for (std::size_t done = 0; error == 0 && done < contents.size();) {
        const ssize_t wrote = ::write(fd, contents.data() + done, contents.size() - done);
        if (wrote > 0) done += static_cast<std::size_t>(wrote);
        else if (wrote < 0 && errno != EINTR) error = errno;
        else if (wrote == 0) error = EIO;
    }
    if (error == 0 && like != nullptr && times) {
        const struct timespec stamps[2] = {like->st_atim, like->st_mtim};
        if (::futimens(fd, stamps) != 0) error = errno;
    }
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) DropOwn(name, error);
}

// A symbolic link of the run's own to `target` beside `path`, with the access and modification
// times of `like`; its name in `name`. Throws DataError naming it when its times cannot be set;
// nothing is left of it then, and `name` is empty.
void LinkOwn(const std::string& path, const std::string& target, const struct stat& like, std::string& name)
{
    CreateOwn(path, "old", name, [&](const std::string& at) { return ::symlink(target.c_str(), at.c_str()); });
    const struct timespec stamps[2] = {like.st_atim, like.st_mtim};
    if (::utimensat(AT_FDCWD, name.c_str(), stamps, AT_SYMLINK_NOFOLLOW) != 0) DropOwn(name, errno);
}

void RemoveOwn(std::string& name)
{
    if (!name.empty()) ::unlink(name.c_str());
    name.clear();
}

// The signals that interrupt a run from a terminal or a build: held while the run has files of
// its own, so that they end it only once those are gone.
constexpr int kInterrupting[] = {SIGINT, SIGTERM, SIGHUP};

// Holds those of kInterrupting that would act on the process: not ignored (a signal ignored and
// held would stay pending, and stop the run for nothing) and not already blocked by the caller.
// Lets them through again when it goes, which ends the process where they keep their default
// action.
class HeldSignals {
public:
    HeldSignals()
    {
        sigemptyset(&held_);
        ::pthread_sigmask(SIG_BLOCK, nullptr, &before_);
        for (const int signal : kInterrupting) {
            struct sigaction action{};
            if (::sigaction(signal, nullptr, &action) != 0 || sigismember(&before_, signal)) continue;
            if ((action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN) continue;
            sigaddset(&held_, signal);
        }
        ::pthread_sigmask(SIG_BLOCK, &held_, nullptr);
    }
    ~HeldSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    // Whether one of the held signals has arrived.
    bool Arrived() const
    {
        sigset_t pending;
        if (::sigpending(&pending) != 0) return false;
        for (const int signal : kInterrupting)
            if (sigismember(&held_, signal) == 1 && sigismember(&pending, signal) == 1) return true;
        return false;
    }

private:
    sigset_t held_{};
    sigset_t before_{};
};

// Whether a rename failed only because the file system does not take its flags.
bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// Puts the new file of `target` in place by one step: swapped with what stands there, or where
// the file system cannot swap, renamed over it; renamed only to an empty place where nothing
// stood. Returns 0, or the error number.
int Place(Target& target, const RenameCall& rename)
{
    if (target.kind == Old::none) {
        int result = rename(target.fresh, target.path, RENAME_NOREPLACE);
        if (result != 0 && Unsupported(errno)) result = rename(target.fresh, target.path, 0);
        if (result != 0) return errno;
        target.placed = Placed::created;
        target.fresh.clear();
        return 0;
    }
    if (rename(target.fresh, target.path, RENAME_EXCHANGE) == 0) {
        target.placed = Placed::exchanged;  // `fresh` now names the old file or link
        return 0;
    }
    if (!Unsupported(errno)) return errno;
    if (rename(target.fresh, target.path, 0) != 0) return errno;
    target.placed = Placed::renamed;
    target.fresh.clear();
    return 0;
}

// Takes back the file that `target` put in place. Returns what the message says of it: empty
// when the very same file as before stands there again, or nothing where nothing stood.
std::string TakeBack(Target& target, const RenameCall& rename)
{
    if (target.placed == Placed::created)
        return ::unlink(target.path.c_str()) == 0 ? ""
                                                  : target.path + " could not be removed (" + Reason(errno) + ")";
    if (target.placed == Placed::exchanged) {
        // The old file itself, under the name `fresh`: swapped back, or renamed back over the new.
        if (rename(target.fresh, target.path, RENAME_EXCHANGE) == 0) return {};
        if (rename(target.fresh, target.path, 0) == 0) {
            target.fresh.clear();
            return {};
        }
        const std::string lost = target.path + " could not be put back (" + Reason(errno) +
                                 "), the old file is " + target.fresh;
        target.fresh.clear();  // left for the user
        return lost;
    }
    if (rename(target.kept, target.path, 0) == 0) {
        target.kept.clear();
        return target.path + " was put back from a copy";
    }
    const std::string lost = target.path + " could not be put back (" + Reason(errno) +
                             "), its old contents are in " + target.kept;
    target.kept.clear();  // left for the user
    return lost;
}

}  // namespace

int SystemRename(const std::string& from, const std::string& to, unsigned flags)
{
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags);
}

void WriteAll(const std::map<std::string, std::string>& files, const RenameCall& rename,
              const WrittenCall& written)
{
    std::vector<Target> changed;
    for (const auto& [path, contents] : files) {
        Target target = Inspect(path);
        if (target.kind == Old::file && target.old == contents) continue;
        target.contents = &contents;
        changed.push_back(std::move(target));
    }
    if (changed.empty()) return;
    // Declared before the run's own files exist, so that a held signal is let through only once
    // they are gone, whichever way WriteAll ends.
    const HeldSignals held;
    const auto removeOwn = [&] {
        for (Target& target : changed) {
            RemoveOwn(target.fresh);
            RemoveOwn(target.kept);
        }
    };
    // After each file of the run's own is written: a held signal that has arrived stops the run
    // before the next write, or before anything is put in place.
    const auto wrote = [&](const Target& target, const std::string& own) {
        if (written) written(own);
        if (held.Arrived()) throw ErrorAt(target.path, 0, "not written: the run was interrupted");
    };

    try {
        for (Target& target : changed) {
            const struct stat* like = target.kind == Old::file ? &target.status : nullptr;
            WriteOwn(target.path, "new", *target.contents, like, false, target.fresh);
            wrote(target, target.fresh);
            if (target.kind == Old::file) WriteOwn(target.path, "old", target.old, like, true, target.kept);
            if (target.kind == Old::link) LinkOwn(target.path, target.old, target.status, target.kept);
            if (!target.kept.empty()) wrote(target, target.kept);
        }
    } catch (DataError& error) {
        removeOwn();
        error.message += "; no file was changed";
        throw;
    } catch (...) {
        removeOwn();
        throw;
    }

    // From here every file is put in place, or every one taken back, before a signal acts.
    for (std::size_t i = 0; i < changed.size(); ++i) {
        const int error = Place(changed[i], rename);
        if (error == 0) continue;
        // The files before this one back as they were, the last placed first.
        std::string done;
        for (std::size_t k = i; k-- > 0;)
            if (const std::string what = TakeBack(changed[k], rename); !what.empty()) done += "; " + what;
        removeOwn();
        throw ErrorAt(changed[i].path, 0, "cannot be replaced (" + Reason(error) + ")" +
                                              (done.empty() ? "; no file was changed" : done));
    }
    removeOwn();
}

FolderLock::FolderLock(const std::string& name, const std::string& path, const LockCall& lock)
{
    const std::string folder = FolderPath(path).string();
    const auto without = [&](int error) {
        std::cerr << "tablegen: " << Argument(name, path) << " cannot be locked (" << Reason(error)
                  << "); this run does not wait for others over it\n";
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    };
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        without(errno);
        return;
    }
    if (lock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) {
        without(errno);
        return;
    }
    std::cerr << "tablegen: waiting for another run over " << Argument(name, path) << " to finish\n";
    int result;
    while ((result = lock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (result != 0) without(errno);
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path FolderPath(const std::string& argument)
{
    std::filesystem::path folder = std::filesystem::path(argument).lexically_normal();
    return folder.has_filename() ? folder : folder.parent_path();
}

void CheckFolder(const std::string& name, const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(FolderPath(path), error);
    if (status.type() == std::filesystem::file_type::not_found)
        throw ArgumentError(Argument(name, path) + " does not exist");
    if (error) throw ArgumentError(Argument(name, path) + " cannot be reached (" + error.message() + ")");
    if (!std::filesystem::is_directory(status)) throw ArgumentError(Argument(name, path) + " is not a folder");
}

}  // namespace tablegen
