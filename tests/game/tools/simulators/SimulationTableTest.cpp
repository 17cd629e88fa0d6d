// The simulators' table: how cells are spelled, single-run rows, and averages over runs of unequal length.
#include <gtest/gtest.h>

#include "game/tools/simulators/SimulationTable.h"

using Cell = SimulationTable::Cell;
using OUTPUT_TYPE = SimulationTable::OUTPUT_TYPE;

TEST(SimulationTableTest, SpellsWholeNumbersFloatsAndEmptyCells) {
    struct Case {
        Cell cell;
        const char* text;
    } cases[] = {
        {.cell = 42, .text = "42"},
        {.cell = -3, .text = "-3"},
        {.cell = 2.5f, .text = "2.5"},
        {.cell = 0.1f, .text = "0.1"},
        {.cell = 1000000.0f, .text = "1000000"},
        {.cell = 1.0f / 3, .text = "0.33333334"},
        {.cell = Cell(), .text = ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SimulationTable::CellText(c.cell), c.text);
}

TEST(SimulationTableTest, ASingleRunKeepsItsRowsAndNoneKeepsNothing) {
    SimulationTable table({"A", "B", "C"});
    EXPECT_EQ(table.HeaderLine(), "A,B,C");
    table.StartRun(OUTPUT_TYPE::NONE);
    table.RecordRow({1, 2.0f, Cell()});
    EXPECT_EQ(table.output, "");
    EXPECT_TRUE(table.aggregateParts.empty());

    table.StartRun(OUTPUT_TYPE::SINGLE_RUN);
    table.RecordRow({1, 2.5f, Cell()});
    table.RecordRow({2, 0.0f, 7});
    EXPECT_EQ(table.output, "1,2.5,\n2,0,7\n");
    EXPECT_TRUE(table.aggregateParts.empty());
    // A new run starts its rows afresh.
    table.StartRun(OUTPUT_TYPE::SINGLE_RUN);
    EXPECT_EQ(table.output, "");
}

TEST(SimulationTableTest, AveragesDivideEachCellByTheRunsThatReachedIt) {
    SimulationTable table({"Levels", "Rate"});
    table.ClearAggregate();
    // A long run of three rows, and a short one that stopped after its first.
    table.StartRun(OUTPUT_TYPE::AGGREGATE_RUNS);
    table.RecordRow({5, Cell()});
    table.RecordRow({6, 2.0f});
    table.RecordRow({7, 3.0f});
    table.StartRun(OUTPUT_TYPE::AGGREGATE_RUNS);
    table.RecordRow({7, Cell()});
    table.StartRun(OUTPUT_TYPE::AGGREGATE_RUNS);
    table.RecordRow({6, 1.0f});
    table.RecordRow({8, 4.0f});

    table.BuildAggregateSummary();
    // The first rate is empty in every run; the others average only the runs that gave them a value.
    EXPECT_EQ(table.output, "6,1\n7,3\n7,3\n");
    EXPECT_EQ(table.aggregateRuns, (std::vector<int>{3, 1, 2, 2, 1, 1}));

    // Cleared, the sums start again.
    table.ClearAggregate();
    table.StartRun(OUTPUT_TYPE::AGGREGATE_RUNS);
    table.RecordRow({1, 1.0f});
    table.BuildAggregateSummary();
    EXPECT_EQ(table.output, "1,1\n");
}
