// Fuzz target for the table reader (libFuzzer). Any bytes are read as a table of every record type and
// indexed; then the same bytes are written as one quoted cell and must read back as they were written.
// Built and run by scripts/fuzz, outside the main build.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "fuzz/fuzz_check.h"
#include "game/data/BallSkin.h"
#include "game/data/DataReader.h"
#include "game/data/Music.h"
#include "game/data/Segment_Condition.h"
#include "game/data/StageEndless.h"
#include "game/data/StageStory.h"

namespace {

using fuzz::Check;

// Loads, indexes and groups the text as a table of T, and checks the map and groups agree with the list.
template <class T>
std::vector<T> ReadAs(std::string_view text) {
    std::optional<std::vector<T>> list = DataReader::ParseImportData<T>(text, "fuzz");
    auto map = DataReader::LoadTable<int, T>(list, "id");
    auto groups = DataReader::LoadTableList<int, T>(list, "id");
    Check(map.has_value() && groups.has_value());
    Check(map->Count() == groups->Count());
    size_t grouped = 0;
    for (const auto& [id, members] : *groups) {
        grouped += members.size();
        Check(DataReader::GetTableRow(map, id) != nullptr && DataReader::GetTableRow(map, id)->id == id);
    }
    Check(grouped == list->size());
    return *list;
}

// The cell text the reader must make of `text` written between quotes with its quotes doubled: every
// line break (CR LF, CR or LF) and every backslash-n is a line feed.
std::string ExpectedCell(std::string_view text) {
    std::string cell;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool next = i + 1 < text.size();
        if (c == '\r') {
            cell += '\n';
            if (next && text[i + 1] == '\n') ++i;
        } else if (c == '\\' && next && text[i + 1] == 'n') {
            cell += '\n';
            ++i;
        } else {
            cell += c;
        }
    }
    return cell;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    std::string_view text(reinterpret_cast<const char*>(data), size);

    ReadAs<StageStory>(text);
    ReadAs<StageEndless>(text);
    ReadAs<Segment_Condition>(text);
    for (const Music& music : ReadAs<Music>(text)) {
        std::vector<int> notes = music.GetMusic();
        Check(notes.size() == music.startCount.size());
        for (int note : notes) Check(note >= 0 && note <= 9);
    }
    for (const BallSkin& skin : ReadAs<BallSkin>(text))
        Check(skin.GetConditions().size() <= skin.condition.size() + 1);

    std::vector<Music> echo =
        DataReader::ParseImportData<Music>("*,id,name\n*,1," + Quoted(text) + "\n", "fuzz");
    Check(echo.size() == 1 && echo[0].id == 1 && echo[0].name == ExpectedCell(text));
    return 0;
}
