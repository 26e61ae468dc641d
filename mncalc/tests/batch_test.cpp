// End-to-end: mncalc --csv.
#include "csv_reader.hpp"
#include "json_reading.hpp"
#include "platform/file_access.hpp"
#include "run_mncalc.hpp"

#include "tervol/calculation/calculation.hpp"
#include "tervol/text/number_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <sys/wait.h>

namespace {

using mncalc_test::as_float;
using mncalc_test::fixture;
using mncalc_test::lines_of;
using mncalc_test::parse_csv;
using mncalc_test::run_mncalc;
using mncalc_test::Table;
using mncalc_test::TempFile;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Builds a composition from (slot, percent) pairs; slots not listed stay 0.
tervol::Composition gas(std::initializer_list<std::pair<int, float>> slots) {
    tervol::Composition composition{};
    for (auto [slot, value] : slots) {
        composition[static_cast<std::size_t>(slot)] = value;
    }
    return composition;
}

using tervol::slot::CH4, tervol::slot::C2H6, tervol::slot::C3H8, tervol::slot::C4H10,
    tervol::slot::C5H12, tervol::slot::CO2, tervol::slot::CxHy, tervol::slot::H2, tervol::slot::N2;

TEST(Batch, BadRowsKeepTheirPlaceAndAreReportedWithTheirLine) {
    const auto run = run_mncalc({"--csv", fixture("mixed_rows.csv")});
    EXPECT_EQ(run.exit_code, 1);
    for (const char* message : {"mncalc: line 4: column CH4: '9O' is not a number",
                                "mncalc: line 5: 3 fields where the header has 5",
                                "mncalc: line 6: input rejected: the components add up to 50",
                                "mncalc: 3 of 7 rows failed"}) {
        EXPECT_TRUE(contains(run.err, message)) << run.err << " lacks " << message;
    }
    // There are exactly four lines: one for each failed row, then the summary.
    EXPECT_EQ(lines_of(run.err).size(), 4u) << run.err;

    // Rows in = rows out, each row's own text unchanged in front.
    const auto input_lines = lines_of(mncalc_test::read_file(fixture("mixed_rows.csv")));
    const auto output_lines = lines_of(run.out);
    ASSERT_EQ(output_lines.size(), input_lines.size());
    EXPECT_EQ(output_lines[0], input_lines[0] + ",mn,mn_inert_free,status,warning");
    for (std::size_t i = 1; i < input_lines.size(); ++i) {
        EXPECT_EQ(output_lines[i].substr(0, input_lines[i].size()), input_lines[i]) << i;
    }
    // The short row keeps its 3 fields and is padded with two empty cells up to the 5 input
    // columns. Then come empty mn and mn_inert_free, the status "error", and the reason.
    EXPECT_EQ(output_lines[4], "4,short row,10,,,,,error,3 fields where the header has 5");

    const Table table = parse_csv(run.out);
    ASSERT_EQ(table.rows.size(), 7u);
    // The blank line in the input is kept as a blank line, not counted as a row.
    EXPECT_EQ(table.blank_lines, 1u);
    struct Expected {
        const char* id;
        const char* status;
        bool has_mn;
        const char* warning_part;
    };
    const Expected expected[] = {
        {"1", "0", true, ""},
        {"2", "0", true, ""},
        {"3", "error", false, "column CH4: '9O' is not a number"},
        {"4", "error", false, "3 fields where the header has 5"},
        {"5", "-1", false, "input rejected"},
        {"6", "0", true, ""},
        {"7", "0", true, ""},
    };
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        const std::size_t n = row.size();
        ASSERT_GE(n, 4u);
        EXPECT_EQ(row[0], expected[i].id);
        // Result cells are counted from the end so the check works for any input width: n - 4 is
        // mn, n - 2 is status and n - 1 is warning.
        EXPECT_EQ(row[n - 2], expected[i].status) << expected[i].id;
        EXPECT_EQ(!row[n - 4].empty(), expected[i].has_mn) << expected[i].id;
        EXPECT_EQ(row[n - 1].empty(), *expected[i].warning_part == '\0') << expected[i].id;
        EXPECT_TRUE(contains(row[n - 1], expected[i].warning_part)) << row[n - 1];
    }
    // The multi-line comment travels intact.
    EXPECT_EQ(table.rows[5][1], "two\nlines");
    // The published example, 79.6164.
    EXPECT_EQ(as_float(table.rows[0][5]),
              tervol::calculate(gas({{CH4, 90.0f}, {C2H6, 10.0f}})).methane_number);
}

