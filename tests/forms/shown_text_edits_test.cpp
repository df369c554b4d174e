// A box holds the text it shows: the person's keys, pastes and copies, and
// the program's writes, in UTF-8 and in the old code page (Windows-1252).
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/headless.h"
#include "odd_files.h"
#include "values/shown_text.h"

using namespace forms;

namespace {

class BoxForm : public Form {
public:
    explicit BoxForm(Application& a) : Form(a, "frmBoxes") {}
    TextBox& Text1 = Add<TextBox>("Text1");
    ComboBox& Combo1 = Add<ComboBox>("Combo1");
};

struct ShownTextEdits : ::testing::Test {
    HeadlessServices services;
    Application app{services};
    FormSlot<BoxForm> slot{app, "frmBoxes", [this] { return std::make_unique<BoxForm>(app); }};
    std::vector<TextField*> Boxes() { return {&slot().Text1, &slot().Combo1}; }
    static constexpr const char* kCafeCodePage = "Caf\xE9", *kCafeUtf8 = "Caf\xC3\xA9";
};

// A byte beyond UTF-8, pasted or typed, is the code page's character, and a
// text held as UTF-8 once is never converted again: it grows by what is added.
TEST_F(ShownTextEdits, WhatIsAddedIsTheCharacterItShowsAndTheTextGrowsByIt) {
    test_files::Deadline deadline(60);  // a text converted again at every key grows past any memory
    for (TextField* box : Boxes())
        for (const char* start : {kCafeCodePage, kCafeUtf8}) {
            box->SetText(start);
            box->UserKey(kKeyEnd);
            services.clipboardText = "\xE9";
            for (int i = 0; i < 16; ++i) box->UserKey('V', kCtrlMask);
            std::string want = kCafeUtf8;
            for (int i = 0; i < 16; ++i) want += "\xC3\xA9";
            EXPECT_EQ(box->Text(), want);
            std::string high;
            for (int c = 0x80; c <= 0xFF; ++c) high += static_cast<char>(c);
            box->UserType(high);
            EXPECT_EQ(box->Text(), want + values::Utf8FromWindows1252(high));
        }
}

// What is copied is the text as it shows, as the window system's clipboard
// holds it; pasted back it shows as before.
TEST_F(ShownTextEdits, ACopyOfTheOldCodePageIsTheTextItShows) {
    for (TextField* box : Boxes()) {
        box->SetText("Pollen arbor\xE9" "en (%)");
        box->UserKey('A', kCtrlMask);
        box->UserKey('C', kCtrlMask);
        EXPECT_EQ(services.clipboardText, "Pollen arbor\xC3\xA9" "en (%)");
        box->UserKey(kKeyEnd);
        for (int i = 0; i < 3; ++i) box->UserKey(kKeyInsert, kShiftMask);
        EXPECT_EQ(values::ShownCharacters(box->Text()), 4 * 19);
        // A part that happens to be well-formed UTF-8 is still the code page's.
        box->SetText("\xC3\xA9\xE9");
        box->Select(0, 2);
        box->UserKey(kKeyInsert, kCtrlMask);
        EXPECT_EQ(services.clipboardText, "\xC3\x83\xC2\xA9");
    }
}

// One key, one KeyDown and KeyPress, for each character, with its code point;
// a letter's key code is its ASCII capital under any locale.
TEST_F(ShownTextEdits, ATypedCharacterIsOneKeyInEveryLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(std::setlocale(LC_ALL, "tr_TR.UTF-8")) << "scripts/install-deps.sh generates tr_TR.UTF-8";
    for (TextField* box : Boxes()) {
        box->SetText(kCafeCodePage);
        box->UserKey(kKeyEnd);
        std::vector<std::string> keys;
        box->KeyDown = [&keys](int& code, int) { keys.push_back("down " + std::to_string(code)); };
        box->KeyPress = [&keys](int& ascii) {
            keys.push_back("press " + std::to_string(ascii));
            if (ascii == 0x20AC) ascii = 'E';  // the handler types another
        };
        box->UserType("i\xC3\xA9\xE2\x82\xAC");
        EXPECT_EQ(keys, (std::vector<std::string>{"down 73", "press 105", "down 233", "press 233", "down 8364", "press 8364"}));
        EXPECT_EQ(box->Text(), std::string(kCafeUtf8) + "i\xC3\xA9" "E");
    }
    std::setlocale(LC_ALL, before.c_str());
}

// A program write of what the box shows in the other encoding changes
// nothing: the person's text and caret stay; another text is written.
TEST_F(ShownTextEdits, AWriteOfWhatTheBoxShowsKeepsThePersonsTextAndCaret) {
    for (TextField* box : Boxes()) {
        int changes = 0;
        slot().Text1.Change = slot().Combo1.Change = [&changes] { ++changes; };
        box->SetText("");
        box->UserType("\xC3\xA9" "02");
        changes = 0;
        box->SetText("\xE9" "02");
        EXPECT_EQ(box->Text(), "\xC3\xA9" "02");
        EXPECT_EQ(box->SelStart(), 4);
        EXPECT_EQ(changes, 0);
        box->SetText("\xE9" "03");
        EXPECT_EQ(box->Text(), "\xE9" "03");
        EXPECT_EQ(changes, 1);
    }
}

}  // namespace
