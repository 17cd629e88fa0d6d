// The comma-separated table a balance simulator writes: a header line, then one row per simulated step
// of one run, or every cell averaged over several runs.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

class SimulationTable {
public:
    // What a run writes.
    enum class OUTPUT_TYPE {
        // No table and no file: the fast-forward of the player's own record.
        NONE = 0,
        // A row per step, written at the end of the run.
        SINGLE_RUN = 1,
        // Each cell summed over runs, written averaged after the last run.
        AGGREGATE_RUNS = 2,
    };

    // One cell: a whole number, a floating-point number, or nothing (a rate over zero days), which is
    // written as an empty cell and left out of the averages.
    using Cell = std::variant<std::monostate, int, float>;

    explicit SimulationTable(std::vector<std::string> headers) : headers(std::move(headers)) {}

    // The column names, in order.
    const std::vector<std::string> headers;
    OUTPUT_TYPE outputType = OUTPUT_TYPE::NONE;
    // The rows built so far, each ended by "\n".
    std::string output;
    // Sums of the cells over runs: row r, column c of every run fall into the same cell.
    std::vector<double> aggregateParts;
    // For each cell, how many runs gave it a value; its average divides by this, not by the run count,
    // so that a run that stopped early does not pull the later rows down.
    std::vector<int> aggregateRuns;
    // The next cell of the current run.
    size_t aggregatePartIndex = 0;
    // Where the tables go; empty for the data folder's "Simulation" folder.
    std::string folder;

    // Starts a run: its rows replace the previous run's, and its cells start again at the first.
    void StartRun(OUTPUT_TYPE type);
    // Forgets the sums of earlier runs.
    void ClearAggregate();
    // Records one row, one value per header. Nothing with NONE.
    void RecordRow(const std::vector<Cell>& row);
    // The averaged table of every run since ClearAggregate, in place of the rows.
    void BuildAggregateSummary();
    // Writes the header line and the rows to folder/<fileStem><suffix>.csv, creating the folder. The write
    // is atomic: an old file of that name stays whole until the new one replaces it. Returns the path.
    // Throws engine::FileError when the file cannot be written.
    std::string OutputSummary(const std::string& fileStem, const std::string& suffix) const;

    // How a value is spelled in a cell: whole numbers in decimal, floating-point numbers in the shortest
    // fixed-point form that reads back as the same float, nothing as an empty cell.
    static std::string CellText(const Cell& cell);
    // The header line: the headers joined by ",".
    std::string HeaderLine() const;

private:
    void RecordAggregatePart(const Cell& cell);
};