// Every row in comes out as a row with its cells under their headings, with
// its own result or its own error; a faulty row never spoils the next ones.
TEST(Batch, EveryRowComesOutWithItsOwnResultOrError) {
    // The "nul" row holds a real NUL byte inside its CH4 field; it must show in messages as \x000
    // and must not cut the line short.
    const std::string input = std::string("name,CH4,N2,O2\n"
                                          "plain,90,10,0\n"
                                          "quote,\"90\"x,10,0\n"
                                          "after,100,0,0\n"
                                          "long,90,10,0,extra,more\n"
                                          "negative,-10,110,0\n"
                                          "tiny,100,1e-46,0\n"
                                          "huge,1e39,0,0\n"
                                          "trace,1e-6,78,22\n"
                                          "nul,9") +
                              '\0' + "0,10,0\n" + "inert,0,100,0\n";
    const auto run = run_mncalc({"--csv", "-"}, input);
    EXPECT_EQ(run.exit_code, 1);
    struct Expected {
        const char* name;
        const char* status;
        const char* warning_part;
        const char* stderr_part;
        bool mn = true; // the mn cells hold a number
    };
    const Expected expected[] = {
        {"plain", "0", "", ""},
        {"quote", "error", "column CH4 on line 3: text after the closing quote",
         "line 3: column CH4 on line 3", false},
        {"after", "0", "", ""},
        {"long", "error", "6 fields where the header has 4; the last 2 are left out",
         "line 5: 6 fields", false},
        {"negative", "error", "column CH4: '-10' is negative", "line 6: column CH4", false},
        {"tiny", "0", "", ""},
        {"huge", "error", "column CH4: '1e39' is out of the single-precision range",
         "line 8: column CH4", false},
        // A trace of fuel in air: status 4 without a finite methane number.
        {"trace", "4", "no valid methane number", "", false},
        {"nul", "error", "column CH4: '9\\x000' is not a number", "line 10: column CH4: '9\\x000'",
         false},
        // Nothing combustible: the library's status 0, no methane number, no failure.
        {"inert", "0", "no combustible component: no methane number", "", false},
    };
    const Table table = parse_csv(run.out);
    EXPECT_EQ(table.header, (std::vector<std::string>{"name", "CH4", "N2", "O2", "mn",
                                                      "mn_inert_free", "status", "warning"}));
    ASSERT_EQ(table.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        const Expected& e = expected[i];
        // Every row, including the long one, must come out with exactly as many cells as the
        // header has.
        ASSERT_EQ(row.size(), table.header.size()) << e.name;
        EXPECT_EQ(row[0], e.name);
        EXPECT_EQ(row[6], e.status) << e.name;
        EXPECT_EQ(row[4].empty(), !e.mn) << e.name;
        EXPECT_EQ(row[5].empty(), !e.mn) << e.name;
        EXPECT_TRUE(contains(row[7], e.warning_part)) << row[7];
        EXPECT_TRUE(contains(run.err, e.stderr_part)) << run.err << " lacks " << e.stderr_part;
    }
    EXPECT_EQ(table.rows[3][3], "0"); // the long row keeps the fields that have headings
    EXPECT_EQ(table.rows[5][4], table.rows[2][4]); // 1e-46 N2 is none at all
    // The failed rows are quote, long, negative, huge and nul; trace (status 4) and inert (status
    // 0) are written without counting as failures.
    EXPECT_TRUE(contains(run.err, "mncalc: 5 of 10 rows failed")) << run.err;
}

