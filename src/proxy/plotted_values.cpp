/*
 * Turns one proxy column, optionally divided by another, into a 1-based series of plot values,
 * then finds its range and default axis ends; no-plot values are skipped throughout.
 */
#include "proxy/plotted_values.h"

#include <cmath>

#include "values/shown_text.h"
#include "values/values.h"

namespace quillory {

// With several columns the last one whose name matches wins; if none matches, previous is kept.
int16_t ChosenColumn(const model::ProxyPanelData& panel, std::string_view shown, int16_t previous) {
    if (panel.gProxyCols < 2) return 1;
    int16_t chosen = previous;
    const values::ShownName sought(shown);
    for (int16_t c = 1; c <= panel.gProxyCols; ++c)
        if (sought.Matches(panel.gProxyColName(c))) chosen = c;
    return chosen;
}

void PlotValues(const model::ProxyPanelData& panel, int16_t column, int16_t divisor, std::vector<float>& x) {
    const long n = panel.gProxyRows;
    // Slot 0 stays 0 so that rows index from 1 to n, as the columns do.
    x.assign(static_cast<size_t>(n) + 1, 0.0f);
    const std::span<const float> values = panel.gProxyValue.Column(column);
    const std::span<const float> divisors = divisor >= 1 ? panel.gProxyValue.Column(divisor) : std::span<const float>();
    for (long i = 1; i <= n; ++i) {
        const float value = values[static_cast<size_t>(i)];
        const float by = divisor >= 1 ? divisors[static_cast<size_t>(i)] : 1.0f;
        float& out = x[static_cast<size_t>(i)];
        // A missing value or divisor, or a zero divisor, gives kNoPlotValue rather than an
        // infinity.
        if (IsNoPlotValue(value) || IsNoPlotValue(by) || by == 0) out = kNoPlotValue;
        else out = values::CSng(static_cast<double>(value) / by);
    }
}

PlotRange RangeOf(std::span<const float> x) {
    PlotRange r{-999999, 999999};
    for (float v : x) {
        if (IsNoPlotValue(v)) continue;
        if (v > r.max) r.max = v;
        if (v < r.min) r.min = v;
    }
    // A flat series, such as every value 5, gets max 6 so the span is never zero.
    if (r.max == r.min) r.max = r.min + 1;
    return r;
}

std::array<float, 2> DefaultAxisEnds(PlotRange range) {
    // Ends of magnitude 1 or more shift by half and round half-even: min 3.2 gives 2.7, so 3; max
    // 7.2 gives 7.7, so 8; a whole min of 3 gives 2.5, so 2.
    const float lower = std::fabs(range.min) < 1 ? (range.min <= 0 ? range.min : 0.0f)
                                                 : static_cast<float>(values::RoundHalfEven(double(range.min) - 0.5));
    const float upper = std::fabs(range.max) < 1 ? (range.max >= 0 ? range.max : 0.0f)
                                                 : static_cast<float>(values::RoundHalfEven(double(range.max) + 0.5));
    return {lower, upper};
}

}  // namespace quillory
