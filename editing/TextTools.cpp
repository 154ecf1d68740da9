/*
 * Byte-string, path, environment, temporary-file and similarity helpers, all free functions with
 * no shared state. Case changes and letter tests touch only ASCII a–z and A–Z, so other bytes of
 * the single-byte code page pass through unchanged. Paths travel as UTF-8 strings and become
 * std::filesystem paths through Utf8Path, and on Windows the wide system calls are used so that
 * every name can be opened. TempDirectory, TempFilePath, ForeignFileRefusal and the byte read and
 * write functions together give the program its own files in the temporary directory, each checked
 * for a foreign owner before it is touched. TextSimilarity reduces an edit distance to a
 * percentage through SimilarityFromDistance.
 */
#include "editing/TextTools.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "document/AtomicFile.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#else
#include <sys/stat.h>
#include <unistd.h>
extern char** environ;
#endif

namespace velmar {

namespace fs = std::filesystem;

namespace {

[[nodiscard]] bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
[[nodiscard]] bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
[[nodiscard]] char ToUpper(char c) {
    // Subtracting 32 moves an ASCII lower-case letter to its upper-case partner, e.g. 'a' (97) to
    // 'A' (65); every other byte is returned as is.
    return IsLower(c) ? static_cast<char>(c - 32) : c;
}
[[nodiscard]] char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c + 32) : c;
}
[[nodiscard]] int Len(std::string_view t) {
    return static_cast<int>(t.size());
}

}  // namespace

// Only pads and never cuts: ("ab", '.', 5) gives "ab...", while a width at or below the length, or
// a negative one, returns the text unchanged.
std::string PadRight(std::string_view text, char fill, int width) {
    std::string out(text);
    if (Len(out) < width) out.append(static_cast<std::size_t>(width - Len(out)), fill);
    return out;
}

std::string StripDigitsAndBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && !(c >= '0' && c <= '9')) out.push_back(c);
    return out;
}

// The reserve covers the largest possible result, since each input byte yields at most one output
// byte.
std::string ReplaceChar(std::string_view text, char oldCh, char newCh) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != oldCh)
            out.push_back(c);
        else if (newCh != '\0')
            out.push_back(newCh);
    }
    return out;
}

std::string RemoveChar(std::string_view text, char ch) {
    return ReplaceChar(text, ch, '\0');
}

// Every byte is stored at `to`, but `to` only moves past bytes other than ch, so the next byte
// overwrites a dropped one. For out "x", text "a-b" and ch '-', the buffer grows to 4, 'b' lands
// where '-' was written, and the final resize leaves "xab".
void AppendWithoutChar(std::string_view text, char ch, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + text.size());
    char* to = out.data() + start;
    for (char c : text) {
        *to = c;
        to += c != ch;
    }
    // Cuts off the space that was reserved for the dropped bytes.
    out.resize(static_cast<std::size_t>(to - out.data()));
}

std::string RightPart(std::string_view text, int n) {
    if (n <= 0) return {};
    if (n >= Len(text)) return std::string(text);
    return std::string(text.substr(text.size() - static_cast<std::size_t>(n)));
}

std::string DropRight(std::string_view text, int n) {
    if (n <= 0) return std::string(text);
    if (n >= Len(text)) return {};
    return std::string(text.substr(0, text.size() - static_cast<std::size_t>(n)));
}

// Keeps the last length − n bytes: ("abcdef", 2) becomes RightPart(…, 4) = "cdef". A zero or
// negative n keeps the whole text and an n at or beyond the length gives an empty one, through
// RightPart's own bounds.
std::string DropLeft(std::string_view text, int n) {
    return RightPart(text, Len(text) - n);
}

// Upper-cases the first byte and every byte after a blank and lower-cases all the others, so
// "hELLO wORLD" becomes "Hello World". The blank test reads the unchanged input.
std::string FirstLetterUpper(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = (i == 0 || text[i - 1] == ' ') ? ToUpper(text[i]) : ToLower(text[i]);
    return out;
}

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), ToUpper);
    return out;
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), ToLower);
    return out;
}

