// Every window shows each control its design puts in it whole: a control
// lies within the inner area of its window or frame, or, where the design
// keeps it from sight, wholly beyond it. The photo windows are left out:
// their picture is the photo at the zoom the person chooses.
#include "main/main_window_fixture.h"

namespace main_test {
namespace {

TEST_F(MainWindowTest, EveryWindowShowsItsControlsWhole) {
    ImportAll();
    // 100 cm take as much as the correlator's boxes over its ruler.
    Main().mnuCM(200).UserChoose();
    std::string cut;
    for (const char* name : {"frmMain", "frm2Main", "frmConversion", "frm2Conversion", "frmDivider", "frm2Divider",
                             "frmExport", "frm2Export", "frmVersion", "frm2Version", "frmRX93", "frmPass", "frmTest",
                             "frmSelect", "frm2Select"}) {
        forms::Form& f = app.FormByName(name);
        for (const auto& c : f.Controls()) {
            const forms::Control* frame = c->Container();
            const double width = frame ? frame->Width() : f.ScaleWidth(), height = frame ? frame->Height() : f.ScaleHeight();
            const double right = c->Left() + c->Width(), bottom = c->Top() + c->Height();
            const bool inside = c->Left() >= 0 && c->Top() >= 0 && right <= width && bottom <= height;
            const bool beyond = c->Left() >= width || c->Top() >= height || right <= 0 || bottom <= 0;
            if (!inside && !beyond && c->EffectivelyVisible() && c->Kind() != forms::ControlKind::Line)
                cut += " " + f.Name() + "." + c->QualifiedName();
        }
    }
    EXPECT_EQ(cut, "");
}

}  // namespace
}  // namespace main_test
