#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Data.h"

namespace hf {

inline constexpr int kDailySteps = 10;

// A value at a step of the daily challenge, from those of the first and the last step. A count rises by whole tenths.
inline float Blended(float first, float last, int step, float divisor = 9.f) {
    return first + (last - first) / divisor * float(step);
}
inline int Blended(int first, int last, int step) { return first + step * ((last - first) / 10); }

// `Tenths` is for the few reals that stop a tenth short of their last value.
enum class RowBlend { Linear, Tenths, Kept };

// One field of a tuning row: its name in the data, and what the daily blend does to it. A row lists its own:
//     static Columns<Row> Layout() { return {{"Heso", &Row::Heso}, {"Count", &Row::Count, RowBlend::Kept}}; }
template <class Row>
struct RowColumn {
    std::string_view name;
    std::variant<float Row::*, int Row::*> field;
    RowBlend blend = RowBlend::Linear;
};
template <class Row>
using Columns = std::vector<RowColumn<Row>>;

// Reads the columns that are there. A row that is more than numbers has a `Read` of its own instead.
template <class Row>
requires requires { Row::Layout(); }
void Read(const Data& data, Row& row) {
    const Columns<Row> columns = Row::Layout();
    for (const auto& member : data.Members()) {
        const auto column = std::ranges::find(columns, member.first, &RowColumn<Row>::name);
        if (column == columns.end()) member.second.Fail("is no column of this row");
        std::visit([&](auto field) { Read(member.second, row.*field); }, column->field);
    }
}

template <class Row>
void BlendColumns(Row& row, const Row& first, const Row& last, int step) {
    for (const RowColumn<Row>& column : Row::Layout()) {
        if (column.blend == RowBlend::Kept) continue;
        if (const auto* real = std::get_if<float Row::*>(&column.field)) {
            row.** real = Blended(first.**real, last.**real, step, column.blend == RowBlend::Tenths ? 10.f : 9.f);
        } else {
            const auto count = std::get<int Row::*>(column.field);
            row.*count = Blended(first.*count, last.*count, step);
        }
    }
}

bool IsDailyChallenge();
// The index itself if a list of `count` has it; otherwise the nearest one, which is logged. An empty list throws.
std::size_t ClampedIndex(int index, std::size_t count, std::string_view what);

// A boss's tuning: a row for each difficulty, and the template that replaces them in the daily challenge. Each fight
// has its own copy.
template <class Row>
struct RowTable {
    std::vector<Row> rows;
    std::vector<Row> daily;

    // Rewrites a template of exactly ten rows as the straight line from its first row to its last. Call it once.
    void Blend() { Blend(BlendColumns<Row>); }
    template <class BlendRow>
    void Blend(BlendRow blendRow) {
        if (daily.size() != kDailySteps) return;
        const Row first = daily.front(), last = daily.back();
        for (int step = 0; step < kDailySteps; ++step) blendRow(daily[std::size_t(step)], first, last, step);
    }

    // The row of a fight in the present play type.
    const Row& For(int difficulty) const { return At(IsDailyChallenge() && !daily.empty() ? daily : rows, difficulty); }
    static const Row& At(const std::vector<Row>& list, int index) {
        return list[ClampedIndex(index, list.size(), "tuning row")];
    }
};

// Reads {"rows": [row, ...], "daily": {"0": row, "9": row}}; either may be missing. The template always has ten rows,
// and any step may be named. Each row takes whatever it leaves out from the row before it.
template <class Row>
void Read(const Data& data, RowTable<Row>& table) {
    data.AllowOnly({"rows", "daily"});
    table = {};
    if (data.Has("rows")) {
        Row row{};
        for (const Data& item : data["rows"].Items()) {
            Read(item, row);
            table.rows.push_back(row);
        }
    }
    if (!data.Has("daily")) return;
    const Data daily = data["daily"];
    daily.AllowOnly({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    Row row = daily["0"].As<Row>();
    for (int step = 0; step < kDailySteps; ++step) {
        daily.Optional(std::to_string(step), row);
        table.daily.push_back(row);
    }
}

}  // namespace hf
