// The table reader: the text format's corners, cell conversion and its warnings, keyed maps and groups.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "data_temp_assets.h"
#include "engine/core/Log.h"
#include "game/data/DataReader.h"
#include "game/data/StageEndless.h"
#include "game/data/StageStory.h"

namespace {

// A record with one field of every kind the reader fills.
struct Gadget {
    enum class Kind { None = 0, Small = 1, Large = 2 };
    // This name appears in the log when a record with a repeated key is dropped.
    static constexpr std::string_view TypeName = "Gadget";
    static const DataFields<Gadget>& Fields();

    int id = 0;
    int count = 0;
    float weight = 0.0f;
    std::string label;
    Kind kind = Kind::None;

    // Compares all fields, so an expected gadget also proves that columns not mentioned kept their
    // defaults.
    bool operator==(const Gadget&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Gadget.
// It makes a failed comparison print readable fields.
void PrintTo(const Gadget& g, std::ostream* os) {
    *os << "{id " << g.id << ", count " << g.count << ", weight " << g.weight << ", label \"" << g.label
        << "\", kind " << static_cast<int>(g.kind) << "}";
}

// A kind cell may hold either a listed name or a listed number: "Large" and "1" are accepted,
// while "large" and "7" are not.
constexpr std::array<DataEnumerator, 3> kKinds = {{{"None", 0}, {"Small", 1}, {"Large", 2}}};

const DataFields<Gadget>& Gadget::Fields() {
    // Built on the first call and shared after that, so it does not depend on the order in which
    // globals are initialised. The enum goes through a pair of functions that work with int, which
    // also lets kind serve as an int key.
    static const DataFields<Gadget> fields = {
        {"id", &Gadget::id},
        {"count", &Gadget::count},
        {"weight", &Gadget::weight},
        {"label", &Gadget::label},
        {"kind", DataEnumSlot<Gadget>{kKinds, [](const Gadget& g) { return static_cast<int>(g.kind); },
                                      [](Gadget& g, int v) { g.kind = static_cast<Gadget::Kind>(v); }}},
    };
    return fields;
}

// Weight and kind are left at their defaults; the Row12 helpers below set those where a case needs
// them.
Gadget MakeGadget(int id, int count = 0, std::string label = "") {
    Gadget g;
    g.id = id;
    g.count = count;
    g.label = std::move(label);
    return g;
}

// The gadget of row id 12 with one field set.
Gadget Row12() {
    return MakeGadget(12);
}
Gadget Row12Count(int count) {
    return MakeGadget(12, count);
}
Gadget Row12Weight(float weight) {
    Gadget g = Row12();
    g.weight = weight;
    return g;
}
Gadget Row12Label(std::string label) {
    return MakeGadget(12, 0, std::move(label));
}
Gadget Row12Kind(Gadget::Kind kind) {
    Gadget g = Row12();
    g.kind = kind;
    return g;
}

// The second argument is only the table name that warnings quote; the rows come from the text.
std::vector<Gadget> Parse(std::string_view text) {
    return DataReader::ParseImportData<Gadget>(text, "Data/Gadget");
}

// Drops the line numbers so that the split cases compare text alone; line numbers have their own
// test.
std::vector<std::vector<std::string>> CellsOf(const std::vector<TableRow>& rows) {
    std::vector<std::vector<std::string>> cells;
    for (const TableRow& row : rows) cells.push_back(row.cells);
    return cells;
}

// The first member is printed when a case fails, since the raw text would be hard to recognise.
struct SplitCase {
    const char* what;
    std::string text;
    std::vector<std::vector<std::string>> rows;
};

TEST(DataReaderText, SplitsRowsAndCells) {
    // Some cases need care. One trailing comma adds no cell, yet an empty quoted cell at the end
    // does count. A line holding only a space is a row, while tabs and other control bytes before
    // a row are skipped. The "\x01" literal is closed before the letter a because a hex escape
    // would otherwise take that letter as another digit.
    const std::vector<SplitCase> cases = {
        {"plain cells", "a,b,c", {{"a", "b", "c"}}},
        {"a trailing comma adds no cell", "a,b,\n", {{"a", "b"}}},
        {"only the last comma is dropped", "a,b,,\n", {{"a", "b", ""}}},
        {"empty cells in between", "a,,c", {{"a", "", "c"}}},
        {"CR LF line ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a lone CR ends a line", "a\rb", {{"a"}, {"b"}}},
        {"blank lines and control bytes before a row",
         "\n\n\t\x01"
         "a\n\r\n \n",
         {{"a"}, {" "}}},
        {"comma inside quotes", "\"x,y\",z", {{"x,y", "z"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",z", {{"say \"hi\"", "z"}}},
        {"quoted pair with a quoted half", "\"a,\"\"b\"\"\"", {{"a,\"b\""}}},
        {"line break inside quotes", "\"two\nlines\",x\ny", {{"two\nlines", "x"}, {"y"}}},
        {"CR LF inside quotes is one line feed", "\"a\r\nb\"", {{"a\nb"}}},
        {"backslash-n in plain and quoted cells", "a\\nb,\"c\\nd\"", {{"a\nb", "c\nd"}}},
        {"a quote inside a plain cell is text", "ab\"c,d", {{"ab\"c", "d"}}},
        {"a lone quote inside quotes is text", "\"ab\"c\",d", {{"ab\"c", "d"}}},
        {"an open quote runs to the end of the text", "\"abc,d\nef", {{"abc,d\nef"}}},
        {"empty quoted cell", "\"\",x", {{"", "x"}}},
        {"quote as the very last byte", "a,\"", {{"a", ""}}},
        {"no text at all", "", {}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(CellsOf(SplitTableText(c.text)), c.rows) << c.what;
}

TEST(DataReaderText, RowsKnowTheLineTheyStartOn) {
    std::vector<TableRow> rows = SplitTableText("h\n\"a\nb\"\r\n\r\nc");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].line, 1);
    EXPECT_EQ(rows[1].line, 2);
    EXPECT_EQ(rows[2].line, 5);
}

TEST(DataReaderRows, FirstStarRowIsTheHeader) {
    // The three rows above the star are ignored although they contain column names. The header
    // also lists label before count, so cells are matched by name and not by the order of the
    // fields.
    std::vector<Gadget> gadgets = Parse(
        "# gadgets,id,count\n"
        "notes,the id,how many\n"
        ",id,label\n"
        "*,id,label,count\n"
        "*,1,one,11\n");
    ASSERT_EQ(gadgets.size(), 1u);
    EXPECT_EQ(gadgets[0], MakeGadget(1, 11, "one"));
}

TEST(DataReaderRows, OnlyStarRowsAreRecords) {
    // The first cell only has to contain a star, so "x*" and "**" both mark records. Rows 2 and 3
    // have none and are skipped.
    std::vector<Gadget> gadgets = Parse(
        "*,id,label\n"
        "x*,1,starred\n"
        ",2,no marker\n"
        "comment,3,no star\n"
        "\n"
        "**,4,two stars\n");
    ASSERT_EQ(gadgets.size(), 2u);
    EXPECT_EQ(gadgets[0].label, "starred");
    EXPECT_EQ(gadgets[1].id, 4);
}

TEST(DataReaderRows, ByteOrderMarkBeforeTheFirstRowChangesNothing) {
    // Spreadsheets often save one; it only lands in the first marker cell.
    for (std::string text : {"\xEF\xBB\xBF*,id,label\n*,3,c\n", "\xEF\xBB\xBF# notes\n*,id,label\n*,3,c\n"}) {
        // In the first text the mark shares a cell with the star, which still contains a star and
        // so is the header. In the second it lands in a notes row that is skipped anyway.
        engine::LogCapture log;
        EXPECT_EQ(Parse(text), std::vector<Gadget>{MakeGadget(3, 0, "c")}) << text;
        EXPECT_TRUE(log.Lines().empty()) << text;
    }
}

TEST(DataReaderRows, ColumnsMatchFieldNamesExactly) {
    // "ID" and "Label" match nothing; "extra" names no field; cells beyond the header are ignored.
    std::vector<Gadget> gadgets = Parse(
        "*,ID,id,Label,extra,label\n"
        "*,9,1,nope,ignored,yes,beyond,the,header\n");
    ASSERT_EQ(gadgets.size(), 1u);
    EXPECT_EQ(gadgets[0], MakeGadget(1, 0, "yes"));
}

TEST(DataReaderRows, ShortRowsAndEmptyCellsKeepDefaults) {
    // The first row ends after its id. The second loses its last comma, which leaves empty cells
    // for count, weight and label and no cell at all for kind, so both ways of leaving a value out
    // are covered.
    std::vector<Gadget> gadgets = Parse("*,id,count,weight,label,kind\n*,5\n*,6,,,,\n");
    ASSERT_EQ(gadgets.size(), 2u);
    EXPECT_EQ(gadgets[0], MakeGadget(5));
    EXPECT_EQ(gadgets[1], MakeGadget(6));
}

TEST(DataReaderRows, NoHeaderMeansNoRecords) {
    engine::LogCapture log;
    EXPECT_TRUE(Parse("id,label\n1,a\n").empty());
    EXPECT_TRUE(Parse("").empty());
    // A text without a header is not treated as a fault, so nothing is logged.
    EXPECT_TRUE(log.Lines().empty());
}

struct CellCase {
    const char* column;
    std::string cell;  // written into the row as it stands, quotes included
    Gadget expected;
    std::string warning;  // empty: none
};

TEST(DataReaderCells, ConvertsByFieldType) {
    using K = Gadget::Kind;
    // Whole numbers may have spaces around them and a single plus sign, but no fraction, no hex
    // prefix and nothing beyond int. Weights use a point, so "1,5" is refused; it is quoted here
    // to keep its comma from splitting the cell. The value 1e39 is refused because a float ends
    // near 3.4e38, and nan and inf are refused too. Labels keep their spaces. The warning for a
    // kind has no ID part, unlike those for numbers.
    const std::vector<CellCase> cases = {
        {"count", "3", Row12Count(3), ""},
        {"count", "-7", Row12Count(-7), ""},
        {"count", "+7", Row12Count(7), ""},
        {"count", " 8 ", Row12Count(8), ""},
        {"count", "3.5", Row12(), " fieldinfo=count fieldinfoValue=3.5  ID 12"},
        {"count", "abc", Row12(), " fieldinfo=count fieldinfoValue=abc  ID 12"},
        {"count", "0x10", Row12(), " fieldinfo=count fieldinfoValue=0x10  ID 12"},
        {"count", "99999999999", Row12(), " fieldinfo=count fieldinfoValue=99999999999  ID 12"},
        {"count", "+-1", Row12(), " fieldinfo=count fieldinfoValue=+-1  ID 12"},
        {"weight", "2.5", Row12Weight(2.5f), ""},
        {"weight", "-0.25", Row12Weight(-0.25f), ""},
        {"weight", ".5", Row12Weight(0.5f), ""},
        {"weight", "3", Row12Weight(3.0f), ""},
        {"weight", "1e2", Row12Weight(100.0f), ""},
        {"weight", "\"1,5\"", Row12(), " fieldinfo=weight fieldinfoValue=1,5  ID 12"},
        {"weight", "nan", Row12(), " fieldinfo=weight fieldinfoValue=nan  ID 12"},
        {"weight", "inf", Row12(), " fieldinfo=weight fieldinfoValue=inf  ID 12"},
        {"weight", "1e39", Row12(), " fieldinfo=weight fieldinfoValue=1e39  ID 12"},
        {"weight", ".", Row12(), " fieldinfo=weight fieldinfoValue=.  ID 12"},
        {"label", "  spaced  ", Row12Label("  spaced  "), ""},
        {"label", "line\\nbreak", Row12Label("line\nbreak"), ""},
        {"kind", "Large", Row12Kind(K::Large), ""},
        {"kind", "1", Row12Kind(K::Small), ""},
        {"kind", "large", Row12(), " fieldinfo=kind fieldinfoValue=large"},
        {"kind", "7", Row12(), " fieldinfo=kind fieldinfoValue=7"},
    };
    for (const CellCase& c : cases) {
        engine::LogCapture log;
        std::vector<Gadget> gadgets = Parse("*,id," + std::string(c.column) + "\n*,12," + c.cell + "\n");
        ASSERT_EQ(gadgets.size(), 1u) << c.column << " " << c.cell;
        EXPECT_EQ(gadgets[0], c.expected) << c.column << " " << c.cell;
        if (c.warning.empty()) {
            EXPECT_TRUE(log.Lines().empty()) << c.column << " " << c.cell;
        } else {
            // A bad cell gives exactly two lines, first the field and its text, then the place in
            // the file.
            ASSERT_EQ(log.Lines().size(), 2u) << c.column << " " << c.cell;
            EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
            EXPECT_EQ(log.Lines()[0].text, c.warning);
            const std::string where =
                "Data/Gadget line 2, column 3 (" + std::string(c.column) + "): cannot hold";
            // Searching backwards from position 0 can match only at the start, so this tests the
            // beginning of the line and leaves the wording after "cannot hold" open.
            EXPECT_EQ(log.Lines()[1].text.rfind(where, 0), 0u) << log.Lines()[1].text;
        }
    }
}

TEST(DataReaderCells, BadCellKeepsTheRowAndTheOtherCells) {
    engine::LogCapture log;
    std::vector<Gadget> gadgets = Parse("*,id,count,label\n*,1,lots,kept\n*,2,4,next\n");
    ASSERT_EQ(gadgets.size(), 2u);
    // Only count falls back to 0; the label to the right of the bad cell is still read, and so is
    // the next row.
    EXPECT_EQ(gadgets[0], MakeGadget(1, 0, "kept"));
    EXPECT_EQ(gadgets[1], MakeGadget(2, 4, "next"));
    EXPECT_EQ(log.Count(" fieldinfo=count fieldinfoValue=lots  ID 1"), 1);
}

TEST(DataReaderCells, BadRepeatedColumnStoresTheDefault) {
    // The second "count" column overwrites the first; when it does not convert, the field is 0 again.
    std::vector<Gadget> gadgets = Parse("*,id,count,count\n*,1,5,x\n");
    ASSERT_EQ(gadgets.size(), 1u);
    EXPECT_EQ(gadgets[0].count, 0);
}

TEST(DataReaderCells, WarningNamesTheIdCellEvenWhenItIsBad) {
    engine::LogCapture log;
    Parse("*,id,count\n*,seven,1\n");
    // The warning quotes the id cell as written. The id field could not be filled from "seven", so
    // its value would not help to find the row.
    EXPECT_EQ(log.Count(" fieldinfo=id fieldinfoValue=seven  ID seven"), 1);
}

// Wraps the records in the optional that the list form of LoadTable takes, where an empty optional
// means that there is no table.
std::optional<std::vector<Gadget>> SomeGadgets(std::string_view text) {
    return Parse(text);
}

TEST(DataReaderTable, FirstRecordKeepsARepeatedKey) {
    engine::LogCapture log;
    auto map = DataReader::LoadTable<int, Gadget>(
        SomeGadgets("*,id,label\n*,7,first\n*,8,other\n*,7,second\n"), "id");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->Count(), 2);
    EXPECT_EQ(map->Find(7)->label, "first");
    // Four lines describe the dropped record: key field, record type, position and key value. The
    // fifth sums up, and says "a table" because a bare list carries no file name.
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Lines()[0].text, "id id");
    EXPECT_EQ(log.Lines()[1].text, "Gadget");
    EXPECT_EQ(log.Lines()[2].text, "2");  // position of the dropped record in the list, from 0
    EXPECT_EQ(log.Lines()[3].text, "7");
    EXPECT_EQ(log.Lines()[3].level, engine::LogLevel::Error);
    EXPECT_EQ(
        log.Lines()[4].text,
        "a table: 1 record repeats an earlier id and is dropped; the first record with each id is kept");
}

// A table with many repeats, or none of the key column at all, says so once and names the file, instead
// of four lines for every record.
TEST(DataReaderTable, RepeatsAndAMissingKeyColumnAreToldOnceWithTheFile) {
    TempAssets assets;
    assets.Write("Data/Gadget.csv", "*,id,label\n*,7,a\n*,7,b\n*,8,c\n*,8,d\n*,7,e\n");
    assets.Write("Data/NoId.csv", "*,label,count\n*,a,1\n*,b,2\n*,c,3\n");
    engine::Resources resources = assets.Resources();
    {
        // Each block has its own capture, so the line counts of the two tables do not mix.
        engine::LogCapture log;
        auto map = DataReader::LoadTable<int, Gadget>(resources, "Gadget", "id");
        EXPECT_EQ(map->Count(), 2);
        // Three records repeat (b, d and e), yet the log stays at five lines: details for one of
        // them and a summary for all.
        EXPECT_EQ(log.Lines().size(), 5u);
        EXPECT_TRUE(log.Contains("Data/Gadget: 3 records repeat an earlier id and are dropped"));
    }
    {
        engine::LogCapture log;
        auto map = DataReader::LoadTable<int, Gadget>(resources, "NoId", "id");
        // Without an id column all three records have id 0, so they collide and only the first,
        // "a", stays under key 0.
        EXPECT_EQ(map->Count(), 1);
        EXPECT_EQ(map->Find(0)->label, "a");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text,
                  "Data/NoId: the header has no column id; its 3 records cannot be told apart and only the "
                  "first is kept");
    }
}

// A number outside its field's range keeps the default, with the file, line, column and the range.
TEST(DataReaderCells, NumbersOutsideTheirRangeKeepTheDefault) {
    struct RangeCase {
        const char* cell;
        int expected;
        const char* warning;  // empty: stored quietly
    };
    const RangeCase cases[] = {
        {"0", 0, ""},
        {"1000", 1000, ""},
        {"-5", 0, "Data/StageStory_fbg line 3, column 3 (count): -5 is outside 0 to 1000"},
        {"1001", 0, "Data/StageStory_fbg line 3, column 3 (count): 1001 is outside 0 to 1000"},
        {"2000000000", 0, "Data/StageStory_fbg line 3, column 3 (count): 2000000000 is outside 0 to 1000"},
    };
    for (const RangeCase& c : cases) {
        engine::LogCapture log;
        // Uses StageStory because its count has a range; the count of Gadget accepts -7.
        std::vector<StageStory> rows = DataReader::ParseImportData<StageStory>(
            "# levels\n*,id,count,hardHeight\n*,4," + std::string(c.cell) + ",16\n", "Data/StageStory_fbg");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].count, c.expected) << c.cell;
        EXPECT_EQ(rows[0].hardHeight, 16.0f) << "the other cells of the row are kept";
        if (*c.warning == '\0') {
            EXPECT_TRUE(log.Lines().empty()) << c.cell;
        } else {
            // A number out of range gives the same first line as text that is no number at all;
            // only the second line tells them apart.
            EXPECT_EQ(log.Count(" fieldinfo=count fieldinfoValue=" + std::string(c.cell) + "  ID 4"), 1);
            EXPECT_TRUE(log.Contains(c.warning)) << c.cell;
        }
    }
    engine::LogCapture log;
    // The same rule for a float field: -16 converts, but lies below 0, so the height keeps its
    // default.
    std::vector<StageEndless> rows =
        DataReader::ParseImportData<StageEndless>("*,id,easyHeight\n*,1,-16\n", "Data/StageEndless");
    EXPECT_EQ(rows[0].easyHeight, 0.0f);
    EXPECT_TRUE(log.Contains("Data/StageEndless line 2, column 3 (easyHeight): -16 is outside 0 to 1000"));
}

