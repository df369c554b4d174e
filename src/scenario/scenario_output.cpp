/*
 * Turns the state of forms into plain text lines for scenario output. WriteDump writes one form
 * and its controls, and WriteSnapshot writes a drawing snapshot as one or two layers. Each layer
 * goes through WriteLayer, which writes a header line, an optional image line and then one
 * WritePrimitive line per primitive. Fractional numbers pass through Num, and colours are written
 * as three decimal parts.
 */
#include "scenario/scenario_output.h"

#include <charconv>
#include <filesystem>
#include <ostream>

#include "forms/form.h"
#include "forms/services.h"
#include "values/shown_text.h"
#include "values/values.h"

namespace scenario {

using forms::Form;

namespace {

// Writes red, green and blue as decimal numbers joined by commas, e.g. "255,128,0".
std::string ColourText(forms::Colour c) {
    return std::to_string(forms::RedOf(c)) + "," + std::to_string(forms::GreenOf(c)) + "," +
           std::to_string(forms::BlueOf(c));
}

void WritePrimitive(std::ostream& out, const forms::Primitive& p) {
    using forms::PrimitiveKind;
    out << "  ";
    switch (p.kind) {
        case PrimitiveKind::Line: out << "line " << Num(p.x1) << ' ' << Num(p.y1) << ' ' << Num(p.x2) << ' ' << Num(p.y2); break;
        case PrimitiveKind::Box: out << "box " << Num(p.x1) << ' ' << Num(p.y1) << ' ' << Num(p.x2) << ' ' << Num(p.y2); break;
        case PrimitiveKind::FilledBox: out << "fbox " << Num(p.x1) << ' ' << Num(p.y1) << ' ' << Num(p.x2) << ' ' << Num(p.y2); break;
        case PrimitiveKind::Circle: out << "circle " << Num(p.x1) << ' ' << Num(p.y1) << ' ' << Num(p.x2); break;
        case PrimitiveKind::Point: out << "point " << Num(p.x1) << ' ' << Num(p.y1); break;
        case PrimitiveKind::Text: out << "text " << Num(p.x1) << ' ' << Num(p.y1) << " \"" << values::ShownUtf8(p.text) << "\" size=" << Num(p.fontSize); break;
    }
    out << " colour=" << ColourText(p.colour);
    // Text lines carry no pen width or style. Only boxes and circles whose fillStyle is 0 add
    // their fill colour, so an fbox line never carries fill=.
    if (p.kind != PrimitiveKind::Text) out << " width=" << p.drawWidth << " style=" << p.drawStyle;
    if ((p.kind == PrimitiveKind::Box || p.kind == PrimitiveKind::Circle) && p.fillStyle == 0)
        out << " fill=" << ColourText(p.fillColour);
    out << '\n';
}

void WriteLayer(std::ostream& out, const char* title, const forms::DrawingLayer& layer) {
    out << title << " scale=" << Num(layer.scale.left) << ',' << Num(layer.scale.top) << ',' << Num(layer.scale.width)
        << ',' << Num(layer.scale.height) << " back=" << ColourText(layer.background) << '\n';
    // Only the picture's pixel size and file name are written, without its directories, e.g. "
    // image 640x480 logo.bmp".
    if (layer.picture)
        out << "  image " << layer.picture->widthPx << 'x' << layer.picture->heightPx << ' '
            << std::filesystem::path(layer.picture->path).filename().string() << '\n';
    for (const auto& p : layer.primitives) WritePrimitive(out, p);
}

}  // namespace

// For example, 0.5 gives "0.5", 100.0 gives "100" and 1234567.0 gives "1.23457e+06". The 32-byte
// buffer holds any such result.
std::string Num(double v) {
    // Six significant digits with a point, whatever the locale says.
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6).ptr);
}

void WriteSnapshot(std::ostream& out, const forms::Snapshot& s) {
    // The kept layer is written first, as "picture", and only when there is one. The current layer
    // is always written.
    if (s.kept) WriteLayer(out, "picture", *s.kept);
    WriteLayer(out, "current", s.current);
}

// Writes one line for the form, then one indented line per control in Controls() order. Each line
// holds the name, the visible and enabled flags, the quoted caption or value, and left, top, width
// and height as twips text.
void WriteDump(std::ostream& out, const Form& f) {
    out << "form " << f.Name() << ' ' << forms::BoolText(f.Visible()) << ' ' << forms::BoolText(f.Enabled())
        << " \"" << values::ShownUtf8(f.Caption()) << "\" " << forms::TwipsText(f.Left()) << ' ' << forms::TwipsText(f.Top()) << ' '
        << forms::TwipsText(f.Width()) << ' ' << forms::TwipsText(f.Height()) << '\n';
    for (const auto& c : f.Controls()) {
        out << "  " << c->QualifiedName() << ' ' << forms::BoolText(c->Visible()) << ' '
            << forms::BoolText(c->Enabled()) << " \"" << values::ShownUtf8(c->DumpValue()) << "\" " << forms::TwipsText(c->Left()) << ' '
            << forms::TwipsText(c->Top()) << ' ' << forms::TwipsText(c->Width()) << ' '
            << forms::TwipsText(c->Height()) << '\n';
    }
}

}  // namespace scenario
