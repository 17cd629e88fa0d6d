/*
 * Turns rows of cells into comma-separated text, directly for a single run or as averages over
 * several. RecordRow sends cells to the text or to the sums depending on outputType, and
 * BuildAggregateSummary puts its averages in the same buffer, so OutputSummary writes both kinds
 * alike. Headers are joined without quoting and so must not contain commas.
 */
#include "game/tools/simulators/SimulationTable.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

void SimulationTable::StartRun(OUTPUT_TYPE type) {
    outputType = type;
    output.clear();
    // Only the position is rewound; the sums stay for the next run to add to.
    aggregatePartIndex = 0;
}

void SimulationTable::ClearAggregate() {
    aggregateParts.clear();
    aggregateRuns.clear();
    aggregatePartIndex = 0;
}

std::string SimulationTable::CellText(const Cell& cell) {
    if (const int* whole = std::get_if<int>(&cell)) return std::to_string(*whole);
    if (const float* number = std::get_if<float>(&cell)) {
        char text[64];
        // to_chars writes no terminating null, so the string is built from the returned end. 0.25
        // becomes "0.25" and 2.0 becomes "2".
        auto [end, error] = std::to_chars(text, text + sizeof text, *number, std::chars_format::fixed);
        // A float too long for the buffer (above 10^38 or so) still gets a readable cell.
        if (error != std::errc()) return std::to_string(*number);
        return std::string(text, end);
    }
    return "";
}

std::string SimulationTable::HeaderLine() const {
    std::string line;
    for (size_t i = 0; i < headers.size(); ++i) line += (i ? "," : "") + headers[i];
    return line;
}

void SimulationTable::RecordRow(const std::vector<Cell>& row) {
    if (outputType == OUTPUT_TYPE::NONE) return;
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
        line += (i ? "," : "") + CellText(row[i]);
        RecordAggregatePart(row[i]);
    }
    if (outputType == OUTPUT_TYPE::SINGLE_RUN) output += line + "\n";
}

void SimulationTable::RecordAggregatePart(const Cell& cell) {
    if (outputType != OUTPUT_TYPE::AGGREGATE_RUNS) return;
    // The first run grows the lists; a later run extends them only where it gets further than
    // those before.
    if (aggregatePartIndex >= aggregateParts.size()) {
        aggregateParts.push_back(0);
        aggregateRuns.push_back(0);
    }
    if (const int* whole = std::get_if<int>(&cell)) {
        aggregateParts[aggregatePartIndex] += *whole;
        aggregateRuns[aggregatePartIndex] += 1;
    } else if (const float* number = std::get_if<float>(&cell)) {
        aggregateParts[aggregatePartIndex] += *number;
        aggregateRuns[aggregatePartIndex] += 1;
    }
    // Advances for an empty cell too, or the following values would land in the wrong columns.
    ++aggregatePartIndex;
}

void SimulationTable::BuildAggregateSummary() {
    output.clear();
    for (size_t i = 0; i < aggregateParts.size(); ++i) {
        Cell average;
        // Values 4 and 7 from two runs give 5.5, even if a third run gave none.
        if (aggregateRuns[i] > 0) average = static_cast<float>(aggregateParts[i] / aggregateRuns[i]);
        output += CellText(average);
        // Finds line ends by counting, so each recorded row must have exactly one cell per header.
        output += (i + 1) % headers.size() == 0 ? "\n" : ",";
    }
}

std::string SimulationTable::OutputSummary(const std::string& fileStem, const std::string& suffix) const {
    std::string header = HeaderLine();
    engine::Log::Debug(header);
    std::string path = (folder.empty() ? engine::Files::DataPath() + "/Simulation" : folder) + "/" +
                       fileStem + suffix + ".csv";
    engine::Log::Debug("Writing to file: " + path);
    engine::Files::WriteText(path, header + "\n" + output);
    return path;
}