TEST(Batch, CarriageReturnsAloneEndTheRows) {
    // A lone carriage return ends rows on input and is used again as the line end on output.
    const auto run = run_mncalc({"--csv", "-"}, "name,CH4\ra,100\rb,100\r");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const auto a = tervol::calculate(gas({{CH4, 100.0f}}));
    std::string mn;
    tervol::append_shortest(mn, a.methane_number);
    std::string mn_inert_free;
    tervol::append_shortest(mn_inert_free, a.methane_number_inert_free);
    // The expected cells are built with append_shortest from the library's own result, so the text
    // must match byte for byte.
    const std::string results = "," + mn + "," + mn_inert_free + ",0,\r";
    EXPECT_EQ(run.out,
              "name,CH4,mn,mn_inert_free,status,warning\ra,100" + results + "b,100" + results);
}

// An output that cannot be opened or written is an input/output failure
// (exit 1); a run cut short by a full disk says how far it got.
TEST(Batch, OutputThatCannotBeWrittenSaysHowManyRowsWentOut) {
    const auto unopenable = run_mncalc({"--csv", "-", "-o", "/nonexistent/out.csv"}, "CH4\n100\n");
    EXPECT_EQ(unopenable.exit_code, 1);
    EXPECT_TRUE(contains(unopenable.err, "cannot open '/nonexistent/out.csv'")) << unopenable.err;

    // Writes to /dev/full fail, so the message must say that no rows were written.
    const auto full = run_mncalc({"--csv", "-", "-o", "/dev/full"}, "CH4\n100\n");
    EXPECT_EQ(full.exit_code, 1);
    EXPECT_TRUE(contains(full.err, "no rows were written")) << full.err;

    std::string rows = "name,CH4,C2H6\n";
    for (int i = 0; i < 100; ++i) {
        rows += "gas" + std::to_string(i) + ",90,10\n";
    }
    const TempFile input(rows);
    const std::string output = input.directory() + "/out.csv";
    const std::string err = input.directory() + "/err.txt";
    // A file size limit of 1024 bytes stands for a full disk.
    const std::string command = std::string("ulimit -f 2; trap '' XFSZ; '") + MNCALC_BINARY +
                                "' --csv '" + input.path() + "' -o '" + output + "' 2>'" + err +
                                "'";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string written = mncalc_test::read_file(output);
    ASSERT_EQ(written.size(), 1024u);
    // The whole rows are the lines up to the last newline, less the header line.
    const std::size_t whole_rows = lines_of(written.substr(0, written.rfind('\n'))).size() - 1;
    const std::string message = mncalc_test::read_file(err);
    EXPECT_TRUE(contains(message, "; " + std::to_string(whole_rows) +
                                      " rows were written completely, and the next one only in "
                                      "part"))
        << message;

    // >&- starts mncalc with standard output closed, which must be reported and give exit code 1.
    const auto closed = std::system(
        (std::string("'") + MNCALC_BINARY + "' --csv '" + input.path() + "' >&- 2>'" + err + "'")
            .c_str());
    EXPECT_EQ(WEXITSTATUS(closed), 1);
    EXPECT_TRUE(contains(mncalc_test::read_file(err), "the standard output is closed"))
        << mncalc_test::read_file(err);
}

TEST(Batch, StrictStopsAtTheFirstFailedRow) {
    const auto run = run_mncalc({"--csv", fixture("mixed_rows.csv"), "--strict"});
    EXPECT_EQ(run.exit_code, 1);
    const auto lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 3u); // header and the two rows before the bad one
    EXPECT_EQ(lines[2].substr(0, 2), "2,");
    EXPECT_TRUE(contains(run.err, "line 4:")) << run.err;
    EXPECT_FALSE(contains(run.err, "line 5:")) << run.err;
}

