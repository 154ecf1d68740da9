#include "document/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "editing/TextTools.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmar {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlock = 1 << 20;

// Unique within the process and across processes that run at the same time.
[[nodiscard]] fs::path TemporaryBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
#if defined(_WIN32)
    const long pid = static_cast<long>(_getpid());
#else
    const long pid = static_cast<long>(getpid());
#endif
    fs::path tmp = target;
    tmp += ".velmar-" + std::to_string(pid) + "-" + std::to_string(stamp) + "-" +
           std::to_string(counter++) + ".tmp";
    return tmp;
}

[[nodiscard]] bool FlushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#if defined(_WIN32)
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// The failure of the system call just made, as `what` did it to `path`.
[[nodiscard]] WriteFailure SystemFailure(const char* what, const fs::path& path) {
    const int error = errno;  // before anything else can change it
    // A writer that stops short without a system error still needs a reason to show.
    return {std::string(what) + " " + PathToUtf8(path),
            error != 0 ? std::strerror(error) : "the data could not be written"};
}

[[nodiscard]] WriteFailure Refused(const fs::path& target, std::string reason) {
    return {"cannot replace " + PathToUtf8(target), std::move(reason)};
}

// The regular file that a write replaces, whose mode and owner the new file takes over.
struct Existing {
    bool file = false;
    fs::perms perms = fs::perms::none;
#if !defined(_WIN32)
    uid_t uid = 0;
    gid_t gid = 0;
#endif
};

#if defined(_WIN32)

// Refuses what must not be replaced; the target itself is never opened.
[[nodiscard]] std::optional<WriteFailure> InspectTarget(const fs::path& target, bool replaceLink,
                                                        Existing& existing) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (ec || !fs::exists(status)) return std::nullopt;
    if (fs::is_symlink(status)) {
        if (replaceLink) return std::nullopt;
        return Refused(target, "the link cannot be followed");
    }
    if (!fs::is_regular_file(status)) return Refused(target, "not a regular file");
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return Refused(target, "read-only file");
    existing = {true, status.permissions()};
    return std::nullopt;
}

// _O_EXCL: nothing planted at the temporary name is ever opened. The user's temporary directory
// is private on Windows, so a private file needs nothing more.
[[nodiscard]] std::FILE* CreateTemporary(const fs::path& tmp, const Existing&, bool) {
    const int fd = _wopen(tmp.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                          _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* f = _fdopen(fd, "wb");
    if (f == nullptr) {
        const int error = errno;
        _close(fd);
        _wremove(tmp.c_str());
        errno = error;
    }
    return f;
}

void TakeOverMode(const fs::path& tmp, const Existing& existing) {
    std::error_code ignored;
    if (existing.file) fs::permissions(tmp, existing.perms, ignored);
}

// The system's text for an error code, in UTF-8 like every other text of the program.
[[nodiscard]] std::string WindowsReason(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = n != 0 ? PathToUtf8(fs::path(std::wstring(text, n))) : std::string();
    LocalFree(text);
    while (!reason.empty() && std::strchr(" .\r\n", reason.back()) != nullptr) reason.pop_back();
    return reason.empty() ? "system error " + std::to_string(code) : reason;
}

// A rename onto an existing file fails on Windows; MoveFileExW replaces it, and with
// MOVEFILE_WRITE_THROUGH returns only once the move has reached the disk.
[[nodiscard]] std::optional<WriteFailure> ReplaceTarget(const fs::path& tmp,
                                                        const fs::path& target) {
    if (MoveFileExW(tmp.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
        return std::nullopt;
    return WriteFailure{"cannot replace " + PathToUtf8(target), WindowsReason(GetLastError())};
}

#else

[[nodiscard]] std::optional<WriteFailure> RefuseReadOnly(const fs::path& target,
                                                         const struct stat& st) {
    // access() grants root everything: for root, a file without any write bit is read-only.
    if (::geteuid() == 0) {
        if ((st.st_mode & 0222) != 0) return std::nullopt;
        return Refused(target, "read-only file");
    }
    if (::access(target.c_str(), W_OK) == 0) return std::nullopt;
    return SystemFailure("cannot replace", target);
}

// Refuses what must not be replaced: anything but a regular file (a link only where the caller
// replaces links) and a file this user may not write. lstat only: the target is never opened,
// so a named pipe cannot block the save.
[[nodiscard]] std::optional<WriteFailure> InspectTarget(const fs::path& target, bool replaceLink,
                                                        Existing& existing) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return SystemFailure("cannot examine", target);
    }
    if (S_ISLNK(st.st_mode)) {
        if (replaceLink) return std::nullopt;
        return Refused(target, std::strerror(ELOOP));
    }
    if (!S_ISREG(st.st_mode)) return Refused(target, "not a regular file");
    if (auto readOnly = RefuseReadOnly(target, st)) return readOnly;
    existing = {true, static_cast<fs::perms>(st.st_mode & 07777), st.st_uid, st.st_gid};
    return std::nullopt;
}

// O_EXCL: nothing planted at the temporary name is ever opened.
[[nodiscard]] std::FILE* CreateTemporary(const fs::path& tmp, const Existing& existing,
                                         bool privateToUser) {
    const mode_t mode = privateToUser ? 0600 : 0666;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return nullptr;
    if (privateToUser) {
        // 0600 whatever the umask says.
        [[maybe_unused]] const int moded = ::fchmod(fd, mode);
    } else if (existing.file) {
        // Owner and group first, since changing them may clear set-id bits. Only a process with
        // the rights may give the file away; without them it stays ours, which is no failure.
        [[maybe_unused]] const int owned = ::fchown(fd, existing.uid, existing.gid);
        [[maybe_unused]] const int moded = ::fchmod(fd, static_cast<mode_t>(existing.perms));
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (f == nullptr) {
        const int error = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = error;
    }
    return f;
}

// The mode was set when the file was created.
void TakeOverMode(const fs::path&, const Existing&) {}

// rename() replaces the target in one step: a reader sees the old file or the new one.
[[nodiscard]] std::optional<WriteFailure> ReplaceTarget(const fs::path& tmp,
                                                        const fs::path& target) {
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (!ec) return std::nullopt;
    return WriteFailure{"cannot replace " + PathToUtf8(target), ec.message()};
}

#endif

// Writes every byte, then flushes them to the disk.
[[nodiscard]] std::optional<WriteFailure> WriteAndFlush(std::FILE* f, const fs::path& tmp,
                                                        std::span<const std::uint8_t> bytes,
                                                        const ChunkWriter& writer) {
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t n = std::min(kBlock, bytes.size() - done);
        errno = 0;
        const std::size_t wrote =
            writer ? writer(f, bytes.data() + done, n) : std::fwrite(bytes.data() + done, 1, n, f);
        if (wrote != n) return SystemFailure("cannot write", tmp);
        done += n;
    }
    errno = 0;
    if (FlushToDisk(f)) return std::nullopt;
    return SystemFailure("cannot flush", tmp);
}

// Refuses a link at the target's name before anything else: it is neither followed nor
// replaced.
[[nodiscard]] std::optional<WriteFailure> InspectOwnTarget(const fs::path& target,
                                                           Existing& existing) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec)))
        return Refused(target, "a symbolic link, which is never written through");
    return InspectTarget(target, false, existing);
}

