/*
 * Parses the words of a scenario script: a name with an optional index in parentheses, dialog
 * button names, key names with Shift+ and Ctrl+ prefixes, and single characters. Each lookup
 * returns -1 for a word it does not know.
 */
#include "scenario/scenario_words.h"

#include <locale>
#include <utility>

#include "forms/control.h"
#include "forms/services.h"
#include "values/shown_text.h"

namespace scenario {

// "Text1(3)" gives name "Text1" and index 3. A string with no '(' or not ending in ')' is kept
// whole with index -1. std::stoi reads the digits after '(' and throws when none start there.
void SplitIndex(const std::string& s, std::string& name, int& index) {
    auto open = s.find('(');
    if (open == std::string::npos || s.back() != ')') {
        name = s;
        index = -1;
        return;
    }
    name = s.substr(0, open);
    index = std::stoi(s.substr(open + 1));
}

int ButtonCode(const std::string& b) {
    if (b == "OK") return forms::vbOK;
    if (b == "Cancel") return forms::vbCancel;
    if (b == "Yes") return forms::vbYes;
    if (b == "No") return forms::vbNo;
    if (b == "Abort") return forms::vbAbort;
    if (b == "Retry") return forms::vbRetry;
    if (b == "Ignore") return forms::vbIgnore;
    return -1;
}

// Prefixes are stripped only in the order Shift+ then Ctrl+. So "Shift+Ctrl+a" sets both masks and
// leaves "a", which the Ctrl rule turns into 'A'. Without Ctrl, a lone letter matches no name and
// gives -1.
int KeyCodeByName(std::string k, int& shift) {
    shift = 0;
    for (const auto& [prefix, mask] : {std::pair{"Shift+", forms::kShiftMask}, {"Ctrl+", forms::kCtrlMask}}) {
        if (k.rfind(prefix, 0) != 0) continue;
        shift |= mask;
        k.erase(0, std::string(prefix).size());
    }
    // A letter's key is its ASCII capital, in every locale.
    if ((shift & forms::kCtrlMask) && k.size() == 1 && std::isalpha(k[0], std::locale::classic()))
        return std::toupper(k[0], std::locale::classic());
    if (k == "Enter") return forms::kKeyReturn;
    if (k == "Escape") return forms::kKeyEscape;
    if (k == "Backspace") return forms::kKeyBack;
    if (k == "Delete") return forms::kKeyDelete;
    if (k == "Insert") return forms::kKeyInsert;
    if (k == "Tab") return forms::kKeyTab;
    if (k == "Space") return forms::kKeySpace;
    if (k == "PageUp") return forms::kKeyPageUp;
    if (k == "PageDown") return forms::kKeyPageDown;
    if (k == "Up") return forms::kKeyUp;
    if (k == "Down") return forms::kKeyDown;
    if (k == "Home") return forms::kKeyHome;
    if (k == "End") return forms::kKeyEnd;
    if (k == "Left") return forms::kKeyLeft;
    if (k == "Right") return forms::kKeyRight;
    return -1;
}

// Invalid UTF-8 is refused before its characters are counted.
bool IsOneCharacter(const std::string& k) { return values::IsUtf8(k) && values::ShownCharacters(k) == 1; }

}  // namespace scenario
