// Text boxes and combo boxes: typed keys, selections and list items.
#include "forms/controls.h"

#include <algorithm>

#include "forms/control_focus.h"
#include "forms/form.h"
#include "values/runtime_error.h"
#include "values/shown_text.h"
#include "values/values.h"

using namespace values;

namespace forms {

namespace {

// "List(3)" -> 3; -1 when the property is not an indexed List.
int ListPropertyIndex(const std::string& p) {
    // The prefix test runs first, so an empty name returns -1 before back() is read.
    if (p.rfind("List(", 0) != 0 || p.back() != ')') return -1;
    // The text between "List(" and ")" is the index: "List(3)" has size 7, and substr(5, 1) gives
    // "3".
    return CInt(Val(p.substr(5, p.size() - 6)));
}

}  // namespace

// ---- TextBox ----

TextBox::TextBox(Form& f, std::string name, int index) : TextField(f, ControlKind::TextBox, std::move(name), index) {
    SetBackColor(kWhite);
}

// A program write of a text that shows as the box's is no change: the
// person's text, typed in the other encoding, stays with their caret.
void TextBox::SetText(const std::string& v) {
    if (SameShownText(v, text_)) return;
    text_ = v;
    // The caret keeps its place where the new text still reaches it: a caret at 10 over a new text
    // "abc" goes to 3.
    selStart_ = std::min<int>(selStart_, static_cast<int>(text_.size()));
    selLength_ = 0;
    Touch();
    Fire(Change);
}

void TextBox::SetFocus() {
    RequireFocusable(*this);
    form_.SetActiveControl(this);
}

// The focus moves before Click fires, so its handler finds this box active.
void TextBox::UserClick() {
    if (!AcceptsUserInput()) return;
    form_.SetActiveControl(this);
    Fire(Click);
}

// MaxLength counts bytes, and 0 or less sets no limit. With MaxLength 5, a six-byte edit is
// dropped whole and the caret stays. The caret moves even when the text is the same, but Change
// fires only on a new text.
void TextBox::TakeEdit(const std::string& next, int caret) {
    if (MaxLength > 0 && static_cast<int>(next.size()) > MaxLength) return;
    selStart_ = caret;
    selLength_ = 0;
    if (next == text_) return;
    text_ = next;
    Touch();
    Fire(Change);
}

std::string TextBox::GetProperty(const std::string& p) const {
    if (p == "Locked") return BoolText(Locked);
    return TextField::GetProperty(p);
}

bool TextBox::SetProperty(const std::string& p, const std::string& v) {
    if (p != "Locked") return TextField::SetProperty(p, v);
    Locked = BoolFromText(v);
    return true;
}

// ---- ComboBox ----

// As in a text box, a text that shows as the box's is no change.
void ComboBox::SetText(const std::string& v) {
    // A program write puts the caret at 0.
    if (!SameShownText(v, text_)) ChangeText(v, 0);
}

void ComboBox::TakeEdit(const std::string& next, int caret) { ChangeText(next, caret); }

// The selected item follows the text: the first item that shows as it, or -1. With the items
// {"Red", "Blue"}, typing "Blue" selects 1 and "Bl" selects -1. Change fires here, but Click does
// not.
void ComboBox::ChangeText(const std::string& v, int caret) {
    selStart_ = caret;
    selLength_ = 0;
    if (v == text_) return;
    text_ = v;
    // A typed name is the item that shows as it.
    auto it = std::find_if(list_.begin(), list_.end(),
                           [&v](const std::string& item) { return SameShownText(item, v); });
    listIndex_ = it == list_.end() ? -1 : static_cast<int>(it - list_.begin());
    Touch();
    Fire(Change);
}

// Fires no event, and callers fire Click themselves. i must be -1 (which empties the text) or a
// valid item; this is not checked here.
void ComboBox::ShowItem(int i) {
    listIndex_ = i;
    text_ = i >= 0 ? list_[i] : std::string();
    selStart_ = selLength_ = 0;
    Touch();
}

// The valid range is -1 to ListCount-1: with 3 items, 3 throws error 380. Setting the current
// index again fires no Click.
void ComboBox::SetListIndex(int i) {
    if (i < -1 || i >= ListCount()) throw RuntimeError(380, "Invalid property value");
    if (i == listIndex_) return;
    ShowItem(i);
    Fire(Click);
}

// A static empty string is returned out of range, so the reference stays valid.
const std::string& ComboBox::List(int i) const {
    static const std::string empty;
    if (i < 0 || i >= ListCount()) return empty;
    return list_[i];
}

// A negative index appends, and so does an index equal to ListCount; a larger one throws. An
// insert at or before the selected item moves the selection up, so the same item stays selected:
// selected 2, insert at 1, selected 3.
void ComboBox::AddItem(const std::string& item, int index) {
    if (index < 0 || index > ListCount()) {
        if (index > ListCount()) throw RuntimeError(kErrInvalidCall, "Invalid procedure call or argument");
        list_.push_back(item);
    } else {
        list_.insert(list_.begin() + index, item);
        if (listIndex_ >= index) ++listIndex_;
    }
    Touch();
}

// Removing the selected item leaves no selection but keeps its text in the box. Items after it
// shift down one place.
void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) throw RuntimeError(kErrInvalidCall, "Invalid procedure call or argument");
    list_.erase(list_.begin() + index);
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    Touch();
}

// Empties both the list and the text, and fires no event.
void ComboBox::Clear() {
    list_.clear();
    ShowItem(-1);
}

void ComboBox::SetFocus() {
    RequireFocusable(*this);
    form_.SetActiveControl(this);
}

// Unlike SetListIndex, Click fires even when the same item is chosen again.
void ComboBox::UserChoose(int index) {
    if (!AcceptsUserInput() || index < 0 || index >= ListCount()) return;
    form_.SetActiveControl(this);
    ShowItem(index);
    Fire(Click);
}

// The first item that shows as item is chosen. The result is false when no item matches or the box
// takes no input.
bool ComboBox::UserChoose(const std::string& item) {
    auto it = std::find_if(list_.begin(), list_.end(),
                           [&item](const std::string& i) { return SameShownText(i, item); });
    if (it == list_.end() || !AcceptsUserInput()) return false;
    UserChoose(static_cast<int>(it - list_.begin()));
    return true;
}

void ComboBox::StepList(int keyCode) {
    if (ListCount() == 0) return;
    // Down adds 1 and any other key takes 1, clamped to the list. With 3 items and none selected,
    // Up gives -2, clamped to 0, so the first item is chosen. Down on the last item changes
    // nothing and fires no Click.
    int next = std::clamp(listIndex_ + (keyCode == kKeyDown ? 1 : -1), 0, ListCount() - 1);
    if (next != listIndex_) UserChoose(next);
}

std::string ComboBox::GetProperty(const std::string& p) const {
    if (p == "ListIndex") return std::to_string(listIndex_);
    if (p == "ListCount") return std::to_string(ListCount());
    int i = ListPropertyIndex(p);
    // An index past the list reads as an empty text.
    if (i >= 0) return List(i);
    return TextField::GetProperty(p);
}

bool ComboBox::SetProperty(const std::string& p, const std::string& v) {
    if (p != "ListIndex") return TextField::SetProperty(p, v);
    // A value out of range reaches SetListIndex and throws error 380 there.
    SetListIndex(CInt(Val(v)));
    return true;
}

}  // namespace forms
