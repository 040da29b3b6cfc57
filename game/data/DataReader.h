#pragma once
// DataReader: reads the game's configuration tables, comma-separated text assets under "Data/", into
// lists of records and indexes them by a key field.
//
// The first cell of every row is a marker. The first row whose marker holds '*' is the header: its other
// cells name the record fields the columns fill. Every later row whose marker holds '*' is a record; all
// other rows (comments, column notes, blank rows) are ignored. A bad cell, a number outside its field's
// range or a repeated key is logged and never stops the load.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/Resources.h"
#include "game/data/DataField.h"
#include "game/data/DataMap.h"
#include "game/data/TableText.h"

class DataReader {
public:
    // The records of the table "Data/" + fileName in file order, or none (with a warning) when the asset
    // is missing.
    template <class T>
    static std::optional<std::vector<T>> LoadImportData(const engine::Resources& resources,
                                                        std::string_view fileName);

    // The records of a table's text. `source` names the table in warnings. `header`, when given, receives
    // the header's column names (empty without a header row).
    template <class T>
    static std::vector<T> ParseImportData(std::string_view text, std::string_view source,
                                          std::vector<std::string>* header = nullptr);

    // The records by the field named keyName; the first record with a key keeps it. None for a missing
    // table; empty when the record has no such field (or the field is not of the key type). `source`
    // names the table in the warning about the records dropped for a repeated key.
    template <class T1, class T2>
    static std::optional<DataMap<T1, T2>> LoadTable(const std::optional<std::vector<T2>>& list,
                                                    std::string_view keyName, std::string_view source = {});
    // The same from the table "Data/" + fileName. A table whose header lacks the key column is reported
    // once, not as one repeated key per row.
    template <class T1, class T2>
    static std::optional<DataMap<T1, T2>> LoadTable(const engine::Resources& resources,
                                                    std::string_view fileName, std::string_view keyName);

    // The records grouped by the field named keyName, each group in file order.
    template <class T1, class T2>
    static std::optional<DataMap<T1, std::vector<T2>>> LoadTableList(
        const std::optional<std::vector<T2>>& list, std::string_view keyName);
    template <class T1, class T2>
    static std::optional<DataMap<T1, std::vector<T2>>> LoadTableList(const engine::Resources& resources,
                                                                     std::string_view fileName,
                                                                     std::string_view keyName) {
        return LoadTableList<T1, T2>(LoadImportData<T2>(resources, fileName), keyName);
    }

    // The record under key, or none when the key is absent or there is no map.
    template <class T1, class T2>
    static const T2* GetTableRow(const std::optional<DataMap<T1, T2>>& map,
                                 const std::type_identity_t<T1>& key) {
        return map ? map->Find(key) : nullptr;
    }
    template <class T1, class T2>
    static const std::vector<T2>* GetTableList(const std::optional<DataMap<T1, std::vector<T2>>>& map,
                                               const std::type_identity_t<T1>& key) {
        return map ? map->Find(key) : nullptr;
    }

    // The bytes of a text asset (a resource path such as "Data/Skin"), or none.
    static std::optional<std::string> GetBytes(const engine::Resources& resources, std::string_view asset);

private:
    static bool IsMarkedRow(const TableRow& row);
    static void WarnBadCell(std::string_view source, const TableRow& row, size_t column, DataCell what,
                            std::string_view fieldName, std::optional<DataRange> range, bool isEnum,
                            const std::string& cell);
    static void LogDuplicateKey(std::string_view fieldName, std::string_view keyName,
                                std::string_view typeName, size_t position, const std::string& key);
    static void WarnDroppedRecords(std::string_view source, std::string_view keyName, size_t dropped);
    static void WarnMissingKeyColumn(std::string_view source, std::string_view keyName, size_t records);
    static void WarnMissingTable(std::string_view fileName);

    template <class T>
    static T ReadRecord(const TableRow& row, const std::vector<const DataField<T>*>& columns,
                        std::string_view source);
    template <class T1, class T2>
    static std::optional<DataMap<T1, T2>> IndexRecords(const std::vector<T2>& list, std::string_view keyName,
                                                       std::string_view source, bool reportRepeats);
    template <class K>
    static std::string KeyText(const K& key);
    template <class T1, class T2>
    static const DataField<T2>* FindKeyField(std::string_view keyName);
};

template <class T>
std::optional<std::vector<T>> DataReader::LoadImportData(const engine::Resources& resources,
                                                         std::string_view fileName) {
    std::string path = "Data/" + std::string(fileName);
    std::optional<std::string> text = GetBytes(resources, path);
    if (!text) {
        WarnMissingTable(fileName);
        return std::nullopt;
    }
    return ParseImportData<T>(*text, path);
}

