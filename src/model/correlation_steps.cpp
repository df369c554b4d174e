/*
 * Holds the steps both the main and the Duo correlation import run over gCorrTable and gCorrRow.
 * gCorrTable is indexed as (layer, bore hole 1 to 4, field 0 to 2, row). Layer 0 holds the text as
 * read; layer 1 holds the PSP and the derived composite depth. Row 0 is the header and tie rows
 * start at 1. The steps read each other's output: IndexSections fills the section tables,
 * CutSectionTables shrinks them, and FindBottoms uses them with layer 1.
 */
#include "model/correlation_steps.h"

#include <algorithm>
#include <utility>

#include "model/correlation_lookup.h"
#include "model/depth_conversion.h"
#include "model/file_names.h"
#include "values/values.h"

namespace model {
namespace {

// Sizes the section tables before the counts are known; CutSectionTables shrinks them afterwards.
constexpr long kMaxSections = 500;  // per bore hole

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

// A record is a label, then three fields for each of bore holes 1 to 4, then the row depth: 14
// items, or 13 when the label was already read.
void ReadCorrelationRecord(DepthModel& m, ItemReader& file, long row, bool labelRead) {
    if (row > kMaxCorrelationRow) SubscriptOutOfRange();
    // Both tables grow together, so they always have the same number of rows.
    if (row >= m.gCorrRow.Rows()) {
        m.gCorrRow.ResizeRows(row + 1);
        m.gCorrTable.ResizeRows(row + 1);
    }
    if (!labelRead) m.gCorrRow(0, row) = file.Item();
    for (int k = 1; k <= 4; ++k)
        for (int f = 0; f <= 2; ++f) m.gCorrTable(0, k, f, row) = file.Item();
    m.gCorrRow(1, row) = file.Item();
}

void DropLeadingCharacter(std::string& cell) {
    // Every cell needs its leading character; an empty cell is an error rather than being left
    // alone.
    if (cell.empty()) throw values::RuntimeError(values::kErrInvalidCall, "Invalid procedure call or argument");
    // Erases as many bytes as the first character takes as values::Left counts it, so a multi-byte
    // character goes whole.
    cell.erase(0, values::Left(cell, 1).size());
}

void CleanBoreHoleCells(DepthModel& m) {
    for (long r = 0; r <= m.gRowCount; ++r)
        for (int f = 0; f <= 2; ++f)
            for (int k = 1; k <= 4; ++k)
                m.gCorrTable(0, k, f, r).Change([](std::string& cell) {
                    DropLeadingCharacter(cell);
                    // A star at either end marks the cell as a missing value, "9999".
                    if (!cell.empty() && (cell.front() == '*' || cell.back() == '*')) cell = "9999";
                });
}

void TrimCorrelationCells(DepthModel& m) {
    auto trim = [](std::string& cell) { cell = values::Trim(cell); };
    for (long r = 0; r <= m.gRowCount; ++r) {
        m.gCorrRow(0, r).Change(trim);
        for (int k = 1; k <= 4; ++k)
            for (int f = 0; f <= 2; ++f) m.gCorrTable(0, k, f, r).Change(trim);
        m.gCorrRow(1, r).Change(trim);
    }
}

// The header is row 0, field 0. "Bore hole (A)" gives open 11, bracket "A" and long text "Bore
// hole", so the name is "A" and the title is "Bore hole A". "Core (Top part)" keeps the default
// letter, takes the long name "Top part", and gets the title "Top part (A)". A header without "("
// becomes the long name whole.
void NameBoreHoles(DepthModel& m, const std::array<const char*, 5>& defaults,
                   std::array<std::string, 5>& columnTitles, std::array<std::string, 5>& menuCaptions) {
    for (int k = 1; k <= 4; ++k) m.gBoreHoleName[k] = defaults[k];
    for (int k = 1; k <= 4; ++k) {
        const std::string& h = m.gCorrTable(0, k, 0, 0);
        const long length = values::Len(h);
        // Searching from the second-to-last character skips the closing character.
        const long open = values::InStrRev(h, "(", length - 1);
        std::string bracket, longText = h;
        if (open > 0) {
            bracket = values::Mid(h, open + 1, length - open - 1);
            longText = values::Trim(values::Left(h, open - 1));
        }
        if (values::Len(bracket) == 1) {
            m.gBoreHoleName[k] = bracket;
            m.gBoreHoleLongName[k] = longText;
        } else {
            m.gBoreHoleLongName[k] = open > 0 ? bracket : longText;
        }
        const bool plainTitle = StartsWith(longText, "Bore hole") || StartsWith(longText, "Bore Hole") ||
                                StartsWith(longText, "Lamina name") || StartsWith(longText, "Lamina Name");
        columnTitles[k] = plainTitle ? "Bore hole " + m.gBoreHoleName[k]
                                     : m.gBoreHoleLongName[k] + " (" + m.gBoreHoleName[k] + ")";
        menuCaptions[k] = "Bore hole " + m.gBoreHoleName[k];
    }
}

// The steps run in this order: drop the leading character, trim, then mark an empty cell or "---"
// as "9999".
void CleanColumns(Table2<std::string>& table, int first, int last, long lastRow, CellCleaning how) {
    for (int c = first; c <= last; ++c)
        for (long r = 0; r <= lastRow; ++r)
            table(c, r).Change([how](std::string& cell) {
                if (how.dropLeading) DropLeadingCharacter(cell);
                if (how.trim) cell = values::Trim(cell);
                if (how.markMissing && (cell.empty() || cell == "---")) cell = "9999";
            });
}

// Cleans the row label and row depth columns.
void CleanRowColumns(DepthModel& m, bool trim) { CleanColumns(m.gCorrRow, 0, 1, m.gRowCount, {true, trim, true}); }

void IndexSections(DepthModel& m) {
    m.gSectionName.Redim(5, kMaxSections + 1);
    m.gSectionTop.Redim(5, kMaxSections + 1);
    m.gSectionBottom.Redim(5, kMaxSections + 1);
    for (int k = 1; k <= 4; ++k) {
        int16_t& count = m.gSectionCount[k];
        count = 0;
        // A top label opens and names the next section; a bottom label closes whichever section is
        // open at that row. Row 0, the header, is skipped.
        for (long r = 1; r <= m.gRowCount; ++r) {
            const std::string& label = std::as_const(m).gCorrTable(0, k, 0, r);
            if (IsTopLabel(label)) {
                count = values::AddInt16(count, 1);
                m.gSectionName(k, count) = GetMiddleField(label);
                m.gSectionTop(k, count) = static_cast<int16_t>(r);
            }
            if (IsBottomLabel(label)) m.gSectionBottom(k, count) = static_cast<int16_t>(r);
        }
    }
}

void DeriveCompositeDepths(DepthModel& m, Extrapolation rule, const ConvertedLevel& converted) {
    for (int k = 1; k <= 4; ++k) {
        // Counting tops again here keeps section numbers the same as IndexSections gave; the count
        // ends equal to the section total.
        int16_t& section = m.gSectionCount[k];  // the running section number of row r
        section = 0;
        for (long r = 1; r <= m.gRowCount; ++r) {
            const DepthModel& read = m;
            if (IsTopLabel(read.gCorrTable(0, k, 0, r))) section = values::AddInt16(section, 1);
            const std::string& psp = read.gCorrTable(0, k, 1, r);
            double cd = kNoValue;
            // A PSP ending in 9999 or reading "---" is not converted: its depth text stays "9999"
            // and the layer-1 PSP is not written.
            if (values::Right(psp, 4) != "9999" && psp != "---") {
                // A section without a usable tie has no depth, not depth 0.
                cd = TrinityToCD(m, static_cast<int16_t>(k), section, values::CSng(FastVal(psp)), rule)
                         .value_or(kNoValue);
                m.gCorrTable(1, k, 1, r) = psp;
            }
            m.gCorrTable(1, k, 2, r) = cd == kNoValue ? "9999" : values::DoubleText(cd);
            // The callback also receives kNoValue for rows without a depth.
            if (converted) converted(k, r, cd);
            const std::string& rowDepth = read.gCorrRow(1, r);
            const double pspValue = StrictNumber(psp), rowValue = StrictNumber(rowDepth);
            // When both the PSP and the row's own depth read as numbers, the row depth replaces
            // the converted depth.
            if (!rowDepth.empty() && pspValue != kNoValue && rowValue != kNoValue) m.gCorrTable(1, k, 2, r) = rowDepth;
        }
    }
}

void CutSectionTables(DepthModel& m) {
    // With section counts 3, 7, 5 and 0, each table keeps 8 rows: row 0 plus sections 1 to 7.
    const int16_t largest = *std::max_element(m.gSectionCount.begin() + 1, m.gSectionCount.end());
    m.gSectionName.ResizeRows(largest + 1);
    m.gSectionTop.ResizeRows(largest + 1);
    m.gSectionBottom.ResizeRows(largest + 1);
}

void FindBottoms(DepthModel& m) {
    m.gDrawBottom = 0;
    for (int k = 1; k <= 4; ++k) {
        // A bore hole's bottom is the derived depth at the bottom row of its last section;
        // gDrawBottom takes the largest bottom that has a value.
        const long row = m.gSectionBottom(k, m.gSectionCount[k]);
        m.gBoreHoleBottom[k] = values::CSng(FastVal(std::as_const(m).gCorrTable(1, k, 2, row)));
        if (m.gBoreHoleBottom[k] != kNoValue && m.gBoreHoleBottom[k] > m.gDrawBottom)
            m.gDrawBottom = m.gBoreHoleBottom[k];
    }
}

std::vector<std::string> BoreHoleItems(const DepthModel& m) {
    // Bore hole 1 is always listed; bore holes 2 to 4 are listed only when they have a bottom.
    std::vector<std::string> items{m.gBoreHoleName[1]};
    for (int k = 2; k <= 4; ++k)
        if (m.gBoreHoleBottom[k] != kNoValue) items.push_back(m.gBoreHoleName[k]);
    return items;
}

}  // namespace model
