#include "game/data/DataReader.h"

#include "engine/core/Log.h"

std::optional<std::string> DataReader::GetBytes(const engine::Resources& resources, std::string_view asset) {
    return resources.LoadText(asset);
}

bool DataReader::IsMarkedRow(const TableRow& row) {
    return !row.cells.empty() && row.cells.front().find('*') != std::string::npos;
}

void DataReader::WarnMissingTable(std::string_view fileName) {
    engine::Log::Warning("load data file error = " + std::string(fileName));
}

void DataReader::WarnBadCell(std::string_view source, const TableRow& row, std::string_view fieldName,
                             bool isEnum, const std::string& cell) {
    std::string text = " fieldinfo=" + std::string(fieldName) + " fieldinfoValue=" + cell;
    if (!isEnum) text += "  ID " + (row.cells.size() > 1 ? row.cells[1] : std::string());
    engine::Log::Warning(text);
    // The line above says which field and row; this one says where to look.
    engine::Log::Warning(std::string(source) + " line " + std::to_string(row.line) + ": column " +
                         std::string(fieldName) + " cannot hold \"" + cell +
                         "\"; the field keeps its default");
}

void DataReader::LogDuplicateKey(std::string_view fieldName, std::string_view keyName,
                                 std::string_view typeName, size_t position, const std::string& key) {
    // The first record with the key keeps it; this one (at `position` in the list, from 0) is dropped.
    engine::Log::Warning(std::string(fieldName) + " " + std::string(keyName));
    engine::Log::Warning(std::string(typeName));
    engine::Log::Warning(std::to_string(position));
    engine::Log::Error(key);
}