template <class T>
std::vector<T> DataReader::ParseImportData(std::string_view text, std::string_view source,
                                           std::vector<std::string>* headerNames) {
    std::vector<T> records;
    std::vector<TableRow> rows = SplitTableText(text);
    auto header = rows.begin();
    while (header != rows.end() && !IsMarkedRow(*header)) ++header;
    if (headerNames) headerNames->clear();
    if (header == rows.end()) return records;
    if (headerNames) headerNames->assign(header->cells.begin() + 1, header->cells.end());

    // Fields are looked up once per column, not per cell.
    std::vector<const DataField<T>*> columns;
    for (size_t i = 1; i < header->cells.size(); ++i) columns.push_back(FindDataField<T>(header->cells[i]));

    for (auto row = header + 1; row != rows.end(); ++row) {
        if (IsMarkedRow(*row)) records.push_back(ReadRecord<T>(*row, columns, source));
    }
    return records;
}

template <class T>
T DataReader::ReadRecord(const TableRow& row, const std::vector<const DataField<T>*>& columns,
                         std::string_view source) {
    T record{};
    // Cell i + 1 (after the marker) fills column i; cells beyond the header are ignored.
    for (size_t i = 0; i < columns.size() && i + 1 < row.cells.size(); ++i) {
        const DataField<T>* field = columns[i];
        const std::string& cell = row.cells[i + 1];
        if (field == nullptr || cell.empty()) continue;
        DataCell what = SetDataField(record, *field, cell);
        // Columns count from 1 at the marker, as a spreadsheet shows them.
        if (what != DataCell::Stored)
            WarnBadCell(source, row, i + 2, what, field->name, field->range, field->IsEnum(), cell);
    }
    return record;
}

template <class K>
std::string DataReader::KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

template <class T1, class T2>
const DataField<T2>* DataReader::FindKeyField(std::string_view keyName) {
    const DataField<T2>* field = FindDataField<T2>(keyName);
    if (field == nullptr || !DataFieldKey<T1>(T2{}, *field)) return nullptr;
    return field;
}

template <class T1, class T2>
std::optional<DataMap<T1, T2>> DataReader::LoadTable(const std::optional<std::vector<T2>>& list,
                                                     std::string_view keyName, std::string_view source) {
    if (!list) return std::nullopt;
    return IndexRecords<T1, T2>(*list, keyName, source, true);
}

template <class T1, class T2>
std::optional<DataMap<T1, T2>> DataReader::LoadTable(const engine::Resources& resources,
                                                     std::string_view fileName, std::string_view keyName) {
    const std::string path = "Data/" + std::string(fileName);
    std::optional<std::string> text = GetBytes(resources, path);
    if (!text) {
        WarnMissingTable(fileName);
        return std::nullopt;
    }
    std::vector<std::string> header;
    std::vector<T2> list = ParseImportData<T2>(*text, path, &header);
    const bool hasKeyColumn = std::find(header.begin(), header.end(), keyName) != header.end();
    if (!hasKeyColumn && !list.empty()) WarnMissingKeyColumn(path, keyName, list.size());
    return IndexRecords<T1, T2>(list, keyName, path, hasKeyColumn);
}

template <class T1, class T2>
std::optional<DataMap<T1, T2>> DataReader::IndexRecords(const std::vector<T2>& list, std::string_view keyName,
                                                        std::string_view source, bool reportRepeats) {
    DataMap<T1, T2> map;
    const DataField<T2>* keyField = FindKeyField<T1, T2>(keyName);
    if (keyField == nullptr) return map;
    size_t dropped = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const T2& record = list[i];
        T1 key = *DataFieldKey<T1>(record, *keyField);
        if (map.Add(key, record)) continue;
        // The four lines for the first repeat say which record; the count after the loop says how many.
        if (reportRepeats && dropped == 0)
            LogDuplicateKey(keyField->name, keyName, T2::TypeName, i, KeyText(key));
        ++dropped;
    }
    if (reportRepeats && dropped > 0) WarnDroppedRecords(source, keyName, dropped);
    return map;
}

template <class T1, class T2>
std::optional<DataMap<T1, std::vector<T2>>> DataReader::LoadTableList(
    const std::optional<std::vector<T2>>& list, std::string_view keyName) {
    if (!list) return std::nullopt;
    DataMap<T1, std::vector<T2>> map;
    const DataField<T2>* keyField = FindKeyField<T1, T2>(keyName);
    if (keyField == nullptr) return map;
    for (const T2& record : *list) {
        T1 key = *DataFieldKey<T1>(record, *keyField);
        if (std::vector<T2>* group = map.Find(key)) {
            group->push_back(record);
        } else {
            map.Add(key, {record});
        }
    }
    return map;
}
