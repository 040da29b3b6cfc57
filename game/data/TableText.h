#pragma once
// TableText: splits the text of a configuration table into rows of cells. It knows the comma-separated
// layout of our tables (quoted cells, doubled quotes, line breaks inside quotes, backslash-n, CR LF) but
// nothing of headers or records; DataReader builds on it.
#include <string>
#include <string_view>
#include <vector>

struct TableRow {
    int line = 0;                    // line of the file where the row starts, from 1
    std::vector<std::string> cells;  // the marker cell first
};

// Every row of `text` in file order. Bytes below 0x20 before a row are skipped, so blank lines and the
// second half of a CR LF never make rows.
std::vector<TableRow> SplitTableText(std::string_view text);
