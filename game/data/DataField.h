#pragma once
// DataField: how one column of a configuration table fills one field of a record. Every record type
// lists its fields once, by name; the reader matches the header cells against these names.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// One named value of an enumeration field.
struct DataEnumerator {
    std::string_view name;
    int value;
};

// An enumeration field, read and written as its number.
template <class T>
struct DataEnumSlot {
    std::span<const DataEnumerator> enumerators;
    int (*get)(const T&);
    void (*set)(T&, int);
};

// The values a number field may hold, both ends included. A field that sizes something (a count of
// rings, a height) has one, so that a damaged table cannot ask for a level of two billion rings.
struct DataRange {
    double min;
    double max;
};

template <class T>
struct DataField {
    std::string_view name;
    std::variant<int T::*, float T::*, std::string T::*, DataEnumSlot<T>> slot;
    std::optional<DataRange> range = std::nullopt;

    bool IsEnum() const { return std::holds_alternative<DataEnumSlot<T>>(slot); }
};

// What became of a cell: stored, or the field keeps its default because the text is not a value of the
// field's type or the value lies outside the field's range.
enum class DataCell { Stored, NotAValue, OutOfRange };

template <class T>
using DataFields = std::vector<DataField<T>>;

// Cell conversions; none when the text is not a value of the type. Numbers may carry spaces around them.
std::optional<int> ParseDataInt(std::string_view text);
std::optional<float> ParseDataFloat(std::string_view text);
// An enumerator's name or its number.
std::optional<int> ParseDataEnum(std::string_view text, std::span<const DataEnumerator> enumerators);

// The field of T named `name` exactly, or none.
template <class T>
const DataField<T>* FindDataField(std::string_view name) {
    for (const DataField<T>& field : T::Fields()) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

// Stores `value` in `member` when it is one and lies in `range`; otherwise stores the type's default.
template <class T, class V>
DataCell StoreDataNumber(T& record, V T::*member, std::optional<V> value,
                         const std::optional<DataRange>& range) {
    record.*member = V{};
    if (!value) return DataCell::NotAValue;
    const double number = static_cast<double>(*value);
    if (range && (number < range->min || number > range->max)) return DataCell::OutOfRange;
    record.*member = *value;
    return DataCell::Stored;
}

// Converts `text` and stores it in `record`. When the text does not convert, or the value is outside the
// field's range, stores the type's default value instead and says why.
template <class T>
DataCell SetDataField(T& record, const DataField<T>& field, std::string_view text) {
    if (auto member = std::get_if<int T::*>(&field.slot))
        return StoreDataNumber(record, *member, ParseDataInt(text), field.range);
    if (auto member = std::get_if<float T::*>(&field.slot))
        return StoreDataNumber(record, *member, ParseDataFloat(text), field.range);
    if (auto member = std::get_if<std::string T::*>(&field.slot)) {
        record.** member = std::string(text);
        return DataCell::Stored;
    }
    const DataEnumSlot<T>& slot = std::get<DataEnumSlot<T>>(field.slot);
    std::optional<int> value = ParseDataEnum(text, slot.enumerators);
    slot.set(record, value.value_or(0));
    return value ? DataCell::Stored : DataCell::NotAValue;
}

// The value of `field` in `record` as a key of type K (int, float or std::string), or none when the field
// holds another type. Enumerations serve as int keys.
template <class K, class T>
std::optional<K> DataFieldKey(const T& record, const DataField<T>& field) {
    if constexpr (std::is_same_v<K, int>) {
        if (auto member = std::get_if<int T::*>(&field.slot)) return record.**member;
        if (auto slot = std::get_if<DataEnumSlot<T>>(&field.slot)) return slot->get(record);
    } else if constexpr (std::is_same_v<K, float>) {
        if (auto member = std::get_if<float T::*>(&field.slot)) return record.**member;
    } else {
        static_assert(std::is_same_v<K, std::string>, "table keys are int, float or std::string");
        if (auto member = std::get_if<std::string T::*>(&field.slot)) return record.**member;
    }
    return std::nullopt;
}
