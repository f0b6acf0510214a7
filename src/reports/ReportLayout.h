#pragma once
// Lays a report's rows out into pages: the page header (collapsed from the second page on in the
// single-project report and the project list), for each group its header (title band and column
// headers, printed again with "[Continued...]" at the top of a following page), the rows with their
// wrapped texts, separator lines and completion marks, and the page number at the foot.
//
// The layout runs in steps of whole pages, so that the first pages can show while the rest are laid
// out.
#include "data/ReportStore.h"
#include "reports/PageModel.h"
#include "reports/ReportColumns.h"
#include "reports/ReportGroups.h"
#include "reports/ReportOptions.h"

#include <QHash>

// The project list's totals over its rows, counted before any page is laid out so that the first
// page header shows them.
struct ProjectTotals {
    int projects = 0;
    int openTasks = 0;
    int completedTasks = 0;
};
ProjectTotals ProjectListTotals(const QList<ReportRow>& rows);

class ReportLayout {
public:
    // The measure must outlive the layout.
    ReportLayout(ReportOptions options, ReportData data, const TextMeasure& measure, PageSetup setup);
    ~ReportLayout();

    // Lays out rows until `pages` more pages are complete or the rows have run out; true while rows
    // remain.
    bool layOutMore(int pages);
    bool finished() const { return m_finished; }
    // The pages complete so far (all of them once finished).
    int completePages() const { return m_finished ? int(m_doc.pages.size()) : int(m_doc.pages.size()) - 1; }
    const ReportDocument& document() const { return m_doc; }

private:
    struct PreparedRow;
    // Widens each date column that is narrower than its widest date, so every date shows on one line.
    void fitDateColumns();
    PreparedRow prepare(const ReportRow& row);
    void placeRow(const ReportRow& row);
    void startPage();
    void finishPage();
    void newPage();
    void pageHeader();
    int groupHeaderHeight() const;
    void groupHeader(const ReportRow* titleRow, int printing);
    void columnHeaders();
    void detail(const ReportRow& row, const PreparedRow& prepared);
    void closeGroup();
    QString fieldText(ReportField field, const ReportRow& row);
    int measured(const QString& text, ReportFont font);

    // Adds an item to the page; x from the content's left edge, y from the paper's top.
    PageItem& place(PageItem::Kind kind, int x, int y, int width, int height, quint32 color);
    void text(int x, int y, int width, int height, const QString& text, ReportFont font,
              TextAlign align = TextAlign::Left, quint32 color = kBlack);
    void line(int x1, int y1, int x2, int y2, quint32 color = kBlack);
    // A vertical separator from y1 to y2 that joins the one above it when they meet.
    void separator(int x, int y1, int y2);
    void box(int x, int y, int width, int height, quint32 color);

    ReportOptions m_options;
    ReportData m_data;
    const TextMeasure& m_measure;
    ColumnLayout m_columns;
    Grouping m_grouping;
    ProjectTotals m_totals;
    ReportDocument m_doc;
    ReportPage* m_page = nullptr;
    int m_y = 0;
    int m_rowsOnPage = 0;
    int m_bodyBottom = 0;
    int m_row = 0;
    int m_pagesDone = 0;
    bool m_finished = false;
    QString m_groupKey;
    int m_groupFirstRow = -1;
    int m_groupPrinting = 0;
    QHash<int, int> m_separatorAt;                  // x -> the item of the last separator on this page
    QHash<QString, QString> m_dateTexts;            // date string -> its text
    QHash<QString, int> m_widths[kReportFontCount]; // measured texts that repeat (not descriptions)
};

// Lays out the whole report at once.
ReportDocument LayOutReport(const ReportOptions& options, const ReportData& data, const TextMeasure& measure,
                            PageSetup setup);
