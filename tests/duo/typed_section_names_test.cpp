// A section name of the old code page (Windows-1252) typed, in UTF-8, into
// either window's section box: the window goes to the section and the text
// stays as the person typed it, the caret where they left it.
#include <fstream>
#include <iterator>

#include "duo_window_fixture.h"

namespace duo_test {
namespace {

class TypedSectionNames : public DuoWindowTest {
protected:
    // The example with section 02 of one bore hole renamed "é02" in the code
    // page, under the example's name, which carries its version.
    std::string Renamed(const std::string& example, const std::string& section) {
        std::ifstream in(kExamples + example, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        for (const char* end : {"-top", "-Bot"}) {
            const std::string label = section + "-02" + end;
            text.replace(text.find(label), label.size(), section + "-\xE9" "02" + end);
        }
        return WriteFile(example, text);
    }
};

TEST_F(TypedSectionNames, TheNameTypedStaysWithItsCaretInBothWindows) {
    services.fileAnswers.push_back(Renamed("QL22_correlation_20240209.csv", "C"));
    Main().Command1.UserClick();
    Main().mnuQYDuo->UserChoose();
    services.messageAnswers.push_back(forms::vbNo);
    services.fileAnswers.push_back(Renamed("QL23_duo_correlation_20240301.csv", "G"));
    Duo().Command1.UserClick();
    services.messages.clear();
    for (auto [w, boreHole] : {std::pair<quillory::CoreWindow*, const char*>{&Main(), "C"}, {&Duo(), "G"}}) {
        w->Combo1.UserChoose(boreHole);
        w->Combo5.SetFocus();
        w->Combo5.UserSelectAll();
        w->Combo5.UserType("\xC3\xA9" "02");
        EXPECT_EQ(w->Combo2.Text(), "2") << boreHole;
        EXPECT_EQ(w->Combo5.SelStart(), 4) << boreHole;
        w->Combo5.UserKeyChar('x');
        EXPECT_EQ(w->Combo5.Text(), "\xC3\xA9" "02x") << boreHole;
    }
    EXPECT_EQ(TakeMessage(), "");
}

}  // namespace
}  // namespace duo_test
