/*
 * Supplies the parts of table loading that do not depend on the record type: fetching the text,
 * recognising marked rows and wording the log messages. The templates in the header call these
 * helpers while they parse rows and index records. No state is kept between calls, and each
 * problem is only logged, so the caller decides what the load returns.
 */
#include "game/data/DataReader.h"

#include <cstdio>

#include "engine/core/Log.h"

std::optional<std::string> DataReader::GetBytes(const engine::Resources& resources, std::string_view asset) {
    return resources.LoadText(asset);
}

bool DataReader::IsMarkedRow(const TableRow& row) {
    // The emptiness test must come first because front() needs a cell. The '*' may stand anywhere
    // in the marker, so "#*" counts too.
    return !row.cells.empty() && row.cells.front().find('*') != std::string::npos;
}

void DataReader::WarnMissingTable(std::string_view fileName) {
    engine::Log::Warning("load data file error = " + std::string(fileName));
}

namespace {

std::string Number(double value) {
    char text[32];
    // %.10g drops trailing zeros, so a limit of 100 prints as "100", not "100.000000".
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

}  // namespace

void DataReader::WarnBadCell(std::string_view source, const TableRow& row, size_t column, DataCell what,
                             std::string_view fieldName, std::optional<DataRange> range, bool isEnum,
                             const std::string& cell) {
    std::string text = " fieldinfo=" + std::string(fieldName) + " fieldinfoValue=" + cell;
    // The ID is taken by position, as the first cell after the marker, whatever that column is
    // called.
    if (!isEnum) text += "  ID " + (row.cells.size() > 1 ? row.cells[1] : std::string());
    engine::Log::Warning(text);
    // The line above says which field and row; this one says where to look and what is wrong.
    std::string where = std::string(source) + " line " + std::to_string(row.line) + ", column " +
                        std::to_string(column) + " (" + std::string(fieldName) + "): ";
    // The range is dereferenced below, so a field without one must take the general message.
    if (what == DataCell::OutOfRange && range) {
        engine::Log::Warning(where + cell + " is outside " + Number(range->min) + " to " +
                             Number(range->max) + "; the field keeps its default");
    } else {
        engine::Log::Warning(where + "cannot hold \"" + cell + "\"; the field keeps its default");
    }
}

void DataReader::WarnDroppedRecords(std::string_view source, std::string_view keyName, size_t dropped) {
    const std::string key(keyName);
    // Three repeats of id read "3 records repeat an earlier id and are dropped".
    const std::string what = dropped == 1 ? " record repeats an earlier " + key + " and is dropped"
                                          : " records repeat an earlier " + key + " and are dropped";
    engine::Log::Warning((source.empty() ? std::string("a table") : std::string(source)) + ": " +
                         std::to_string(dropped) + what + "; the first record with each " + key + " is kept");
}

// Without the column every record holds the same default key, so the map accepts just the first;
// LoadTable then turns the repeat warnings off.
void DataReader::WarnMissingKeyColumn(std::string_view source, std::string_view keyName, size_t records) {
    engine::Log::Error(std::string(source) + ": the header has no column " + std::string(keyName) + "; its " +
                       std::to_string(records) + " records cannot be told apart and only the first is kept");
}

void DataReader::LogDuplicateKey(std::string_view fieldName, std::string_view keyName,
                                 std::string_view typeName, size_t position, const std::string& key) {
    // The first record with the key keeps it; this one (at `position` in the list, from 0) is dropped.
    engine::Log::Warning(std::string(fieldName) + " " + std::string(keyName));
    engine::Log::Warning(std::string(typeName));
    // A position among the parsed records, not a line of the file.
    engine::Log::Warning(std::to_string(position));
    engine::Log::Error(key);
}
