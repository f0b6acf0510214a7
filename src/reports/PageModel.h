#pragma once
// The pages of a laid-out report: texts, lines, filled boxes and completion marks, placed in twips
// on the paper (1440 twips make an inch). The layout fills the pages without any window or font
// engine; the widget side measures texts for it (TextMeasure) and paints the pages on a printer, a
// PDF file or the preview.
#include <QList>
#include <QString>

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;

// The report's type faces. Sizes are in twips (20 twips make a point).
enum class ReportFont : quint8 {
    Brand,        // the program's name above the title
    Title,        // the report's title
    Info,         // page header details (counts, dates)
    InfoBold,     // their emphasised parts (the project's name, totals)
    GroupTitle,   // a group's title band
    ColumnHeader, // the column headers
    Body,         // the rows
    Footer,       // the page number
};
inline constexpr int kReportFontCount = 8;

struct ReportFontSpec {
    int size = 180; // twips
    bool bold = false;
};
ReportFontSpec ReportFontSpecOf(ReportFont font);

enum class TextAlign : quint8 { Left, Center, Right };

// Colours as 0xRRGGBB.
inline constexpr quint32 kBlack = 0x000000;
inline constexpr quint32 kRed = 0xFF0000;

struct PageItem {
    enum Kind : quint8 {
        Text,       // one line of text in (x, y, width, height), clipped to it
        Line,       // a thin line from (x, y) to (x + width, y + height)
        Box,        // a filled rectangle
        CheckMark,  // the completion mark, drawn into (x, y, width, height)
        PageNumber, // "Page n of m" in (x, y, width, height), filled in when painted
    };
    Kind kind = Text;
    ReportFont font = ReportFont::Body;
    TextAlign align = TextAlign::Left;
    quint32 color = kBlack;
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    QString text;
};

struct ReportPage {
    QList<PageItem> items;
};

// The paper and the printable frame on it. The report's content is kReportWidth wide and centred
// across the paper, so it fits A4 and Letter alike.
struct PageSetup {
    static constexpr int kReportWidth = 10710;
    static constexpr int kMarginTop = 720;
    static constexpr int kMarginBottom = 720;
    static PageSetup letter() { return {12240, 15840}; }
    static PageSetup a4() { return {11906, 16838}; }

    int paperWidth = 12240;
    int paperHeight = 15840;

    int left() const { return (paperWidth - kReportWidth) / 2; }
    int top() const { return kMarginTop; }
    int bottom() const { return paperHeight - kMarginBottom; }
    bool operator==(const PageSetup&) const = default;
};

class QLocale;
// The paper of a PDF file: Letter where the locale's country uses it, A4 elsewhere.
PageSetup PageSetupForLocale(const QLocale& locale);

struct ReportDocument {
    PageSetup setup;
    QList<ReportPage> pages;
};

// "Page n of m", n counted from 1.
QString PageNumberText(int pageIndex, int pageCount);

// Text measuring, in twips, handed in by the side that paints.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int textWidth(const QString& text, ReportFont font) const = 0;
    // The height of one line of the font.
    virtual int lineHeight(ReportFont font) const = 0;
};

// The lines a text breaks into to fit the width: at spaces where it can, inside a word too long for
// a line otherwise. An empty text is one empty line.
QStringList WrapText(const QString& text, int width, ReportFont font, const TextMeasure& measure);
