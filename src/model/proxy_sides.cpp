/*
 * Both sides answer the same three questions: the names of bore holes 1 to 4, the bore hole and
 * section numbers for a pair of names, and the depth of a trinity position. The main side passes
 * m_ to shared lookup functions, and the Duo side asks its duo_ object.
 */
#include "model/proxy_sides.h"

#include "model/correlation_lookup.h"
#include "model/depth_conversion.h"
#include "values/shown_text.h"

namespace model {

// at() throws std::out_of_range for a k outside gBoreHoleName instead of reading past it.
std::string MainProxySide::BoreHoleName(int k) const { return m_.gBoreHoleName.at(static_cast<size_t>(k)); }

std::array<int16_t, 2> MainProxySide::Locate(std::string_view boreHole, std::string_view section) const {
    // The section is looked up within bore hole b, so b has to be found first.
    const int16_t b = BHNo(m_, boreHole);
    return {b, GetSectionNo(m_, b, section)};
}

TrinityDepth MainProxySide::TrinityToCD(int16_t boreHole, int16_t section, float psp) const {
    return model::TrinityToCD(m_, boreHole, section, psp);
}

std::string DuoProxySide::BoreHoleName(int k) const { return duo_.BoreHoleName(k); }

std::array<int16_t, 2> DuoProxySide::Locate(std::string_view boreHole, std::string_view section) const {
    int16_t b = -9999;  // BHNo2: the first Duo bore hole of that name
    const values::ShownName sought(boreHole);
    // Counting down from 4 to 1 leaves the lowest matching k in b. When no name matches, -9999
    // goes on to GetSectionNo2.
    for (int16_t k = 4; k >= 1; --k)
        if (sought.Matches(duo_.BoreHoleName(k))) b = k;
    return {b, duo_.GetSectionNo2(b, section)};
}

TrinityDepth DuoProxySide::TrinityToCD(int16_t boreHole, int16_t section, float psp) const {
    return duo_.TrinityToCD2(boreHole, section, psp);
}

}  // namespace model
