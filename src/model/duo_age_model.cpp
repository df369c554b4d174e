/*
 * Gives the Duo model an age model in one of two ways. It can be copied from the main model, with
 * depths converted through the master core link, or read from a file with depths derived from the
 * Duo's own sections. Column 5 holds the composite depth and column 11 the event-free depth taken
 * from it. Columns 2 to 4 hold the bore hole, section and PSP used for derivation. Both paths end
 * by setting gAgeModelLoaded.
 */
#include "model/duo_age_model.h"

#include <optional>

#include "model/age_model_import.h"
#include "model/correlation_lookup.h"
#include "model/duo_conversion.h"
#include "values/shown_text.h"
#include "values/values.h"

namespace model {
namespace {

// The text of the Duo's event-free depth of a composite depth cell; empty
// without a Duo event list.
std::string EventFreeText(const DepthModel& duo, const std::string& compositeDepth) {
    const std::optional<double> efd = CDToEFD2(duo, values::CSng(FastVal(compositeDepth)));
    return efd ? values::DoubleText(*efd) : "";
}

// The Duo bore hole a control point names: the last of 1 to 4 whose name or
// letter of place matches, 0 for none.
int16_t PointBoreHole(const DepthModel& duo, const std::string& name) {
    static constexpr const char* kLetters[] = {"", "A", "B", "C", "D"};
    static constexpr const char* kLower[] = {"", "a", "b", "c", "d"};
    int16_t b = 0;
    const values::ShownName sought(name);
    for (int16_t k = 1; k <= 4; ++k)
        if (sought.Matches(duo.gBoreHoleName[k]) || name == kLetters[k] || name == kLower[k]) b = k;
    return b;
}

}  // namespace

bool TransferAgeModel2(const DepthModel& main, DepthModel& duo, const MasterCoreLink& link) {
    // Copies only once. The main model needs an age model and events, the Duo needs events and no
    // age model, and the link must have its model loaded. Otherwise nothing changes and the result
    // is false.
    if (!main.gAgeModelLoaded || duo.gAgeModelLoaded || !link.ModelLoaded() || !main.gEventsLoaded ||
        !duo.gEventsLoaded)
        return false;
    const int32_t rows = main.gAgeModelRows;
    // Only columns 0, 5, 6 to 9 and 11 are filled; the rest stay as Redim leaves them.
    duo.gAgeModel.Redim(12, rows + 1);
    duo.gAgeModelRows = rows;
    duo.gVerAgeModel = main.gVerAgeModel;
    // The rows have changed, so any earlier age index no longer fits them.
    duo.gAgeIndex.valid = false;
    for (long r = 1; r <= rows; ++r) {
        duo.gAgeModel(0, r) = main.gAgeModel(0, r);
        // Converts the main composite depth to a Duo composite depth through the link.
        duo.gAgeModel(5, r) = values::SingleText(link.MainToDuoCD(values::CSng(FastVal(main.gAgeModel(5, r)))));
        for (int c = 6; c <= 9; ++c) duo.gAgeModel(c, r) = main.gAgeModel(c, r);
        // Runs after column 5 is set, so the event-free depth follows the converted depth.
        duo.gAgeModel(11, r) = EventFreeText(duo, duo.gAgeModel(5, r));
    }
    duo.gAgeModelLoaded = true;
    return true;
}

void DeriveDuoAgeModelDepths(DepthModel& duo, Extrapolation rule) {
    const Table2<std::string>& read = duo.gAgeModel;
    for (long j = 1; j <= duo.gAgeModelRows; ++j) {
        const int16_t b = PointBoreHole(duo, read(2, j));
        // Rows without a known bore hole or with "---" keep their column 5; column 11 is
        // recomputed for every row.
        if (b != 0 && read(2, j) != "---" && read(3, j) != "---" && read(4, j) != "---") {
            const int16_t section = GetSectionNo(duo, b, read(3, j));
            const double cd = TrinityToCD2(duo, b, section, values::CSng(FastVal(read(4, j))), rule);
            duo.gAgeModel(5, j) = values::SingleText(values::CSng(cd));
        }
        duo.gAgeModel(11, j) = EventFreeText(duo, read(5, j));
    }
    duo.gAgeModelLoaded = true;
}

void ImportDuoAgeModel(DepthModel& duo, ItemReader& file, std::string_view fileName, Extrapolation rule) {
    // The header is read first, then the points; depths can only be derived once all points are
    // in.
    BeginAgeModelImport(duo, file, fileName);
    ReadAgePoints(duo, file);
    DeriveDuoAgeModelDepths(duo, rule);
}

}  // namespace model
