// Field accessors of set list, slot and directory records. Several fields share bytes, so
// every writer changes only its own bits.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "document/Document.h"
#include "document/SlotValues.h"

namespace velmar {

namespace {

// True for exactly the seven byte values listed, tested one byte at a time. SetSlotComment uses it
// only to report umlautSeen to the listener and stores the byte unchanged.
[[nodiscard]] bool IsUmlaut(unsigned char c) {
    switch (c) {
        case 0xE4:
        case 0xF6:
        case 0xFC:
        case 0xC4:
        case 0xD6:
        case 0xDC:
        case 0xDF:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string Document::ReadText(std::size_t pos, std::size_t size) const {
    // A field holds its text and then zeros; the finder reads every comment of the file per
    // search, so that case is found with the library's scans. Zeros inside the text are
    // skipped, as the instrument does.
    const auto bytes = Bytes(pos, size);
    const auto* begin = reinterpret_cast<const char*>(bytes.data());
    // The first zero byte; with none the field is all text and is returned whole.
    const auto* zero = static_cast<const char*>(std::memchr(begin, 0, bytes.size()));
    if (zero == nullptr) return std::string(begin, bytes.size());
    static constexpr char kZeros[64] = {};
    const char* end = begin + bytes.size();
    const char* at = zero;
    // Compares everything after the first zero against zeros in chunks of up to 64 bytes. For a
    // 24-byte field holding "Piano", the zero is at 5, one 19-byte chunk matches, `at` reaches the
    // end and the result is the five letters.
    while (at < end) {
        const std::size_t n =
            std::min<std::size_t>(sizeof kZeros, static_cast<std::size_t>(end - at));
        if (std::memcmp(at, kZeros, n) != 0) break;
        at += n;
    }
    if (at >= end) return std::string(begin, zero);
    std::string text;
    text.reserve(bytes.size());
    // Text continues after a zero, so every zero is dropped: the bytes "Pi", 0, "ano" read
    // "Piano".
    for (std::uint8_t b : bytes)
        if (b != 0) text.push_back(static_cast<char>(b));
    return text;
}

void Document::WriteName(std::size_t pos, std::size_t mirrorPos, bool mirror,
                         std::string_view text) {
    // Zero-filled, so a shorter text is padded with zeros and a longer one is cut at kNameSize
    // bytes.
    std::array<std::uint8_t, kNameSize> bytes{};
    for (std::size_t i = 0; i < kNameSize && i < text.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(text[i]);
    WriteBytes(pos, bytes);
    // The directory copy gets the same bytes, so both places read alike.
    if (mirror) WriteBytes(mirrorPos, bytes);
}

std::string Document::GetListName(int a) const {
    return ReadText(GetList(a), kNameSize);
}

void Document::SetListName(int a, std::string_view text) {
    const bool mirror = HasDirectory();
    // Without a directory the mirror position is 0 and is never written.
    WriteName(GetList(a), mirror ? GetDir(a) : 0, mirror, text);
}

std::string Document::GetSlotName(int a, int s) const {
    return ReadText(SlotPos(a, s), kNameSize);
}

void Document::SetSlotName(int a, int s, std::string_view text) {
    const bool mirror = HasDirectory();
    WriteName(SlotPos(a, s), mirror ? GetDir(a) + DirSlotOffset(s) : 0, mirror, text);
    // The listener gets the name as read back, that is cut to kNameSize and with zeros skipped,
    // not the text passed in.
    if (listener_) listener_->SlotNameWritten(a, s, GetSlotName(a, s));
}

std::string Document::GetSlotComment(int a, int s) const {
    return ReadText(SlotPos(a, s) + kSlotComment, kCommentSize);
}

CommentWrite Document::SetSlotComment(int a, int s, std::string_view text, bool showTabInfo) {
    CommentWrite result;
    // An equal text writes nothing and reports changed false, so an enclosing EditStep sees no
    // write. A text longer than the field never compares equal and is always written.
    if (text == GetSlotComment(a, s)) return result;
    std::array<std::uint8_t, kCommentSize> bytes{};
    for (std::size_t i = 0; i < kCommentSize && i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // Tabs are stored as spaces. Other bytes, umlauts included, are stored unchanged.
        if (c == '\t') {
            c = ' ';
            result.tabsReplaced = true;
        } else if (IsUmlaut(c)) {
            result.umlautSeen = true;
        }
        bytes[i] = c;
    }
    // The whole field is written, so the zeros clear any longer old comment.
    WriteBytes(SlotPos(a, s) + kSlotComment, bytes);
    result.changed = true;
    if (listener_) {
        // The tab notice is optional, but SlotCommentWritten is sent on every real change.
        if (showTabInfo && result.tabsReplaced) listener_->TabsReplaced();
        listener_->SlotCommentWritten(result.umlautSeen);
    }
    return result;
}

std::uint8_t Document::SlotByte(int a, int s, std::size_t offset) const {
    return Bytes(SlotPos(a, s) + offset, 1)[0];
}

// The texts are the value formatters' (document/SlotValues.h), so what is shown and what is
// taken back in a chooser or an import always agree.
std::string Document::GetSoundText(int a, int s, bool shortForm) const {
    return FormatSound(GetSound(*this, a, s), shortForm);
}

// Copies the three bytes from kSlotSoundType on as they are, so the colour and font size bits that
// share the first byte are copied too.
void Document::CopySound(int fromList, int fromSlot, int toList, int toSlot) {
    const auto from = Bytes(SlotPos(fromList, fromSlot) + kSlotSoundType, 3);
    const std::array<std::uint8_t, 3> sound{from[0], from[1], from[2]};
    WriteBytes(SlotPos(toList, toSlot) + kSlotSoundType, sound);
}

std::string Document::GetVolumeText(int a, int s) const {
    return VolumeText(GetVolume(*this, a, s));
}

std::string Document::GetTransposeText(int a, int s) const {
    return TransposeText(GetTranspose(*this, a, s));
}

std::string Document::GetHoldText(int a, int s) const {
    return HoldText(GetHoldCode(*this, a, s));
}

int Document::GetSlotColorIndex(int a, int s) const {
    // Bits 2-5 of the type byte, 0..15: for 0x5D, 0x5D & 0x3C = 0x1C, shifted right by 2 gives 7.
    return (SlotByte(a, s, kSlotSoundType) & 0x3C) >> 2;
}

std::uint32_t Document::GetSlotColor(int a, int s) const {
    return kSlotColors[static_cast<std::size_t>(GetSlotColorIndex(a, s))].rgb;
}

void Document::SetSlotColor(int a, int s, int colorIndex) {
    const std::size_t pos = SlotPos(a, s) + kSlotSoundType;
    const auto old = Bytes(pos, 1)[0];
    // Masking before shifting keeps any int argument free of overflow; the stored bits are the
    // same.
    WriteByte(pos, static_cast<std::uint8_t>((old & 0xC3) | ((colorIndex & 0x0F) << 2)));
    if (listener_) listener_->SlotColorWritten(a, s);
}

int Document::GetSlotFontSize(int a, int s) const {
    // A 3-bit code: bits 6-7 of the type byte are its low two bits and bit 4 of the extra byte is
    // its top bit. Type byte 0xC0 with extra 0x10 gives 3 | 4 = 7.
    return (SlotByte(a, s, kSlotSoundType) >> 6) | ((SlotByte(a, s, kSlotExtra) & 0x10) >> 2);
}

void Document::SetSlotFontSize(int a, int s, int code) {
    const std::size_t base = SlotPos(a, s);
    const auto b24 = Bytes(base + kSlotSoundType, 1)[0];
    const auto b29 = Bytes(base + kSlotExtra, 1)[0];
    // Keeps the type and colour bits (0-5) and writes code bits 0-1 into bits 6-7.
    WriteByte(base + kSlotSoundType,
              static_cast<std::uint8_t>((b24 & 0x3F) | ((code & 0x03) << 6)));
    // Keeps every bit but bit 4, which takes code bit 2.
    WriteByte(base + kSlotExtra, static_cast<std::uint8_t>((b29 & 0xEF) | ((code & 0x04) << 2)));
}

}  // namespace velmar