// Returns everything after the last '\' or '/', e.g. "a/b\c.txt" gives "c.txt", and the whole text
// when neither separator is present.
std::string ExtractNamePart(std::string_view path) {
#if defined(_WIN32)
    // A drive-relative name: "D:live.pcg".
    if (path.size() >= 2 && path[1] == ':' && (IsUpper(path[0]) || IsLower(path[0])))
        path.remove_prefix(2);
#endif
    const auto cut = path.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

// Building from a u8string makes the bytes count as UTF-8 whatever the current locale is.
fs::path Utf8Path(std::string_view path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}

std::string PathToUtf8(const fs::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

std::FILE* OpenFileUtf8(std::string_view path, const char* mode) {
#if defined(_WIN32)
    // fopen takes the ANSI code page on Windows; the wide call takes every name.
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    // The mode is widened byte by byte, which holds for ASCII mode strings such as "rb".
    return _wfopen(Utf8Path(path).c_str(), wideMode.c_str());
#else
    return std::fopen(Utf8Path(path).c_str(), mode);
#endif
}

// lexically_normal resolves "." and ".." by text alone without going to the file system, so
// "dir/../a.txt" and "a.txt" compare equal, while two different links to one file do not.
bool SamePath(std::string_view a, std::string_view b) {
    std::error_code ec;
    auto normal = [&ec](std::string_view p) {
        return fs::absolute(Utf8Path(p), ec).lexically_normal();
    };
    return normal(a) == normal(b);
}

std::int64_t FileSizeOf(std::string_view path) {
    std::error_code ec;
    const fs::path p = fs::absolute(Utf8Path(path), ec);
    if (ec) return -1;
    const auto status = fs::status(p, ec);
    if (ec || !fs::exists(status)) return -1;
    // A directory counts as size 0, so callers can tell an existing directory (0) from a missing
    // entry (−1).
    if (fs::is_directory(status)) return 0;
    const auto size = fs::file_size(p, ec);
    if (ec) return -1;
    return static_cast<std::int64_t>(size);
}

bool DirExists(std::string_view path) {
    std::error_code ec;
    // The empty string is turned down before any conversion or file-system query is made.
    return !path.empty() && fs::is_directory(Utf8Path(path), ec);
}

std::optional<FileStamp> FileStampOf(std::string_view path) {
    const fs::path p = Utf8Path(path);
#if defined(_WIN32)
    // MinGW's std::filesystem keeps whole seconds; the system keeps steps of 100 ns.
    const HANDLE h = CreateFileW(p.c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool read = GetFileInformationByHandle(h, &info) != 0;
    // The handle is closed before the result is checked, so it is released on failure as well.
    CloseHandle(h);
    if (!read || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
    const auto join = [](DWORD high, DWORD low) {
        // Joins two 32-bit halves into one 64-bit value; the size and the write time are both
        // stored as such pairs.
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
    };
    // Steps of 100 ns since 1601, counted from 1970 so that nanoseconds fit.
    constexpr std::int64_t kTicksBefore1970 = 116444736000000000;
    const std::int64_t ticks =
        join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
    return FileStamp{join(info.nFileSizeHigh, info.nFileSizeLow), (ticks - kTicksBefore1970) * 100};
#else
    std::error_code ec;
    // file_size fails on a directory, which therefore yields nothing, as on Windows.
    const auto size = fs::file_size(p, ec);
    if (ec) return std::nullopt;
    const auto modified = fs::last_write_time(p, ec);
    if (ec) return std::nullopt;
    return FileStamp{
        static_cast<std::int64_t>(size),
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count()};
#endif
}

namespace {

// "NAME=value" with the name matching ignoring ASCII case: the value, else nothing.
[[nodiscard]] std::optional<std::string> EntryValue(std::string_view entry, std::string_view name) {
    // An entry must be longer than the name and have '=' right after it, so "TEMP=" gives an empty
    // value and "TEMPX=1" does not match "TEMP". Example: "Temp=/x" against "TEMP" gives "/x".
    if (entry.size() <= name.size() || entry[name.size()] != '=') return std::nullopt;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (ToUpper(entry[i]) != ToUpper(name[i])) return std::nullopt;
    return std::string(entry.substr(name.size() + 1));
}

#if defined(_WIN32)
// Unpaired surrogates become U+FFFD instead of failing.
[[nodiscard]] std::string Utf8FromWide(std::wstring_view text) {
    if (text.empty()) return {};
    const int wide = static_cast<int>(text.size());
    // Two passes: the first call with no buffer returns the UTF-8 byte count and the second fills
    // a string of exactly that size. With an explicit length, no terminator is added.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, out.data(), n, nullptr, nullptr);
    return out;
}
#endif

}  // namespace

std::string EnvironmentValue(std::string_view name) {
    if (name.empty()) return {};
#if defined(_WIN32)
    // The system's block in UTF-16: the narrow one is in the ANSI code page, which cannot hold
    // every user name (C:\Users\<name>\AppData\Local\Temp) and is not the UTF-8 paths use.
    wchar_t* block = GetEnvironmentStringsW();
    if (block == nullptr) return {};
    std::string value;
    // The block holds NUL-terminated "NAME=value" entries and ends with an empty one, so each step
    // moves past an entry and its terminator.
    for (const wchar_t* entry = block; *entry != L'\0';) {
        const std::wstring_view e(entry);
        entry += e.size() + 1;
        if (auto found = EntryValue(Utf8FromWide(e), name)) {
            value = std::move(*found);
            // The loop uses break rather than return so that the block is always freed below.
            break;
        }
    }
    FreeEnvironmentStringsW(block);
    return value;
#else
    if (environ == nullptr) return {};
    // The first matching entry wins, as it does on Windows.
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (auto found = EntryValue(*entry, name)) return *found;
    return {};
#endif
}

std::string TempDirectory() {
    // Accepts a directory that exists or that create_directories manages to make.
    auto usable = [](const std::string& dir) {
        if (dir.empty()) return false;
        if (DirExists(dir)) return true;
        std::error_code ec;
        fs::create_directories(Utf8Path(dir), ec);
        return DirExists(dir);
    };
    auto trimmed = [](std::string dir) {
        while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
        return dir;
    };
    for (const char* var : {"TEMP", "TMP"}) {
        const std::string value = EnvironmentValue(var);
        if (value.empty()) continue;
        // The first variable that is set decides, as long as its directory can be had.
        if (usable(value)) return trimmed(value);
        // A variable that is set but cannot be used skips TMP as well and goes on to the
        // platform's directory.
        break;
    }
    std::error_code ec;
    const std::string fallback = PathToUtf8(fs::temp_directory_path(ec));
    if (!ec && usable(fallback)) return trimmed(fallback);
#if defined(_WIN32)
    // The last resort is returned without any check; as a result, this function never returns an
    // empty string.
    return "c:";
#else
    return "/tmp";
#endif
}

std::string TempFilePath(std::string_view fileName) {
    // Joined as text: a path operator would make "c:" and a name the drive-relative "c:name".
    std::string dir = TempDirectory();
    // back() is valid because TempDirectory never returns an empty string. Either a '/' or the
    // platform's own separator already at the end prevents a doubled one.
    if (dir.back() != '/' && dir.back() != static_cast<char>(fs::path::preferred_separator))
        dir += static_cast<char>(fs::path::preferred_separator);
    return dir + std::string(fileName);
}

std::optional<std::string> ForeignFileRefusal(std::string_view path) {
#if defined(_WIN32)
    (void)path;
    return std::nullopt;
#else
    const fs::path p = Utf8Path(path);
    struct stat st {};
    // lstat looks at a link itself and not at its target; a missing path gives no refusal.
    if (::lstat(p.c_str(), &st) != 0) return std::nullopt;
    // A link owned by another user is refused without following it.
    bool foreign = st.st_uid != ::geteuid();
    // A link of our own may still name another user's file.
    if (!foreign && S_ISLNK(st.st_mode) && ::stat(p.c_str(), &st) == 0)
        foreign = st.st_uid != ::geteuid();
    if (!foreign) return std::nullopt;
    return "The file " + std::string(path) +
           " belongs to another user: it is neither read nor replaced!";
#endif
}

std::optional<std::string> WriteBytesToFile(const std::vector<std::uint8_t>& buffer,
                                            std::string_view path, std::size_t count) {
    if (auto refusal = ForeignFileRefusal(path)) return refusal;
    // The count is clipped to the buffer's size, so an empty buffer or a zero count writes an
    // empty file.
    const std::size_t n = buffer.empty() ? 0 : std::min(count, buffer.size());
    AtomicWriteOptions options;
    options.privateToUser = true;
    // A result from WriteFileAtomically that tests true is treated as failure.
    if (WriteFileAtomically(std::string(path), std::span(buffer.data(), n), options))
        return "Cannot create file " + std::string(path);
    return std::nullopt;
}

std::optional<std::string> ReadBytesFromFile(std::vector<std::uint8_t>& buffer,
                                             std::string_view path, std::size_t count) {
    // An empty buffer reports success without even checking that the file exists.
    if (buffer.empty()) return std::nullopt;
    if (auto refusal = ForeignFileRefusal(path)) return refusal;
    // Opening a named pipe or a device could block or never end.
    std::error_code ec;
    if (!fs::is_regular_file(Utf8Path(path), ec)) return "Cannot open file " + std::string(path);
    std::FILE* f = OpenFileUtf8(path, "rb");
    if (f == nullptr) return "Cannot open file " + std::string(path);
    const std::size_t want = std::min(count, buffer.size());
    const std::size_t got = std::fread(buffer.data(), 1, want, f);
    std::fclose(f);
    // Reading fewer than `count` bytes, as with a short file, is reported as a read error.
    if (got < count) return std::string("Stream read error");
    return std::nullopt;
}

bool IsSimilarName(std::string_view a, std::string_view b) {
    // Keeps only the ASCII letters, lower-cased, so "Piano 1" and "piano-2" both reduce to "piano"
    // and count as similar; digits, blanks, punctuation and non-ASCII bytes all drop out.
    auto letters = [](std::string_view t) {
        std::string out;
        for (char c : t) {
            const char l = ToLower(c);
            if (IsLower(l)) out.push_back(l);
        }
        return out;
    };
    return letters(a) == letters(b);
}

int SimilarityFromDistance(std::size_t distance, std::size_t maxLen) {
    // Two empty texts count as identical.
    if (maxLen == 0) return 100;
    // nearbyint under the default rounding mode takes halves to the even neighbour.
    const double r =
        std::nearbyint(static_cast<double>(distance) / static_cast<double>(maxLen) * 100.0);
    // Example: a distance of 1 over 8 is 12.5, which rounds to 12, giving 88; 3 over 8 is 37.5,
    // which rounds to 38, giving 62. The floor of 0 only matters if the distance exceeds maxLen.
    return std::max(0, 100 - static_cast<int>(r));
}

int TextSimilarity(std::string_view a, std::string_view b) {
    const std::string x = RemoveChar(a, ' ');
    const std::string y = RemoveChar(b, ' ');
    const std::size_t n = x.size();
    const std::size_t m = y.size();
    // Full (n+1) x (m+1) table of the edit distance, kept one row at a time.
    std::vector<std::size_t> prev(m + 1), cur(m + 1);
    // Row 0: turning an empty prefix into the first j bytes takes j insertions.
    for (std::size_t j = 0; j <= m; ++j) prev[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        cur[0] = i;
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = x[i - 1] == y[j - 1] ? 0 : 1;
            // The cheapest of a deletion, an insertion, or a match or substitution. Example:
            // "kitten" against "sitting" ends at 3, and 3 over 7 becomes 43, giving 57.
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
        }
        // After the last swap, prev holds row n. When x is empty the loop never runs and prev[m]
        // stays m.
        std::swap(prev, cur);
    }
    return SimilarityFromDistance(prev[m], std::max(n, m));
}

}  // namespace velmar
