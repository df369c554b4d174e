// The Tab key marks the focus on every screen the test has (qt-two-screens:
// ratios 1 and 2; wm.focus-mark: under openbox), and reaches only what shows.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <functional>
#include <string>

#include "answered_services.h"
#include "main/quillory.h"
#include "qt_form.h"

namespace {

struct FrmKeys : forms::Form {
    explicit FrmKeys(forms::Application& a) : Form(a, "frmKeys") {
        for (int i = 0; i < 3; ++i) controls[i]->Move(120, 120 + 480 * i, 1800, 375);
    }
    forms::Control* controls[3] = {&Add<forms::CommandButton>("Command1"), &Add<forms::CheckBox>("Check1"),
                                   &Add<forms::OptionButton>("Option1")};
};

TEST(FocusMark, EachTabMarksTheButtonCheckBoxOrOptionItReachesOnEveryScreen) {
    qttest::EnsureQtApplication();
    for (QScreen* screen : QGuiApplication::screens()) {
        qttest::QtForm<FrmKeys> f("frmKeys");
        f.services.UserEvent([&] { f.form().Move(screen->geometry().x() * 15 + 1500, 1500, 3000, 2400); f.form().Show(); });
        qtback::FormWindow& w = f.Window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        for (int i = 0; i < 3; ++i) {
            const QImage before = w.grab().toImage();
            QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
            EXPECT_NE(w.grab().toImage(), before) << i << " on " << screen->name().toStdString();
        }
    }
}

// In a window just opened, the first Tab marks the control it reaches, the
// one Qt gave the focus to as well; Tab and Shift+Tab reach only what shows,
// in both main windows.
TEST(FocusMark, TabReachesOnlyWhatShowsAndMarksItFromTheFirstKey) {
    qttest::AnsweredServices services;
    forms::Application app{services};
    quillory::Quillory q{app};
    services.Attach(app);
    const auto tab = [&](forms::Form& f, bool back) {
        QTest::keyClick(services.WindowOf(f).focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_FALSE(services.WindowOf(f).focusWidget()->visibleRegion().isEmpty()) << f.ActiveControl()->QualifiedName();
        return " " + f.ActiveControl()->QualifiedName() + " ";
    };
    const auto round = [&](forms::Form& f, bool back) {
        const std::string first = tab(f, back);
        std::string way = first;
        for (std::string next = tab(f, back); next != first && way.size() < 400; next = tab(f, back)) way += next;
        return way;
    };
    // A window just opened: the first Tab shows the mark on the screen.
    const auto open = [&](forms::Form& f, const std::function<void()>& action) {
        services.UserEvent(action);
        QWidget& w = services.WindowOf(f);
        const auto shown = [&w] { return w.screen()->grabWindow(w.winId()).toImage(); };
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::qWait(100);
        const QImage before = shown();
        tab(f, false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown() != before; })) << f.Name();
    };
    // Folded, the panels' buttons lie beyond the window's edge.
    const auto walk = [&](forms::Form& f) {
        for (bool back : {false, true}) EXPECT_EQ(round(f, back).find(" Command6"), std::string::npos);
    };
    for (const char* file : {"QL22_correlation_20240209.csv", "QL22_event_layers_20240212.csv",
                             "QL23_duo_correlation_20240301.csv"})
        services.files.push_back(QUILLORY_SOURCE_DIR "/examples/" + std::string(file));
    services.answers.push_back(forms::vbNo);
    open(q.frmMain(), [&] { q.frmMain().Show(); });
    services.UserEvent([&] { q.frmMain().Command1.UserClick(); });
    services.UserEvent([&] { q.frmMain().Command3.UserClick(); });
    walk(q.frmMain());
    open(q.frm2Main(), [&] { q.frmMain().mnuQYDuo->UserChoose(); });
    services.UserEvent([&] { q.frm2Main().Command1.UserClick(); });
    walk(q.frm2Main());
}

}  // namespace