TEST(Batch, ColumnsInAnyOrderOtherColumnsPassedThroughLineEndsKept) {
    const std::string input = mncalc_test::read_file(fixture("crlf_any_order.csv"));
    const auto run = run_mncalc({"--csv", "-", "--properties"}, input);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    // Component columns are matched whatever their case and order: ch4 is CH4 and c6+ is CxHy.
    // Other columns pass through, and the result columns follow with the CRLF line end kept.
    EXPECT_TRUE(
        run.out.starts_with("\"Sample \"\"A\"\"\",N2,c6+,ch4,Lab note,C2H6,mn,mn_inert_free,"
                            "status,warning,heating_value_kj_per_kg,"
                            "air_requirement_kg_per_kg,density_kg_per_m3,real_gas_factor,"
                            "gas_constant_j_per_kg_k,isentropic_exponent\r\n"))
        << run.out;
    EXPECT_TRUE(contains(run.out, "\r\ns1,1,0.5,88.5,\"x, y\",10,")) << run.out;
    // The second row's cells keep their raw text on output: " 2 " with its spaces and "88" with
    // its quotes.
    EXPECT_TRUE(contains(run.out, "\r\ns2, 2 ,,\"88\",,10,")) << run.out;

    const Table table = parse_csv(run.out);
    ASSERT_EQ(table.rows.size(), 2u);
    const tervol::Composition gases[] = {
        gas({{N2, 1.0f}, {CxHy, 0.5f}, {CH4, 88.5f}, {C2H6, 10.0f}}),
        gas({{N2, 2.0f}, {CH4, 88.0f}, {C2H6, 10.0f}}), // an empty cell reads as 0
    };
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& row = table.rows[i];
        const auto expected = tervol::calculate(gases[i]);
        EXPECT_EQ(as_float(row[6]), expected.methane_number);
        EXPECT_EQ(as_float(row[7]), expected.methane_number_inert_free);
        EXPECT_EQ(row[8], std::to_string(expected.status));
        const float properties[] = {
            expected.properties.heating_value, expected.properties.air_requirement,
            expected.properties.density,       expected.properties.real_gas_factor,
            expected.properties.gas_constant,  expected.properties.isentropic_exponent};
        for (std::size_t p = 0; p < 6; ++p) {
            // With six input columns, the results start at column 6; the property columns are 10
            // to 15, after mn, mn_inert_free, status and warning.
            EXPECT_EQ(as_float(row[10 + p]), properties[p]) << table.header[10 + p];
        }
    }
}

TEST(Batch, JsonLinesHoldTheSameFieldsAsCsv) {
    const auto csv = run_mncalc({"--csv", fixture("mixed_rows.csv"), "--properties"});
    const auto jsonl =
        run_mncalc({"--csv", fixture("mixed_rows.csv"), "--properties", "--format", "jsonl"});
    EXPECT_EQ(jsonl.exit_code, 1);
    EXPECT_EQ(jsonl.err, csv.err);
    const Table table = parse_csv(csv.out);
    const auto lines = lines_of(jsonl.out);
    ASSERT_EQ(lines.size(), table.rows.size()); // one object per row; the blank line is no row
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto object = mncalc::Json::parse(lines[i]);
        const auto& row = table.rows[i];
        ASSERT_EQ(object.size(), table.header.size()) << lines[i];
        ASSERT_EQ(row.size(), table.header.size()) << i; // a short row is padded
        std::size_t column = 0;
        for (const auto& [key, value] : object.items()) {
            EXPECT_EQ(key, table.header[column]);
            const std::string& cell = row[column];
            // Columns 0 to 4 are the fixture's input columns, carried as JSON strings; the others
            // are results.
            if (column < 5) {
                if (value.is_null()) {
                    EXPECT_EQ(i, 3u) << key; // only the short row lacks fields
                    EXPECT_EQ(cell, "") << key;
                } else {
                    EXPECT_EQ(value, cell) << key; // input columns as strings
                }
            } else if (key == "status") {
                // Status is a JSON integer for a calculated row and the string "error" for a row
                // that could not be read.
                EXPECT_EQ(value.is_number() ? std::to_string(value.get<int>())
                                            : value.get<std::string>(),
                          cell);
            } else if (key == "warning") {
                EXPECT_EQ(value.is_null() ? "" : value.get<std::string>(), cell);
            } else if (cell.empty()) {
                EXPECT_TRUE(value.is_null()) << key;
            } else {
                EXPECT_EQ(value.get<float>(), as_float(cell)) << key;
            }
            ++column;
        }
    }
}

