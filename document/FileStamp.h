#pragma once

#include <cstdint>

namespace velmar {

// Size and modification time of a file as it was last seen, to notice when another program has
// changed it since. FileStampOf (editing/TextTools.h) takes one.
struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;  // nanoseconds, as finely as the file system keeps them

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

}  // namespace velmar
