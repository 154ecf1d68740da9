#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace velmar {

// Writes one block of bytes to an open file; returns how many were written. Tests pass one
// that fails partway to prove the target survives.
using ChunkWriter = std::function<std::size_t(std::FILE*, const std::uint8_t*, std::size_t)>;

struct AtomicWriteOptions {
    // Save through a symbolic link to the file it names (the user's document), or replace the
    // link itself (files of our own in the temporary directory).
    bool followSymlink = false;
    // Files of our own in a shared temporary directory: readable and writable by the user only
    // (mode 0600 on POSIX), whatever stood at the name before.
    bool privateToUser = false;
    ChunkWriter writer;  // empty: fwrite
};

// Why a write failed.
struct WriteFailure {
    std::string what;    // the step and the file: "cannot create /d/x.pcg.velmar-1-2-3.tmp"
    std::string reason;  // the system's reason: "Permission denied", "No space left on device"
    [[nodiscard]] std::string Text() const { return what + ": " + reason; }
};

// Writes the bytes to a temporary file beside `path`, flushes it to disk and only then renames
// it over `path`. On any failure the temporary file is removed, `path` is left as it was, and
// the result tells what failed and why. Only a regular file that this user may write is
// replaced (with a link followed, the file it names); a device, a named pipe, a socket, a
// directory or a read-only file is refused without being opened. The new file keeps the mode
// of the one it replaces, and its owner and group where the process has the rights.
[[nodiscard]] std::optional<WriteFailure> WriteFileAtomically(
    const std::string& path, std::span<const std::uint8_t> bytes,
    const AtomicWriteOptions& options = {});

// Why a file written beside `path` must not take its place: a symbolic link stands there
// (never written through, nor replaced), or anything else that is not a regular file this user
// may write. nullopt: nothing stands there, or a file that may be replaced. Nothing is opened.
[[nodiscard]] std::optional<WriteFailure> RefusedTarget(const std::string& path);

// A new file beside `path` that a writer of its own fills (the PDF printer); it takes the
// target's place only through Commit, and is removed otherwise, also when destroyed, leaving
// the target as it was. Targets are refused as RefusedTarget says.
class FileBeside {
  public:
    FileBeside() = default;
    ~FileBeside();
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // Refuses the target, then creates the empty file beside it, exclusively: nothing planted
    // at its name is ever opened.
    [[nodiscard]] std::optional<WriteFailure> Create(const std::string& path);
    // Open for writing from Create until Commit or Discard.
    [[nodiscard]] std::FILE* File() const { return file_; }
    // Flushes the file to disk, closes it and renames it over the target, which is examined
    // again (it may have changed while the file was written). On failure the file is removed.
    [[nodiscard]] std::optional<WriteFailure> Commit();
    // Closes and removes the file.
    void Discard();

  private:
    std::string target_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
};

}  // namespace velmar
