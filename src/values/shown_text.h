#pragma once
// Texts as a person sees them. The program keeps a file's bytes as it read
// them; files of the old platform, and those spreadsheet programs of its
// time saved, hold its Windows code page (1252), a byte a character, where
// newer files hold UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace values {

// Whether a text is well-formed UTF-8. A text that is not is taken for one
// of code page 1252.
bool IsUtf8(std::string_view s);

// Code page 1252 bytes as UTF-8.
std::string Utf8FromWindows1252(std::string_view s);

// The text as it shows, in UTF-8: UTF-8 as it is, any other text read as
// code page 1252.
std::string ShownUtf8(std::string_view s);

// A text's characters as it shows them, its encoding told once for all of
// them: a character is a byte in a text of ASCII or of the code page, a
// whole UTF-8 sequence in any other text. Positions count characters from
// 0; the bytes stay the text's own, so a piece of a name is written back as
// the file had it. The text must outlive this view of it.
class Characters {
public:
    explicit Characters(std::string_view text);
    long Count() const;
    // The byte at which character n begins; the text's size from its count on.
    size_t Offset(long n) const;
    // How many characters begin before byte `at`.
    long Before(size_t at) const;
    // The character that begins at byte `at`, as a Unicode code point.
    char32_t CodePoint(size_t at) const;

private:
    std::string_view text_;
    bool multiByte_;  // UTF-8 with characters beyond ASCII
};

// The bytes of the UTF-8 character that begins with `lead`.
size_t Utf8Length(char lead);

// A Unicode code point as UTF-8.
std::string Utf8Of(char32_t codePoint);

// How many characters the text shows.
long ShownCharacters(std::string_view s);

// Whether two texts show alike, each in the encoding it is taken for: a name
// typed, or read from a UTF-8 file, is the same name in a file of the old
// code page.
bool SameShownText(std::string_view a, std::string_view b);

// A name sought among many: SameShownText(name, other) for each other name,
// with the name shown once rather than at every comparison. Names of equal
// bytes match at the cost of their comparison alone. The name must outlive
// the matcher.
class ShownName {
public:
    explicit ShownName(std::string_view name);
    bool Matches(std::string_view other) const;

private:
    std::string_view name_;
    std::string converted_;  // the name as UTF-8, where it is of the code page
    bool plain_;             // ASCII: only its own bytes show alike
};

}  // namespace values