TEST(DataReaderTable, KeepsFileOrder) {
    auto map = DataReader::LoadTable<int, Gadget>(SomeGadgets("*,id\n*,30\n*,10\n*,20\n"), "id");
    std::vector<int> ids;
    for (const auto& [id, gadget] : *map) ids.push_back(id);
    // A map sorted by key would give 10, 20, 30 and fail here.
    EXPECT_EQ(ids, (std::vector<int>{30, 10, 20}));
}

TEST(DataReaderTable, KeyByOtherFieldKinds) {
    auto list = SomeGadgets("*,id,label,kind\n*,1,a,Small\n*,2,b,Large\n");
    // The same list is used for both maps, so LoadTable must leave the caller's list intact.
    auto byLabel = DataReader::LoadTable<std::string, Gadget>(list, "label");
    ASSERT_NE(DataReader::GetTableRow(byLabel, "b"), nullptr);
    EXPECT_EQ(DataReader::GetTableRow(byLabel, "b")->id, 2);
    auto byKind = DataReader::LoadTable<int, Gadget>(list, "kind");
    // An enum field is keyed by its number, and Small is 1.
    EXPECT_EQ(DataReader::GetTableRow(byKind, 1)->label, "a");
}

TEST(DataReaderTable, UnknownOrMistypedKeyGivesAnEmptyMap) {
    auto list = SomeGadgets("*,id,label\n*,1,a\n");
    auto unknown = DataReader::LoadTable<int, Gadget>(list, "colour");
    // A key that names no field still gives a map, only an empty one; no map at all is the answer
    // to having no list.
    ASSERT_TRUE(unknown.has_value());
    EXPECT_TRUE(unknown->Empty());
    // The label field holds text and cannot fill an int key, which ends the same way as an unknown
    // field.
    auto mistyped = DataReader::LoadTable<int, Gadget>(list, "label");
    ASSERT_TRUE(mistyped.has_value());
    EXPECT_TRUE(mistyped->Empty());
}