// Closes the written temporary file and puts it in the target's place; on any failure, also
// one that came before, removes it and leaves the target as it was. The one place where a
// written file replaces its target.
[[nodiscard]] std::optional<WriteFailure> PutInPlace(std::FILE* f, const fs::path& tmp,
                                                     const fs::path& target,
                                                     const Existing& existing,
                                                     std::optional<WriteFailure> failure) {
    if (std::fclose(f) != 0 && !failure) failure = SystemFailure("cannot close", tmp);
    if (!failure) {
        TakeOverMode(tmp, existing);
        failure = ReplaceTarget(tmp, target);
    }
    if (failure) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
    }
    return failure;
}

}  // namespace

std::optional<WriteFailure> WriteFileAtomically(const std::string& path,
                                                std::span<const std::uint8_t> bytes,
                                                const AtomicWriteOptions& options) {
    fs::path target = Utf8Path(path);
    std::error_code ec;
    if (options.followSymlink && fs::is_symlink(target, ec)) {
        const fs::path real = fs::weakly_canonical(target, ec);
        if (!ec) target = real;
    }
    Existing existing;
    if (auto refused = InspectTarget(target, !options.followSymlink, existing)) return refused;
    // A private file takes nothing over from what stood at its name.
    if (options.privateToUser) existing = {};
    const fs::path tmp = TemporaryBeside(target);
    std::FILE* f = CreateTemporary(tmp, existing, options.privateToUser);
    if (f == nullptr) return SystemFailure("cannot create", tmp);

    return PutInPlace(f, tmp, target, existing, WriteAndFlush(f, tmp, bytes, options.writer));
}

std::optional<WriteFailure> RefusedTarget(const std::string& path) {
    Existing existing;
    return InspectOwnTarget(Utf8Path(path), existing);
}

FileBeside::~FileBeside() {
    Discard();
}

std::optional<WriteFailure> FileBeside::Create(const std::string& path) {
    Discard();
    const fs::path target = Utf8Path(path);
    Existing existing;
    if (auto refused = InspectOwnTarget(target, existing)) return refused;
    const fs::path tmp = TemporaryBeside(target);
    file_ = CreateTemporary(tmp, existing, false);
    if (file_ == nullptr) return SystemFailure("cannot create", tmp);
    target_ = path;
    temporary_ = PathToUtf8(tmp);
    return std::nullopt;
}

std::optional<WriteFailure> FileBeside::Commit() {
    if (file_ == nullptr) return WriteFailure{"cannot replace " + target_, "nothing was written"};
    std::FILE* f = std::exchange(file_, nullptr);
    const fs::path tmp = Utf8Path(temporary_);
    const fs::path target = Utf8Path(target_);
    errno = 0;
    std::optional<WriteFailure> failure;
    if (!FlushToDisk(f)) failure = SystemFailure("cannot flush", tmp);
    Existing existing;
    if (!failure) failure = InspectOwnTarget(target, existing);
    return PutInPlace(f, tmp, target, existing, std::move(failure));
}

void FileBeside::Discard() {
    if (file_ == nullptr) return;
    std::fclose(std::exchange(file_, nullptr));
    std::error_code ignored;
    fs::remove(Utf8Path(temporary_), ignored);
}

}  // namespace velmar
