/*
 * Carries out the observing commands of a scenario script. Each one reads a property by its
 * address, or a drawing, a message box, a file or the window order, and compares it with what the
 * script expects. The result is reported through Pass or Fail, or written to the output. Observe
 * dispatches on the command name and returns false for one it does not know. Text comparisons go
 * through ShowsAs, so a model text in the old code page matches the UTF-8 script text. Message
 * checks share checkedMessages_, which walks the recorded message boxes in order so that each one
 * is checked once.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <locale>
#include <sstream>

#include "scenario/scenario_output.h"
#include "scenario/scenario_run.h"
#include "values/shown_text.h"
#include "values/values.h"

namespace scenario {
namespace {

// What every check compares: texts as they show, a text of the old code page
// (Windows-1252) as the UTF-8 the script is written in.
bool ShowsAs(std::string_view got, std::string_view want) { return values::ShownUtf8(got) == values::ShownUtf8(want); }

}  // namespace

std::string ScenarioRun::Read(const Target& t) {
    if (!t.form) {
        // Without a form, the address names a global property; an unknown one throws rather than
        // failing the check.
        if (t.property == "Screen.MousePointer") return std::to_string(app_->MousePointer());
        if (t.property == "Screen.Width") return std::to_string(app_->ScreenWidth);
        if (t.property == "Screen.Height") return std::to_string(app_->ScreenHeight);
        if (t.property == "Clipboard.Text") return backend_->Platform().ClipboardText();
        if (t.property == "Program.Ended") return app_->Ended() ? "True" : "False";
        if (t.property == "Program.LoadedForms") return std::to_string(app_->LoadedForms().size());
        if (t.property == "Program.WindowOrder") return WindowOrder();
        if (t.property == "Program.PopupMenus") return std::to_string(backend_->Answers().popupsShown);
        if (t.property == "Program.ActivationChanges")
            return std::to_string(backend_->ActivationChanges() - activationsBefore_);
        throw std::runtime_error("no property " + t.property);
    }
    // The control's property if the address named a control, else the form's.
    return t.control ? t.control->GetProperty(t.property) : t.form->GetProperty(t.property);
}

std::string ScenarioRun::WindowOrder() {
    std::vector<Form*> shown;
    for (Form* f : app_->LoadedForms())
        if (f->Visible()) shown.push_back(f);
    std::string order;
    // Only visible loaded forms are listed, by name, joined by single spaces in the backend's
    // front-to-back order.
    for (Form* f : backend_->FrontToBack(shown)) order += (order.empty() ? "" : " ") + f->Name();
    return order;
}

forms::Surface* ScenarioRun::SurfaceOf(const std::string& address) {
    // An address without a dot names a form, whose own surface is used; with a dot it must name a
    // picture box, and any other control gives nullptr.
    if (address.find('.') == std::string::npos) return &FormNamed(address).Draw();
    auto* pic = dynamic_cast<forms::PictureBox*>(ParseControl(address).control);
    return pic ? &pic->Draw() : nullptr;
}

void ScenarioRun::Expect(const std::string& rest) {
    auto eq = rest.find(" =");
    if (eq == std::string::npos) return Fail("expect needs FORM.CONTROL.PROP = TEXT");
    std::string address = values::Trim(rest.substr(0, eq));
    // The expected text starts past the space after " =" and is not trimmed, so "A.B.Text =" with
    // nothing after it expects an empty text.
    std::string want = rest.size() > eq + 3 ? rest.substr(eq + 3) : std::string();
    const std::string got = Read(ParseProperty(address)), shown = values::ShownUtf8(got);
    if (ShowsAs(got, want)) Pass(address + " = " + shown);
    else Fail(address + " = \"" + shown + "\", expected \"" + want + "\"");
}

void ScenarioRun::ExpectDrawn(const std::string& rest, bool wanted) {
    auto eq = rest.find(" = ");
    if (eq == std::string::npos) return Fail("expect-drawn needs FORM[.CONTROL] = PRIMITIVE");
    std::string address = values::Trim(rest.substr(0, eq)), want = values::Trim(rest.substr(eq + 3));
    forms::Surface* surface = SurfaceOf(address);
    if (!surface) return Fail("not a picture box: " + address);
    std::ostringstream drawn;
    WriteSnapshot(drawn, surface->TakeSnapshot());
    // The drawing is written as it shows.
    const std::string shown = values::ShownUtf8(want);
    bool found = false;
    std::istringstream lines(drawn.str());
    // A line counts if, once trimmed, it begins with the wanted text, so the script may give just
    // the start of a drawn line; once a line is found, the lines after it are not tested.
    for (std::string line; std::getline(lines, line);) found = found || values::Trim(line).starts_with(shown);
    // wanted is false for expect-not-drawn, which passes only when no line matches.
    if (found == wanted) Pass(address + (found ? " draws \"" : " does not draw \"") + want + "\"");
    else Fail(address + (found ? " draws \"" : " does not draw \"") + want + "\"");
}

void ScenarioRun::ExpectMessage(const std::string& rest) {
    auto bar = rest.find(" | ");
    // Without " | ", the whole rest is the title and the expected text is empty.
    std::string title = bar == std::string::npos ? values::Trim(rest) : rest.substr(0, bar);
    std::string text = bar == std::string::npos ? std::string() : rest.substr(bar + 3);
    auto& msgs = backend_->Answers().messages;
    // Each check takes the next unchecked message box in the order they were recorded; running out
    // of them fails the check.
    if (checkedMessages_ >= msgs.size()) return Fail("no message box, expected \"" + title + " | " + text + "\"");
    const auto& m = msgs[checkedMessages_++].request;
    if (ShowsAs(m.title, title) && ShowsAs(m.text, text)) Pass("message \"" + title + " | " + text + "\"");
    else Fail("message \"" + values::ShownUtf8(m.title) + " | " + values::ShownUtf8(m.text) + "\", expected \"" + title +
              " | " + text + "\"");
}

bool ScenarioRun::Observe(const std::string& cmd, const std::string& rest) {
    std::istringstream args(rest);
    args.imbue(std::locale::classic());  // a script's numbers have a point in every locale
    auto& answers = backend_->Answers();
    if (cmd == "expect") {
        Expect(rest);
    } else if (cmd == "expect-near") {
        std::string address;
        double want = 0, tol = 0;
        args >> address >> want >> tol;
        std::string got = Read(ParseProperty(address));
        // The property is read as a number with Val and passes within tol either way, bounds
        // included: want 10 with tol 0.5 accepts 9.5 to 10.5.
        double v = values::Val(got);
        if (std::fabs(v - want) <= tol) Pass(address + " = " + got);
        else Fail(address + " = " + got + ", expected " + Num(want) + " +- " + Num(tol));
    } else if (cmd == "expect-message") {
        ExpectMessage(rest);
    } else if (cmd == "expect-no-message") {
        auto& msgs = answers.messages;
        if (checkedMessages_ >= msgs.size()) Pass("no message");
        else Fail("unexpected message \"" + values::ShownUtf8(msgs[checkedMessages_].request.title) + " | " +
                  values::ShownUtf8(msgs[checkedMessages_].request.text) + "\"");
        // Every message so far is marked checked, even after a failure, so one unexpected message
        // is reported only once.
        checkedMessages_ = msgs.size();
    } else if (cmd == "print") {
        std::string address = values::Trim(rest);
        out_ << "     " << address << " = " << values::ShownUtf8(Read(ParseProperty(address))) << '\n';
    } else if (cmd == "dump") {
        WriteDump(out_, FormNamed(values::Trim(rest)));
    } else if (cmd == "drawing") {
        std::string address = values::Trim(rest);
        // Clipboard is not a form: its recorded picture, if there is one, is written instead.
        if (address == "Clipboard") {
            if (!answers.clipboard) out_ << "clipboard empty\n";
            else WriteSnapshot(out_, *answers.clipboard);
            return true;
        }
        forms::Surface* surface = SurfaceOf(address);
        if (!surface) {
            Fail("not a picture box: " + address);
            return true;
        }
        out_ << "drawing " << address << '\n';
        WriteSnapshot(out_, surface->TakeSnapshot());
    } else if (cmd == "expect-text") {
        auto eq = rest.find(" = ");
        if (eq == std::string::npos) {
            Fail("expect-text needs FORM[.CONTROL] = TEXT");
            return true;
        }
        std::string address = values::Trim(rest.substr(0, eq)), want = rest.substr(eq + 3);
        forms::Surface* surface = SurfaceOf(address);
        if (!surface) {
            Fail("not a picture box: " + address);
            return true;
        }
        const auto& drawn = surface->CurrentPrimitives();
        // Unlike expect-drawn, this looks at the surface's current primitives and needs a text
        // primitive whose whole text shows as wanted.
        bool found = std::any_of(drawn.begin(), drawn.end(), [&](const forms::Primitive& p) {
            return p.kind == forms::PrimitiveKind::Text && ShowsAs(p.text, want);
        });
        if (found) Pass(address + " shows \"" + want + "\"");
        else Fail(address + " does not show \"" + want + "\"");
    } else if (cmd == "expect-drawn" || cmd == "expect-not-drawn") {
        ExpectDrawn(rest, cmd == "expect-drawn");
    } else if (cmd == "png") {
        std::string address, file;
        args >> address >> file;
        if (address == "Screen") {
            std::vector<Form*> shown;
            for (Form* f : app_->LoadedForms())
                if (f->Visible()) shown.push_back(f);
            std::string why;
            // A picture that cannot be made is noted with its reason and does not count as a
            // failure.
            if (backend_->PngScreen(shown, Resolve(file), why)) out_ << "     png Screen -> " << file << '\n';
            else out_ << "     png skipped: " << why << '\n';
            return true;
        }
        auto dot = address.find('.');
        Form& f = FormNamed(address.substr(0, dot));
        // FORM alone pictures the whole form; FORM.CONTROL pictures that control, looked up on the
        // form.
        Control* c = dot == std::string::npos ? nullptr : &ControlOf(f, address.substr(dot + 1));
        std::string why;
        if (backend_->Png(f, c, Resolve(file), why)) out_ << "     png " << address << " -> " << file << '\n';
        else out_ << "     png skipped: " << why << '\n';
    } else if (cmd == "expect-no-file") {
        std::string p = Resolve(values::Trim(rest));
        if (!std::filesystem::exists(p)) Pass("no file " + values::Trim(rest));
        else Fail("file " + p + " exists");
    } else if (cmd == "expect-file") {
        auto eq = rest.find(" = ");
        if (eq == std::string::npos) {
            Fail("expect-file needs PATH = PATH");
            return true;
        }
        std::string a = Resolve(values::Trim(rest.substr(0, eq))), b = Resolve(values::Trim(rest.substr(eq + 3)));
        // Both paths go through Resolve before their contents are compared.
        if (ScenarioFolder::SameContents(a, b)) Pass("files equal");
        else Fail("files differ: " + a + " " + b);
    } else {
        // False tells the caller that this is not an observing command.
        return false;
    }
    return true;
}

}  // namespace scenario
