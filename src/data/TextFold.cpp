#include "data/TextFold.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>
#include <string>

namespace {
// A text as its case-folded code points. Search runs the match once per field of every task, so
// the text is folded straight into a reused buffer, with a quick path for ASCII.
using Folded = std::u32string;

char32_t foldCodePoint(char32_t c) {
    if (c < 0x80)
        return c >= U'A' && c <= U'Z' ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

void foldUtf16(QStringView text, Folded& out) {
    out.clear();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        out.push_back(foldCodePoint(c));
    }
}

// SQLite hands text over as UTF-8. A byte that does not start a well-formed sequence stands for
// itself, so that no text fails to match on account of its encoding.
void foldUtf8(const unsigned char* text, int bytes, Folded& out) {
    out.clear();
    for (int i = 0; i < bytes;) {
        const unsigned char b = text[i];
        if (b < 0x80) {
            out.push_back(foldCodePoint(b));
            ++i;
            continue;
        }
        const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t c = length == 4 ? b & 0x07 : length == 3 ? b & 0x0F : b & 0x1F;
        bool wellFormed = length > 1 && i + length <= bytes;
        for (int k = 1; wellFormed && k < length; ++k) {
            if ((text[i + k] & 0xC0) != 0x80)
                wellFormed = false;
            else
                c = (c << 6) | (text[i + k] & 0x3F);
        }
        if (!wellFormed) {
            out.push_back(b);
            ++i;
            continue;
        }
        out.push_back(foldCodePoint(c));
        i += length;
    }
}

// LIKE over folded code points: "%" any run, "_" one code point. On a mismatch the last "%" takes
// one more character and the match goes on from there, which finds a match whenever there is one.
bool likeMatch(const Folded& text, const Folded& pattern) {
    size_t t = 0, p = 0;
    size_t starPattern = Folded::npos, starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == U'%') {
            starPattern = p++;
            starText = t;
        } else if (p < pattern.size() && (pattern[p] == U'_' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starPattern != Folded::npos) {
            p = starPattern + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'%')
        ++p;
    return p == pattern.size();
}

// orv_fold(text). Most names are ASCII: those fold byte by byte, and one without capitals is
// its own folded form.
void foldFunction(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = sqlite3_value_text(args[0]);
    const int bytes = sqlite3_value_bytes(args[0]);
    bool ascii = true;
    bool capitals = false;
    for (int i = 0; i < bytes && ascii; ++i) {
        ascii = text[i] < 0x80;
        capitals = capitals || (text[i] >= 'A' && text[i] <= 'Z');
    }
    if (ascii && !capitals) {
        sqlite3_result_text(context, reinterpret_cast<const char*>(text), bytes, SQLITE_TRANSIENT);
        return;
    }
    if (ascii) {
        thread_local std::string lower;
        lower.assign(reinterpret_cast<const char*>(text), size_t(bytes));
        for (char& c : lower)
            c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
        sqlite3_result_text(context, lower.data(), bytes, SQLITE_TRANSIENT);
        return;
    }
    const QByteArray folded = FoldText(QString::fromUtf8(reinterpret_cast<const char*>(text), bytes)).toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

void deleteFolded(void* folded) {
    delete static_cast<Folded*>(folded);
}

// orv_like(text, pattern). The folded pattern is kept with the statement while the pattern stays
// the same (a bound value), so each row folds only its text.
void likeFunction(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* pattern = static_cast<const Folded*>(sqlite3_get_auxdata(context, 1));
    Folded folded;
    if (!pattern) {
        foldUtf8(sqlite3_value_text(args[1]), sqlite3_value_bytes(args[1]), folded);
        pattern = &folded;
        sqlite3_set_auxdata(context, 1, new Folded(folded), deleteFolded);
    }
    thread_local Folded text;
    foldUtf8(sqlite3_value_text(args[0]), sqlite3_value_bytes(args[0]), text);
    sqlite3_result_int(context, likeMatch(text, *pattern) ? 1 : 0);
}

} // namespace

QString FoldText(const QString& text) {
    return text.toCaseFolded();
}

bool LikeFolded(QStringView text, QStringView pattern) {
    Folded foldedText, foldedPattern;
    foldUtf16(text, foldedText);
    foldUtf16(pattern, foldedPattern);
    return likeMatch(foldedText, foldedPattern);
}

bool AddTextFold(QSqlDatabase& db) {
    // Qt's SQLite driver hands out its connection handle as "sqlite3*".
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    constexpr int kFlags = SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    return connection &&
           sqlite3_create_function_v2(connection, "orv_fold", 1, SQLITE_UTF8 | kFlags, nullptr, foldFunction, nullptr,
                                      nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(connection, "orv_like", 2, SQLITE_UTF8 | kFlags, nullptr, likeFunction, nullptr,
                                      nullptr, nullptr) == SQLITE_OK;
}
