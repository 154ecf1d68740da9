#include "document/Document.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

#include "editing/TextTools.h"

namespace velmar {

namespace {

// One sequence for every document of the process, so that no two image states share a number.
std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

constexpr std::uint8_t kTagSdb[4] = {'S', 'D', 'B', '1'};
constexpr std::uint8_t kTagSbk[4] = {'S', 'B', 'K', '1'};

[[nodiscard]] bool TagAt(const std::uint8_t* p, const std::uint8_t (&tag)[4]) {
    return std::memcmp(p, tag, 4) == 0;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string ItemText(int index, std::string_view name) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d ", index);
    std::string text(digits);
    text.append(name);
    return text;
}

TagHit FindNextTag(std::span<const std::uint8_t> image, std::size_t from) {
    if (image.size() < 4) return {};
    const std::uint8_t* data = image.data();
    const std::size_t last = image.size() - 4;
    auto tagAt = [data](std::size_t i) -> TagHit {
        if (TagAt(data + i, kTagSdb)) return {i, 'D'};
        if (TagAt(data + i, kTagSbk)) return {i, 'K'};
        return {};
    };
    // Both tags start with 'S' and end with '1'. A block where no 'S' stands three bytes before
    // a '1' holds no tag; that test has no branch per byte, so the compiler runs it on whole
    // vectors, and only the rare block that passes it is searched byte by byte.
    constexpr std::size_t kBlock = 64;
    std::size_t i = from;
    for (; i <= last && last - i >= kBlock - 1; i += kBlock) {
        std::uint8_t candidate = 0;
        for (std::size_t j = i; j < i + kBlock; ++j)
            candidate |= static_cast<std::uint8_t>((data[j] ^ 'S') | (data[j + 3] ^ '1')) == 0;
        if (candidate == 0) continue;
        for (std::size_t j = i; j < i + kBlock; ++j)
            if (const TagHit hit = tagAt(j); hit.tag != 0) return hit;
    }
    for (; i <= last; ++i)
        if (const TagHit hit = tagAt(i); hit.tag != 0) return hit;
    return {};
}

ChunkSearch FindChunks(std::span<const std::uint8_t> image) {
    ChunkSearch found;
    for (TagHit hit = FindNextTag(image, 0); hit.tag != 0; hit = FindNextTag(image, hit.pos + 1)) {
        std::size_t& pos = hit.tag == 'D' ? found.sdbPos : found.sbkPos;
        if (pos != 0) {
            found.error = hit.tag == 'D' ? 5 : 6;
            return found;
        }
        pos = hit.pos;
    }
    return found;
}

bool DirectoryOverlapsBank(std::size_t sbkPos, std::size_t sdbPos) {
    return sdbPos != 0 && sdbPos < sbkPos + kSbkSpan && sbkPos < sdbPos + kSdbSpan;
}

LoadResult Document::LoadFile(const std::string& name) {
    LoadResult result;
    // Taken before the read: a change during the read then shows as a change, never hides one.
    const std::optional<FileStamp> stamp = FileStampOf(name);
    const std::int64_t size = FileSizeOf(name);
    if (size < 0) {
        result.error = "Error 001 opening File <" + name + "> (FileSize<0)";
        return result;
    }
    auto error002 = [&](const std::string& why) {
        result.error = "Error 002 \"" + why + "\" while opening file " + name + "! (Reset)";
        return result;
    };
    std::unique_ptr<std::FILE, FileCloser> file(OpenFileUtf8(name, "rb"));
    if (!file) return error002(std::strerror(errno));
    // Sized without zeroing: the read overwrites every byte it keeps.
    ImageBytes bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return error002("Out of memory");
    } catch (const std::length_error&) {
        return error002("Out of memory");
    }
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get())) {
        result.error = std::string("Error 009: Read error: ") + std::strerror(errno);
        return result;
    }
    // A file that shrank since the size was taken: keep only the bytes that were read, so a
    // save never writes bytes that did not come from the file.
    bytes.resize(read);
    const ChunkSearch chunks = FindChunks(bytes);
    result = TakeImage(std::move(bytes), chunks, name, size);
    if (result.ok) {
        stampPath_ = name;
        stamp_ = stamp;
    }
    return result;
}

void Document::StampFile(const std::string& path) {
    stampPath_ = path;
    stamp_ = FileStampOf(path);
}

bool Document::ChangedOnDisk(const std::string& path) const {
    if (!stamp_ || !SamePath(path, stampPath_)) return false;
    const std::optional<FileStamp> now = FileStampOf(path);
    return now && *now != *stamp_;
}

LoadResult Document::LoadImage(std::span<const std::uint8_t> bytes, const std::string& name,
                               std::int64_t fileSize) {
    return TakeImage(ImageBytes(bytes.begin(), bytes.end()), FindChunks(bytes), name, fileSize);
}

