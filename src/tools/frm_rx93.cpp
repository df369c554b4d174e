/*
 * Runs the correlator window: a ruler scaled from 100 at its top edge to 0 at its bottom, with up
 * to twenty typed positions drawn across it as lines and a typed length drawn as a frame. Loading
 * empties the boxes and sizes the ruler to the height that 100 units of the composite column take.
 * That height also becomes the reference the stretch label compares against. Any edit, focus
 * change or ruler resize redraws the whole ruler through DrawRX93. The window and ruler heights
 * follow each other through the two resize handlers.
 */
#include "tools/frm_rx93.h"

#include <optional>

#include "forms/application.h"
#include "values/values.h"

namespace quillory {

using namespace forms;
using namespace values;

namespace {

constexpr int kPositions = 20;
// The controls above the ruler, and the ruler, are this wide.
constexpr int kControlsWidth = 1215;
constexpr int kRulerTop = 720;
constexpr int kLeastRuler = 410;
// The window is the ruler's height plus the controls above it and the frame,
// and as wide as its controls and the frame.
constexpr int kAroundRuler = kRulerTop + kFrameHeight;
// The least window height still leaves the ruler kLeastRuler tall: that height, plus the controls
// above the ruler, plus the frame.
constexpr int kLeastHeight = kLeastRuler + kAroundRuler;
constexpr int kWidth = kControlsWidth + kFrameWidth;

constexpr Colour kPosition = RGB(255, 0, 0);
constexpr Colour kFocusedPosition = RGB(0, 0, 255);
constexpr Colour kLength = RGB(150, 150, 150);

}  // namespace

FrmRX93::FrmRX93(Application& app, SideRef columns) : Form(app, "frmRX93"), columns_(columns) {
    BuildDesign();
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Picture1.Resize = [this] { Picture1_Resize(); };
    for (auto& [i, box] : Text1) {
        box->Change = [this] { DrawRX93(); };
        // Focusing a box stores its index in Label4 before the redraw, so its line takes the
        // focused colour.
        box->GotFocus = [this, i = i] {
            Label4.SetCaption(Str(i));
            DrawRX93();
        };
    }
    Text2.Change = [this] { DrawRX93(); };
    Command1.Click = [this] { Command1_Click(); };
    auto pointerBack = [this](int, int, double, double) { App().SetMousePointer(vbDefault); };
    MouseMove = pointerBack;
    for (Control* c : std::initializer_list<Control*>{&Picture1, &Command1, &Label1, &Label3})
        c->MouseMove = pointerBack;
}

void FrmRX93::BuildDesign() {
    SetCaption("Correlator");
    Move(60, 345, 2115 + kFrameWidth, 7350 + kFrameHeight);
    Label1.Move(0, 40, 975, 255);
    Label1.SetCaption("C. length:");
    Text2.Move(720, 0, 495, 285);
    Text2.SetText("Text2");
    Text2.Alignment = 1;
    Label3.Move(0, 280, kControlsWidth, 255);
    Label3.SetCaption("100 %");
    Label3.Alignment = 2;
    Command1.Move(0, 480, kControlsWidth, 255);
    Command1.SetCaption("Clear");
    Picture1.Move(0, kRulerTop, kControlsWidth, 5535);
    Picture1.SetBackColor(kHighlightText);
    SetRulerScale();
    for (int i = 1; i <= kPositions; ++i) {
        TextBox& box = Add<TextBox>(Text1, "Text1", i);
        // The boxes stack 240 twips apart from the ruler's top, so box 20 starts at 720 + 240 × 19
        // = 5280.
        box.Move(360, kRulerTop + 240 * (i - 1), 495, 285);
        box.SetText("Text1");
        box.Alignment = 2;
    }
    Label2.Move(1440, 480, 615, 255);
    Label2.SetCaption("9999");
    Label4.Move(1440, 720, 495, 255);
    Label4.SetCaption("Label4");
}

void FrmRX93::Form_Load() {
    for (int i = 1; i <= kPositions; ++i) Text1(i).SetText("");
    Text2.SetText("");
    FollowColumns();
    SetRulerScale();
}

void FrmRX93::Form_Resize() {
    // Because of this clamp, a window dragged shorter still gives the ruler kLeastRuler. The width
    // is reset on every resize, so only the height follows the user.
    if (Height() < kLeastHeight) SetHeight(kLeastHeight);
    Picture1.SetHeight(Height() - kAroundRuler);
    SetWidth(kWidth);
}

void FrmRX93::Picture1_Resize() {
    // A ruler height set from code, as in FollowColumns, pulls the window to fit it; the scale is
    // then set again before the redraw.
    SetHeight(Picture1.Height() + kAroundRuler);
    SetRulerScale();
    DrawRX93();
}

// 100 at the top edge, 0 at the bottom, whatever the ruler's height.
void FrmRX93::SetRulerScale() {
    Picture1.Draw().SetScaleHeight(-100);
    Picture1.Draw().SetScaleTop(100);
}

int FrmRX93::HundredCentimetres() const {
    const PictureBox& composite = columns_().BoreHole(0);
    // Twips per scale unit of the composite column, times 100, rounded by CLng. For example, a
    // column 6000 twips tall with a ScaleHeight of 300 gives 2000.
    return CLng(composite.Height() * 100.0 / composite.Draw().ScaleHeight());
}

std::string FrmRX93::Stretch() const {
    // The ruler's height over the reference in Label2, as a percent rounded to one decimal: a
    // 1706-twip ruler against 2000 gives 85.3 %.
    const double percent = values::Divide(Picture1.Height() * 100.0, Val(Label2.Caption()));
    return SingleText(static_cast<float>(RoundHalfEven(percent, 1))) + " %";
}

namespace {

// A typed position on the ruler; a number beyond any the ruler can hold marks
// nothing.
std::optional<double> RulerPosition(const std::string& text) {
    try {
        return values::CSng(Val(text));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

void FrmRX93::DrawRX93() {
    Surface& ruler = Picture1.Draw();
    ruler.Cls();
    const double left = ruler.ScaleLeft(), right = left + ruler.ScaleWidth();
    // Only the line whose index equals the stored focus index is drawn in blue.
    const double focused = Val(Label4.Caption());
    for (int i = 1; i <= kPositions; ++i)
        if (std::optional<double> y = RulerPosition(Text1(i).Text()))
            ruler.Line(left, *y, right, *y, focused == i ? kFocusedPosition : kPosition);
    // The frame spans the full width, from the top edge at 100 to the typed value.
    if (!Text2.Text().empty())
        if (std::optional<double> length = RulerPosition(Text2.Text())) ruler.Box(left, 100, right, *length, kLength);
    Label3.SetCaption(Stretch());
}

void FrmRX93::FollowColumns() {
    const int height = HundredCentimetres();
    Picture1.SetHeight(height);
    // The reference stays the height 100 cm take, also where the window's
    // least height keeps the ruler taller, so the stretch shows true.
    Label2.SetCaption(Str(height));
    Label3.SetCaption(Stretch());
}

void FrmRX93::Command1_Click() {
    // Each emptied box fires its Change handler and redraws. The closing Cls then leaves the ruler
    // blank, length frame included, until the next redraw.
    for (int i = 1; i <= kPositions; ++i) Text1(i).SetText("");
    Picture1.Draw().Cls();
}

}  // namespace quillory
