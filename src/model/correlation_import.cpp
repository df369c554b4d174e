/*
 * Reads a correlation model file into the model's tie tables, then runs the shared steps in a
 * fixed order and fills `out` with what the window shows. ReadRecords sets gRowCount, which bounds
 * every later step's loop. Each later step reads what an earlier one wrote: FindBottoms, for
 * example, takes section bottom rows from IndexSections and depths from DeriveCompositeDepths.
 * Reordering the calls therefore changes the result.
 */
#include "model/correlation_import.h"

#include "model/correlation_steps.h"
#include "model/file_names.h"
#include "values/values.h"

namespace model {
namespace {

void SkipItems(ItemReader& file, int count) {
    for (int i = 0; i < count; ++i) file.Item();
}

void ReadRecords(DepthModel& m, ItemReader& file) {
    m.gCorrTable.Redim(0);
    m.gCorrRow.Redim(4, 0);
    // Row 0 is the header record, read with its own label item.
    ReadCorrelationRecord(m, file, 0);
    // The item after the header tells the layout: a master-core title of three
    // or more characters, or already the short row label of the first tie row.
    std::string_view next = file.Item();
    // With master fields, `next` was the first of four master items, so three more are skipped
    // here.
    const bool masterFields = values::Len(next) >= 3;
    if (masterFields) {
        SkipItems(file, 3);
        ReadCorrelationRecord(m, file, 1);
    } else {
        // Row 1 must exist before its label is stored, and the label already read is not read
        // again.
        m.gCorrRow.ResizeRows(2);
        m.gCorrTable.ResizeRows(2);
        m.gCorrRow(0, 1) = next;
        ReadCorrelationRecord(m, file, 1, true);
    }
    if (masterFields) SkipItems(file, 4);
    // Counts the last row read: a header plus three tie rows leaves gRowCount at 3.
    long row = 1;
    while (!file.AtEnd()) {
        ReadCorrelationRecord(m, file, ++row);
        if (masterFields) SkipItems(file, 4);
    }
    m.gRowCount = static_cast<int32_t>(row);
}

}  // namespace

void ImportCorrelationModel(DepthModel& m, ItemReader& file, std::string_view fileName, CorrelationImport& out) {
    m.gVerCorrelation = GetFileDate(fileName);
    ReadRecords(m, file);
    CleanBoreHoleCells(m);
    TrimCorrelationCells(m);
    NameBoreHoles(m, {"", "A", "B", "C", "D"}, out.columnTitles, out.boreHoleMenuCaptions);
    CleanRowColumns(m, true);
    IndexSections(m);
    DeriveCompositeDepths(m, m.gExtrapolation);
    CutSectionTables(m);
    FindBottoms(m);

    out.sliderMax = values::CLng(double(m.gDrawBottom) - 0.5);
    for (int i = 1; i <= m.gSectionCount[1]; ++i) {
        // Two-digit section number: 7 gives "007" and then "07", while 123 gives "23".
        out.sectionNumbers.push_back(values::Right("00" + std::to_string(i), 2));
        out.sectionNames.push_back(m.gSectionName(1, i));
    }
    out.boreHoleItems = BoreHoleItems(m);
}

}  // namespace model