LoadResult Document::TakeImage(ImageBytes bytes, const ChunkSearch& chunks, const std::string& name,
                               std::int64_t fileSize) {
    LoadResult result;
    if (chunks.error == 5) {
        result.error = "Error 005: Cannot open file (Chunk SDB1 not unique!)";
        return result;
    }
    if (chunks.error == 6) {
        result.error = "Error 006: Cannot open file (Chunk SBK1 not unique!)";
        return result;
    }
    if (chunks.sbkPos == 0) {
        result.error = "Error 008: No setlist found in file " + name + " !";
        return result;
    }
    // Every record must lie inside the image before anything reads one; a short chunk is a
    // failed load, never a reason to end the program.
    if (chunks.sbkPos + kSbkSpan > bytes.size()) {
        result.error = "Error 003 reading file " + name + "(GetList)";
        return result;
    }
    // A "SDB1" whose entries would reach into the set list chunk is text in a name or comment,
    // not the directory: mirroring names there would overwrite other slots.
    const std::size_t sdbPos =
        DirectoryOverlapsBank(chunks.sbkPos, chunks.sdbPos) ? 0 : chunks.sdbPos;
    if (sdbPos != 0 && sdbPos + kSdbSpan > bytes.size()) {
        result.error = "Error 004 reading file " + name + " (GetDir)";
        return result;
    }

    image_ = std::move(bytes);
    fileSize_ = fileSize < 0 ? static_cast<std::int64_t>(image_.size()) : fileSize;
    sbkPos_ = chunks.sbkPos;
    sdbPos_ = sdbPos;
    loadedName_ = name;
    // Bytes from memory come from no file; LoadFile stamps its own.
    stampPath_.clear();
    stamp_.reset();
    fileLoaded_ = true;
    history_.Clear();
    revision_ = NextRevision();
    SetFileModified(false);
    result.items = ListItems();
    result.ok = true;
    return result;
}

std::size_t Document::GetList(int a) const {
    if (a < 0 || a >= kSetListCount || image_.empty())
        throw std::out_of_range("set list index out of range");
    const std::size_t base = sbkPos_ + kChunkHeaderSize + static_cast<std::size_t>(a) * kSetListSize;
    if (base + kSetListSize > image_.size()) throw std::out_of_range("set list beyond the image");
    return base;
}

std::size_t Document::GetDir(int a) const {
    if (a < 0 || a >= kSetListCount || image_.empty() || sdbPos_ == 0)
        throw std::out_of_range("directory index out of range");
    const std::size_t base = sdbPos_ + kChunkHeaderSize + static_cast<std::size_t>(a) * kDirEntrySize;
    if (base + kDirEntrySize > image_.size()) throw std::out_of_range("directory beyond the image");
    return base;
}

std::span<const std::uint8_t> Document::Bytes(std::size_t pos, std::size_t count) const {
    if (pos > image_.size() || count > image_.size() - pos)
        throw std::out_of_range("read beyond the image");
    return std::span<const std::uint8_t>(image_).subspan(pos, count);
}

void Document::WriteBytes(std::size_t pos, std::span<const std::uint8_t> bytes) {
    if (pos > image_.size() || bytes.size() > image_.size() - pos)
        throw std::out_of_range("write beyond the image");
    if (bytes.empty()) return;
    history_.BeforeWrite(*this, pos, bytes);
    // memmove: callers may pass a span of the image itself.
    std::memmove(image_.data() + pos, bytes.data(), bytes.size());
    ++writeCount_;
    revision_ = NextRevision();
}

void Document::SetFileModified(bool modified) {
    if (!modified) cleanWriteCount_ = writeCount_;
    if (fileModified_ == modified) return;
    fileModified_ = modified;
    if (listener_ != nullptr) listener_->FileModifiedChanged(modified);
}

void Document::WriteByte(std::size_t pos, std::uint8_t value) {
    WriteBytes(pos, std::span<const std::uint8_t>(&value, 1));
}

std::vector<std::string> Document::ListItems() const {
    std::vector<std::string> items;
    items.reserve(kSetListCount);
    for (int a = 0; a < kSetListCount; ++a) items.push_back(ItemText(a, GetListName(a)));
    return items;
}

std::uint8_t Document::StoredChecksum() const { return Bytes(SbkChecksumPos(), 1)[0]; }

std::uint8_t Document::ComputeChecksum() const {
    const auto range = Bytes(sbkPos_ + kChecksumFirst, kChecksumCount);
    // The checksum is the sum modulo 256, which a byte-wide sum that wraps keeps exactly; byte
    // lanes let the compiler add 16 or 32 bytes at a time.
    std::uint8_t sum = 0;
    for (const std::uint8_t b : range) sum = static_cast<std::uint8_t>(sum + b);
    return sum;
}

}  // namespace velmar
