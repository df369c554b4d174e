#include "values/shown_text.h"

#include <algorithm>

namespace values {
namespace {

// Code page 1252 from 0x80 to 0x9F; its five unassigned bytes keep their
// control characters, as Windows maps them. From 0xA0 up it is Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool HasHighByte(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

char32_t Windows1252CodePoint(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char32_t{b};
}

// The UTF-8 bytes of a code point into `out`; their count.
size_t EncodeUtf8(char32_t u, char (&out)[4]) {
    if (u < 0x80) {
        out[0] = static_cast<char>(u);
        return 1;
    }
    constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    const size_t n = u < 0x800 ? 2 : u < 0x10000 ? 3 : 4;
    for (size_t k = n - 1; k > 0; --k, u >>= 6) out[k] = static_cast<char>(0x80 | (u & 0x3F));
    out[0] = static_cast<char>(kLead[n] | u);
    return n;
}

size_t Utf8OfWindows1252(char c, char (&out)[4]) { return EncodeUtf8(Windows1252CodePoint(c), out); }

// Whether a code page text shows as the UTF-8 text, compared as it is
// converted rather than after.
bool Windows1252ShowsAs(std::string_view text, std::string_view utf8) {
    size_t at = 0;
    char bytes[4];
    for (const char c : text) {
        const size_t n = Utf8OfWindows1252(c, bytes);
        if (utf8.size() - at < n || utf8.substr(at, n) != std::string_view(bytes, n)) return false;
        at += n;
    }
    return at == utf8.size();
}

}  // namespace

bool IsUtf8(std::string_view s) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    for (size_t i = 0; i < s.size();) {
        const unsigned char lead = byte(i);
        size_t length = 1;
        // The second byte's range rules out overlong forms, surrogates and
        // code points beyond U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high) return false;
        for (size_t k = 2; k < length; ++k)
            if ((byte(i + k) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

std::string Utf8FromWindows1252(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    char bytes[4];
    for (const char c : s) out.append(bytes, Utf8OfWindows1252(c, bytes));
    return out;
}

std::string ShownUtf8(std::string_view s) { return IsUtf8(s) ? std::string(s) : Utf8FromWindows1252(s); }

Characters::Characters(std::string_view text) : text_(text), multiByte_(HasHighByte(text) && IsUtf8(text)) {}

long Characters::Count() const { return Before(text_.size()); }

size_t Characters::Offset(long n) const {
    if (n <= 0) return 0;
    if (!multiByte_) return std::min(static_cast<size_t>(n), text_.size());
    for (size_t i = 0; i < text_.size(); ++i)
        if (!IsContinuation(text_[i]) && n-- == 0) return i;
    return text_.size();
}

long Characters::Before(size_t at) const {
    const std::string_view head = text_.substr(0, at);
    if (!multiByte_) return static_cast<long>(head.size());
    return static_cast<long>(std::count_if(head.begin(), head.end(), [](char c) { return !IsContinuation(c); }));
}

char32_t Characters::CodePoint(size_t at) const {
    if (!multiByte_) return Windows1252CodePoint(text_[at]);
    const unsigned char lead = static_cast<unsigned char>(text_[at]);
    if (lead < 0x80) return lead;
    // The text is well-formed: the lead byte tells the length.
    const size_t length = Utf8Length(text_[at]);
    char32_t u = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) u = (u << 6) | (static_cast<unsigned char>(text_[at + k]) & 0x3F);
    return u;
}

size_t Utf8Length(char lead) {
    const unsigned char u = static_cast<unsigned char>(lead);
    return u < 0x80 ? 1 : u < 0xE0 ? 2 : u < 0xF0 ? 3 : 4;
}

std::string Utf8Of(char32_t codePoint) {
    char bytes[4];
    return std::string(bytes, EncodeUtf8(codePoint, bytes));
}

long ShownCharacters(std::string_view s) { return Characters(s).Count(); }

bool SameShownText(std::string_view a, std::string_view b) {
    if (a == b) return true;
    // Texts that differ show alike only when one is UTF-8 and the other is
    // not, which takes a byte beyond ASCII.
    if (!HasHighByte(a) && !HasHighByte(b)) return false;
    const bool utf8A = IsUtf8(a), utf8B = IsUtf8(b);
    if (utf8A == utf8B) return false;
    return utf8A ? Windows1252ShowsAs(b, a) : Windows1252ShowsAs(a, b);
}

ShownName::ShownName(std::string_view name) : name_(name), plain_(!HasHighByte(name)) {
    if (!plain_ && !IsUtf8(name)) converted_ = Utf8FromWindows1252(name);
}

bool ShownName::Matches(std::string_view other) const {
    if (other == name_) return true;
    // Any byte beyond ASCII shows as a character beyond it, in either encoding.
    if (plain_) return false;
    const std::string_view shown = converted_.empty() ? name_ : std::string_view(converted_);
    return IsUtf8(other) ? other == shown : Windows1252ShowsAs(other, shown);
}

}  // namespace values