TEST(DataReaderTable, NoListGivesNoMapAndLookupsGiveNone) {
    auto map = DataReader::LoadTable<int, Gadget>(std::optional<std::vector<Gadget>>(), "id");
    EXPECT_FALSE(map.has_value());
    // A lookup takes an absent map as well as a missing key and answers null to both, so callers
    // need only one check.
    EXPECT_EQ(DataReader::GetTableRow(map, 1), nullptr);
    auto present = DataReader::LoadTable<int, Gadget>(SomeGadgets("*,id\n*,1\n"), "id");
    EXPECT_EQ(DataReader::GetTableRow(present, 2), nullptr);
    EXPECT_NE(DataReader::GetTableRow(present, 1), nullptr);
}

TEST(DataReaderTable, GroupsByKeyInFileOrder) {
    // Records sharing a key are collected here instead of being dropped: count 2 gathers a and c,
    // count 1 gathers b and d, count 3 has e alone.
    auto groups = DataReader::LoadTableList<int, Gadget>(
        SomeGadgets("*,id,count,label\n*,1,2,a\n*,2,1,b\n*,3,2,c\n*,4,1,d\n*,5,3,e\n"), "count");
    ASSERT_TRUE(groups.has_value());
    std::vector<std::string> order;
    for (const auto& [count, members] : *groups) {
        std::string labels;
        for (const Gadget& g : members) labels += g.label;
        order.push_back(std::to_string(count) + ":" + labels);
    }
    // Groups stand in the order in which their key first appears, so 2 comes before 1, and members
    // keep their file order.
    EXPECT_EQ(order, (std::vector<std::string>{"2:ac", "1:bd", "3:e"}));
    EXPECT_EQ(DataReader::GetTableList(groups, 3)->size(), 1u);
    EXPECT_EQ(DataReader::GetTableList(groups, 4), nullptr);
    EXPECT_EQ(DataReader::GetTableList(std::optional<DataMap<int, std::vector<Gadget>>>(), 1), nullptr);
}