// Gases as an analyser reports them: a few families, perturbed, with a bad
// row now and then.
std::string generated_input(int rows) {
    // Each base is a full Composition written over all its slots, so the header's component order
    // must match the library's slot order.
    const tervol::Composition bases[] = {
        gas({{CH4, 98.3f}, {C2H6, 0.6f}, {C3H8, 0.2f}, {N2, 0.7f}, {CO2, 0.1f}, {C4H10, 0.1f}}),
        gas({{CH4, 81.3f},
             {C2H6, 2.85f},
             {C3H8, 0.37f},
             {N2, 14.35f},
             {CO2, 0.89f},
             {C4H10, 0.24f}}),
        gas({{CH4, 60.0f}, {CO2, 39.0f}, {N2, 1.0f}}),
        gas({{CH4, 70.0f}, {H2, 30.0f}}),
        gas({{CH4, 85.0f}, {C2H6, 8.0f}, {C3H8, 4.0f}, {C4H10, 2.0f}, {C5H12, 1.0f}}),
    };
    std::string text =
        "row,CO,C4H6,C4H8,C2H4,C3H6,H2S,H2,C3H8,C2H6,C4H10,CH4,CxHy,C5H12,N2,CO2,O2,H2O\n";
    // A fixed linear congruential seed gives the same input on every run.
    unsigned state = 12345;
    for (int i = 0; i < rows; ++i) {
        text += std::to_string(i + 1);
        // Rows with i % 97 == 13 get "ninety" in the CH4 column and fail; there are 21 of them in
        // 2000 rows.
        if (i % 97 == 13) {
            text += ",0,0,0,0,0,0,0,0,0,0,ninety,0,0,0,0,0,0\n";
            continue;
        }
        const auto& base = bases[i % 5];
        for (float value : base) {
            state = state * 1103515245u + 12345u;
            // (state >> 8) % 1000 lies in 0 to 999, so the factor ranges from 0.995 to about
            // 1.005, a change of up to half a percent.
            const float factor = 1.0f + (static_cast<float>((state >> 8) % 1000) - 500.0f) * 1e-5f;
            char buffer[32];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value * factor).ptr;
            text += ',';
            text.append(buffer, end);
        }
        text += '\n';
    }
    return text;
}

TEST(Batch, OneJobAndManyJobsWriteTheSameBytes) {
    const TempFile input(generated_input(2000));
    const auto one = run_mncalc({"--csv", input.path(), "--jobs", "1", "--properties"});
    // The bad rows give exit code 1; the outputs with more jobs must match this one byte for byte,
    // errors included.
    EXPECT_EQ(one.exit_code, 1); // the rows with "ninety"
    for (const char* jobs : {"2", "3"}) {
        const auto many = run_mncalc({"--csv", input.path(), "--jobs", jobs, "--properties"});
        EXPECT_EQ(many.exit_code, one.exit_code);
        EXPECT_EQ(many.out, one.out) << jobs << " jobs";
        EXPECT_EQ(many.err, one.err) << jobs << " jobs";
    }

    // Every number reads back to the library's own single-precision value.
    const Table input_table = parse_csv(input.read());
    const Table output_table = parse_csv(one.out);
    ASSERT_EQ(output_table.rows.size(), input_table.rows.size());
    int compared = 0;
    for (std::size_t i = 0; i < input_table.rows.size(); ++i) {
        const auto& in = input_table.rows[i];
        const auto& out = output_table.rows[i];
        // Column 0 is the row number and 1 to 17 are the components, so 18 is mn, 19 mn_inert_free
        // and 20 status; properties start at 22, putting density at 24.
        if (out[20] == "error") {
            continue;
        }
        tervol::Composition composition{};
        for (std::size_t slot = 0; slot < 17; ++slot) {
            // in[slot + 1] skips the row-number column; this works only because the header lists
            // components in slot order.
            composition[slot] = as_float(in[slot + 1]);
        }
        const auto expected = tervol::calculate(composition);
        EXPECT_EQ(out[20], std::to_string(expected.status)) << i;
        if (expected.accepted) {
            EXPECT_EQ(as_float(out[18]), expected.methane_number) << i;
            EXPECT_EQ(as_float(out[19]), expected.methane_number_inert_free) << i;
            EXPECT_EQ(as_float(out[24]), expected.properties.density) << i;
        }
        ++compared;
    }
    // 2000 rows less the 21 failing ones leaves 1979, so more than 1900 must have been compared.
    EXPECT_GT(compared, 1900);
}

