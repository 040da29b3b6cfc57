#include "game/data/TableText.h"

namespace {

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// Walks the text once, row by row. Every index is checked against the end, so any byte sequence is safe.
class RowScanner {
public:
    explicit RowScanner(std::string_view text) : text_(text) {}

    bool NextRow(TableRow& row) {
        SkipBytesBeforeRow();
        if (AtEnd()) return false;
        row.line = line_;
        row.cells.clear();
        while (true) {
            row.cells.push_back(Peek() == '"' ? QuotedCell() : PlainCell());
            if (AtEndOfLine()) break;
            ++pos_;                    // the comma
            if (AtEndOfLine()) break;  // a trailing comma adds no empty cell
        }
        return true;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool AtEndOfLine() const { return AtEnd() || IsLineBreak(text_[pos_]); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool AtBackslashN() const {
        return pos_ + 1 < text_.size() && text_[pos_] == '\\' && text_[pos_ + 1] == 'n';
    }

    // Consumes one line break (CR LF, CR or LF) and counts the line.
    void ConsumeLineBreak() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    void SkipBytesBeforeRow() {
        while (!AtEnd() && static_cast<unsigned char>(text_[pos_]) < 0x20) {
            if (IsLineBreak(text_[pos_])) {
                ConsumeLineBreak();
            } else {
                ++pos_;
            }
        }
    }

    std::string PlainCell() {
        std::string cell;
        while (!AtEndOfLine() && text_[pos_] != ',') {
            if (AtBackslashN()) {
                cell += '\n';
                pos_ += 2;
            } else {
                cell += text_[pos_++];
            }
        }
        return cell;
    }

    // A quoted cell ends at the first quote followed by a comma or the end of the line. Before that, a
    // doubled quote is one quote, a lone quote is kept as it is, and a line break stays in the text as a
    // line feed. A cell still open at the end of the text ends there.
    std::string QuotedCell() {
        std::string cell;
        ++pos_;  // the opening quote
        while (!AtEnd()) {
            char c = text_[pos_];
            if (c == '"') {
                size_t next = pos_ + 1;
                if (next == text_.size() || text_[next] == ',' || IsLineBreak(text_[next])) {
                    ++pos_;
                    break;
                }
                cell += '"';
                pos_ += text_[next] == '"' ? 2 : 1;
            } else if (IsLineBreak(c)) {
                cell += '\n';
                ConsumeLineBreak();
            } else if (AtBackslashN()) {
                cell += '\n';
                pos_ += 2;
            } else {
                cell += c;
                ++pos_;
            }
        }
        return cell;
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

std::vector<TableRow> SplitTableText(std::string_view text) {
    std::vector<TableRow> rows;
    RowScanner scanner(text);
    TableRow row;
    while (scanner.NextRow(row)) rows.push_back(std::move(row));
    return rows;
}
