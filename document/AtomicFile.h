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

}  // namespace velmar