TEST(DataReaderFiles, ReadsTheTableUnderData) {
    TempAssets assets;
    assets.Write("Data/Gadget.csv", "*,id,label\r\n*,1,\"a, b\"\r\n");
    // Only the bare table name is passed; the Data folder and the csv ending are added on the way
    // to the file.
    auto map = DataReader::LoadTable<int, Gadget>(assets.Resources(), "Gadget", "id");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->Find(1)->label, "a, b");
    // GetBytes wants the folder in the name and returns the text as stored, with its quotes and CR
    // LF line ends unchanged.
    EXPECT_EQ(DataReader::GetBytes(assets.Resources(), "Data/Gadget"), "*,id,label\r\n*,1,\"a, b\"\r\n");
}

TEST(DataReaderFiles, MissingOrRefusedTableWarnsAndGivesNone) {
    TempAssets assets;
    // A plain missing name, a path that climbs out of the folder and an absolute path must all
    // give the same answer, even where the last one exists on the machine.
    for (std::string name : {"Nothing", "../Nothing", "/etc/passwd"}) {
        engine::LogCapture log;
        EXPECT_FALSE(DataReader::LoadImportData<Gadget>(assets.Resources(), name).has_value()) << name;
        // The extra parentheses are needed because the macro would otherwise split its argument at
        // the comma between the template arguments.
        EXPECT_FALSE((DataReader::LoadTable<int, Gadget>(assets.Resources(), name, "id").has_value()))
            << name;
        // One warning from each of the two calls above, since neither remembers the other's
        // failure.
        EXPECT_EQ(log.Count("load data file error = " + name), 2) << name;
    }
    EXPECT_FALSE(DataReader::GetBytes(assets.Resources(), "Data/Nothing").has_value());
}

}  // namespace
