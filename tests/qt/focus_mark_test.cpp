// The Tab key marks the focus on every screen the test has (qt-two-screens:
// ratios 1 and 2; wm.focus-mark: under openbox), and reaches only what shows.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "qt_form.h"

namespace {

// Three controls that take the focus and a fourth beyond the window's edge.
struct FrmKeys : forms::Form {
    explicit FrmKeys(forms::Application& a) : Form(a, "frmKeys") {
        for (int i = 0; i < 4; ++i) controls[i]->Move(i == 3 ? 6000 : 120, 120 + 480 * i, 1800, 375);
    }
    forms::Control* controls[4] = {&Add<forms::CommandButton>("Command1"), &Add<forms::CheckBox>("Check1"),
                                   &Add<forms::OptionButton>("Option1"), &Add<forms::CommandButton>("Command2")};
};

// From the first Tab in a window just opened, which reaches the control Qt
// focused as it opened, the screen shows the mark; the control beyond the
// edge is no stop.
TEST(FocusMark, EachTabMarksTheButtonCheckBoxOrOptionItReachesOnEveryScreen) {
    qttest::EnsureQtApplication();
    for (QScreen* screen : QGuiApplication::screens()) {
        qttest::QtForm<FrmKeys> f("frmKeys");
        f.services.UserEvent([&] { f.form().Move(screen->geometry().x() * 15 + 1500, 1500, 3000, 2400); f.form().Show(); });
        qtback::FormWindow& w = f.Window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        const auto shown = [&] { return screen->grabWindow(w.winId()).toImage(); };
        for (int i = 0; i < 4; ++i) {
            QTest::qWait(50);
            const QImage before = shown();
            QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
            EXPECT_EQ(f.form().ActiveControl(), f.form().controls[i % 3]) << i;
            if (i == 3) continue;  // round to the first, marked already
            EXPECT_TRUE(QTest::qWaitFor([&] { return shown() != before; })) << i << " on " << screen->name().toStdString();
        }
    }
}

}  // namespace
