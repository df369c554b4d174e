/*
 * Sorts event type text into tephra or void by searching for a lowercase or capitalized word
 * anywhere in the text. GetTephraName strips the tephra word and one neighbouring character from
 * either end, then trims what is left.
 */
#include "model/event_types.h"

#include "values/values.h"

namespace model {
namespace {

bool IsWord(std::string_view s, std::string_view lower, std::string_view capital) { return s == lower || s == capital; }

bool Contains(std::string_view type, std::string_view lower, std::string_view capital) {
    return type.find(lower) != std::string_view::npos || type.find(capital) != std::string_view::npos;
}

}  // namespace

bool IsTephra(std::string_view type) { return type.size() >= 6 && Contains(type, "tephra", "Tephra"); }

bool IsVoid(std::string_view type) { return type.size() >= 4 && Contains(type, "void", "Void"); }

// "Tephra AT" (n 9) has the word at position 1, so 7 characters are cut and "AT" is left. "AT
// tephra" has it at position 4 (n - 5), so 7 are cut from the back and "AT" is left. A word found
// anywhere else gives empty text; a type of six characters or fewer is returned unchanged.
std::string GetTephraName(std::string_view type) {
    const long n = values::Len(type);
    if (n <= 6) return std::string(type);
    auto tephraAt = [&](long start) { return IsWord(values::Mid(type, start, 6), "tephra", "Tephra"); };
    long cutFront = 0, cutBack = 0;
    if (tephraAt(1)) {
        cutFront = 7;
    } else if (tephraAt(2)) {
        cutFront = 8;
    } else if (tephraAt(n - 5)) {
        cutBack = 7;
    } else if (tephraAt(n - 6)) {
        cutBack = 8;
    } else {
        return {};
    }
    // For example, "(tephra" (n 7) would need 8 characters cut, so it is returned unchanged.
    if (cutFront + cutBack > n) return std::string(type);
    return values::Trim(values::Mid(type, cutFront + 1, n - cutFront - cutBack));
}

}  // namespace model