TEST(Batch, NormalizeAndUnitApplyToEveryRow) {
    const std::string input = "id,CH4,C2H6\nhalf,45,5\nfull,90,10\n";
    const auto plain = run_mncalc({"--csv", "-"}, input);
    EXPECT_EQ(plain.exit_code, 1);
    // Without --normalize, 45 and 5 add up to 50 and are rejected: mn is empty and the status is
    // -1.
    EXPECT_TRUE(contains(plain.out, "\nhalf,45,5,,,-1,")) << plain.out;

    const auto normalized = run_mncalc({"--csv", "-", "--normalize"}, input);
    EXPECT_EQ(normalized.exit_code, 0) << normalized.err;
    const Table table = parse_csv(normalized.out);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0][3], table.rows[1][3]); // 45 and 5 scale to 90 and 10
    EXPECT_EQ(as_float(table.rows[0][3]),
              tervol::calculate(gas({{CH4, 90.0f}, {C2H6, 10.0f}})).methane_number);

    // Same gas in mass percent gives what the one-gas command gives.
    const auto mass = parse_csv(run_mncalc({"--csv", "-", "--unit", "mass"}, input).out);
    const auto one_gas =
        mncalc::Json::parse(run_mncalc({"--json", "--unit", "mass", "CH4=90", "C2H6=10"}).out);
    // mass.rows[1] is the "full" row, 90 and 10, in mass percent.
    EXPECT_EQ(as_float(mass.rows[1][3]), one_gas["mn"].get<float>());
}

TEST(Batch, OutputFileHeaderOnlyInputAndStandardStreams) {
    const TempFile out("old content that must go", "out.csv");
    // The old content of the output file must be replaced by the header alone, since the input has
    // no rows.
    const auto run = run_mncalc({"--csv", fixture("header_only.csv"), "-o", out.path()});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(out.read(), "name,CH4,C2H6,mn,mn_inert_free,status,warning\n");

    const auto piped = run_mncalc({"--csv", "-", "-o", "-", "--quiet"}, "CH4\n100\n");
    EXPECT_EQ(piped.exit_code, 0);
    EXPECT_EQ(lines_of(piped.out).size(), 2u);
    EXPECT_TRUE(piped.err.empty()); // no progress bar when standard error is no terminal
}

// Each case must stop with exit code 2 before anything reaches standard output.
TEST(Batch, UsageErrorsStopBeforeAnyOutput) {
    const TempFile same("name,CH4\nx,100\n");
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        const char* message_part;
    };
    const Case cases[] = {
        {{"--csv", "/nonexistent/gases.csv"}, "", "cannot open '/nonexistent/gases.csv'"},
        {{"--csv", "-"}, "", "the input is empty"},
        {{"--csv", "-"}, "name;CH4;C2H6\nx;90;10\n", "names no component"},
        {{"--csv", "-"}, "CH4,C2H6,ch4\n90,10,0\n", "names CH4 twice (columns 1 and 3)"},
        {{"--csv", "-", "--format", "jsonl"}, "name,CH4,mn\nx,100,1\n", "'mn' appears twice"},
        {{"--csv", "-", "--format", "xml"}, "CH4\n100\n", "xml"},
        {{"--csv", "-", "--jobs", "1025"}, "CH4\n100\n", "--jobs must be a whole number from 0"},
        {{"--csv", "-", "--jobs", "-1"}, "CH4\n100\n", "to 1024, not -1"},
        {{"--csv", "-"}, "name,CH4,status\nx,100,1\n", "column 3 is called 'status'"},
        {{"--csv", "-", "--properties"},
         "density_kg_per_m3,CH4\n1,100\n",
         "column 1 is called 'density_kg_per_m3'"},
        {{"--csv", same.path(), "-o", same.path()}, "", "is the input file"},
    };
    for (const Case& c : cases) {
        const auto run = run_mncalc(c.arguments, c.input);
        EXPECT_EQ(run.exit_code, 2) << c.message_part;
        EXPECT_TRUE(run.out.empty()) << c.message_part;
        EXPECT_TRUE(contains(run.err, c.message_part)) << run.err << " lacks " << c.message_part;
    }
    // Naming the input file as the output must be refused before the input is opened for writing.
    EXPECT_EQ(same.read(), "name,CH4\nx,100\n"); // the input survived
}

} // namespace
