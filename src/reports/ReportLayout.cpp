/*
 * Lays report rows out into pages of positioned text, lines and boxes. The constructor fixes the
 * columns and widens date columns to fit every row. layOutMore then places rows in batches of
 * pages. For each row, placeRow wraps the cells, opens or closes groups, breaks pages and draws
 * the row. The shared state that the helpers move forward together includes the current page, the
 * y position and the rows on the page, plus the current group's key, first row and printing count.
 * A map merges vertical separators.
 */
#include "reports/ReportLayout.h"

#include <QLocale>
#include <algorithm>

namespace {
constexpr int kCellPad = 40;   // above and below a row's text
constexpr int kTextInset = 45; // left of a cell's text
constexpr int kTextInsetRight = 30;
constexpr int kBandPad = 60;    // above and below a group title
constexpr int kHeaderPad = 45;  // above and below the column headers
constexpr int kGroupGap = 180;  // after a group
constexpr int kFooterGap = 120; // between the rows and the page number
constexpr int kLeft = 15;
constexpr quint32 kBrandColor = 0x808080;
constexpr quint32 kDesignCountColor = 0x000080;
constexpr quint32 kBandColor = 0xE6E6E6;
constexpr quint32 kHeaderRowColor = 0xF4F4F4;
constexpr quint32 kArchivedRowColor = 0xE1E1E1; // RGB 225, 225, 225
constexpr quint32 kSeparatorColor = 0x808080;
// The check mark's width, centred in the space left of markLine.
constexpr int kMarkWidth = 270;
} // namespace

// Holds one wrapped cell per entry of m_columns.columns, in the same order.
struct ReportLayout::PreparedRow {
    QList<QStringList> cells; // the wrapped lines of each column
    int height = 0;
};

// Every row counts as one project; only the project-list header prints these totals.
ProjectTotals ProjectListTotals(const QList<ReportRow>& rows) {
    ProjectTotals totals;
    for (const ReportRow& row : rows) {
        ++totals.projects;
        totals.openTasks += row.openTasks;
        totals.completedTasks += row.completedTasks;
    }
    return totals;
}

ReportLayout::ReportLayout(ReportOptions options, ReportData data, const TextMeasure& measure, PageSetup setup)
    : m_options(std::move(options)), m_data(std::move(data)), m_measure(measure), m_columns(ColumnLayoutFor(m_options)),
      m_grouping(GroupingOf(m_options)), m_totals(ProjectListTotals(m_data.rows)) {
    m_doc.setup = setup;
    // Rows stop above the footer line and a 120 gap. Fitting the dates before any row is placed
    // keeps one set of widths for every page.
    m_bodyBottom = setup.bottom() - m_measure.lineHeight(ReportFont::Footer) - kFooterGap;
    fitDateColumns();
}

// The room is the field width minus both insets. Example: with a 1500 field the room is 1500 − 45
// − 30 = 1425, so a widest date text of 1600 widens the column by 175.
void ReportLayout::fitDateColumns() {
    for (const ReportField field : {ReportField::DueDate, ReportField::CompleteDate}) {
        const auto column = std::find_if(m_columns.columns.cbegin(), m_columns.columns.cend(),
                                         [field](const ReportColumn& c) { return c.field == field; });
        if (column == m_columns.columns.cend())
            continue;
        const int room = column->fieldWidth - kTextInset - kTextInsetRight;
        int widest = 0;
        for (const ReportRow& row : std::as_const(m_data.rows))
            widest = std::max(widest, measured(fieldText(field, row), ReportFont::Body));
        if (widest > room)
            WidenColumnLeftwards(m_columns, field, widest - room);
    }
}

ReportLayout::~ReportLayout() = default;

bool ReportLayout::layOutMore(int pages) {
    if (m_finished)
        return false;
    // A request below 1 counts as one page. m_pagesDone rises in finishPage, so a batch ends right
    // after the row that starts a new page.
    const int target = m_pagesDone + std::max(1, pages);
    while (m_row < m_data.rows.size() && m_pagesDone < target) {
        placeRow(m_data.rows.at(m_row));
        ++m_row;
    }
    if (m_row < m_data.rows.size())
        return true;
    // With no rows, a page is still made, with its page header and number.
    if (!m_page)
        startPage();
    // The last group is closed before the final page is finished, and later calls return false.
    if (m_grouping != Grouping::None && m_groupFirstRow >= 0)
        closeGroup();
    finishPage();
    m_finished = true;
    return false;
}

// Keeps one width cache per font, keyed by text.
int ReportLayout::measured(const QString& text, ReportFont font) {
    QHash<QString, int>& widths = m_widths[static_cast<int>(font)];
    auto it = widths.constFind(text);
    if (it != widths.constEnd())
        return *it;
    const int width = m_measure.textWidth(text, font);
    widths.insert(text, width);
    return width;
}

QString ReportLayout::fieldText(ReportField field, const ReportRow& row) {
    // Date texts are cached by their raw string, so each distinct date is formatted once.
    const auto dateText = [this](const QString& dateString) {
        auto it = m_dateTexts.constFind(dateString);
        if (it == m_dateTexts.constEnd())
            it = m_dateTexts.insert(dateString, ReportDateText(dateString));
        return *it;
    };
    switch (field) {
    case ReportField::TaskName:
        return row.name;
    case ReportField::Project:
        return row.project;
    case ReportField::Context:
        return row.context;
    case ReportField::Importance:
        return row.importance;
    case ReportField::DueDate:
        return dateText(row.due);
    case ReportField::Assignee:
        return row.assignee;
    case ReportField::CompleteDate:
        return dateText(row.completedOn);
    case ReportField::ProjectStatus:
        return row.archived ? QStringLiteral("Archived") : QStringLiteral("Active");
    case ReportField::CompletedTasks:
        return QString::number(row.completedTasks);
    case ReportField::OpenTasks:
        return QString::number(row.openTasks);
    }
    return QString();
}

ReportLayout::PreparedRow ReportLayout::prepare(const ReportRow& row) {
    PreparedRow prepared;
    const int lineHeight = m_measure.lineHeight(ReportFont::Body);
    int lines = 1;
    for (const ReportColumn& column : std::as_const(m_columns.columns)) {
        const QString value = fieldText(column.field, row);
        const int room = column.fieldWidth - kTextInset - kTextInsetRight;
        // Most texts fit on one line; the repeating ones are measured once.
        const int width = column.field == ReportField::TaskName ? m_measure.textWidth(value, ReportFont::Body)
                                                                : measured(value, ReportFont::Body);
        QStringList cell = width <= room ? QStringList{value} : WrapText(value, room, ReportFont::Body, m_measure);
        lines = std::max(lines, int(cell.size()));
        prepared.cells << std::move(cell);
    }
    // Example: a cell wrapped to three lines of 240 gives 3 × 240 + 80 = 800.
    prepared.height = lines * lineHeight + 2 * kCellPad;
    return prepared;
}

void ReportLayout::placeRow(const ReportRow& row) {
    if (!m_page)
        startPage();
    const PreparedRow prepared = prepare(row);
    if (m_grouping != Grouping::None) {
        // Compares the group key, not the title, so a change in letter case alone starts no new
        // group.
        const QString key = GroupKey(m_grouping, row);
        if (m_groupFirstRow < 0 || key != m_groupKey) {
            if (m_groupFirstRow >= 0)
                closeGroup();
            m_groupKey = key;
            m_groupFirstRow = m_row;
            m_groupPrinting = 0;
            // A group header never stands alone at the foot of a page.
            if (m_y + groupHeaderHeight() + prepared.height > m_bodyBottom && m_rowsOnPage > 0)
                newPage();
            groupHeader(&row, m_groupPrinting++);
        }
    } else if (m_row == 0 && m_options.kind != ReportKind::ProjectList) {
        // The first row of an ungrouped report brings the column headers. The project list already
        // has them in its page header.
        groupHeader(nullptr, 0);
    }
    // A row taller than a page is printed all the same, as the only row of its page.
    if (m_y + prepared.height > m_bodyBottom && m_rowsOnPage > 0) {
        newPage();
        if (m_grouping != Grouping::None)
            groupHeader(&m_data.rows.at(m_groupFirstRow), m_groupPrinting++);
        else if (m_options.kind != ReportKind::ProjectList)
            groupHeader(nullptr, 0);
    }
    detail(row, prepared);
}

void ReportLayout::startPage() {
    m_doc.pages.append(ReportPage());
    // Points into m_doc.pages. finishPage clears it before the next page is appended.
    m_page = &m_doc.pages.last();
    // Separator indexes refer to the previous page's items, so they cannot be extended here.
    m_separatorAt.clear();
    m_rowsOnPage = 0;
    m_y = m_doc.setup.top();
    pageHeader();
}

void ReportLayout::finishPage() {
    const int height = m_measure.lineHeight(ReportFont::Footer);
    PageItem& number =
        place(PageItem::PageNumber, kLeft, m_doc.setup.bottom() - height, kColumnsRight - kLeft, height, kBlack);
    number.font = ReportFont::Footer;
    number.align = TextAlign::Center;
    m_page = nullptr;
    ++m_pagesDone;
}

void ReportLayout::newPage() {
    finishPage();
    startPage();
}

void ReportLayout::pageHeader() {
    const bool collapses = m_options.kind == ReportKind::SingleProject || m_options.kind == ReportKind::ProjectList;
    // The single-project report and the project list print their header on the first page only.
    // Their later pages start at the top margin, and the project list's start straight with rows.
    if (collapses && m_doc.pages.size() > 1)
        return;
    const int right = kColumnsRight;
    const auto lineOf = [this](ReportFont font) { return m_measure.lineHeight(font); };
    text(kLeft, m_y, right - kLeft, lineOf(ReportFont::Brand), QStringLiteral("Orvane"), ReportFont::Brand,
         TextAlign::Left, kBrandColor);
    m_y += lineOf(ReportFont::Brand);
    text(kLeft, m_y, right - kLeft, lineOf(ReportFont::Title), ReportTitle(m_options), ReportFont::Title);
    m_y += lineOf(ReportFont::Title) + 60;
    const int info = lineOf(ReportFont::Info);
    // A label and its figure on one line.
    const auto pair = [&](int x, int labelWidth, const QString& label, const QString& value, quint32 color) {
        text(x, m_y, labelWidth, info, label, ReportFont::Info, TextAlign::Left, color);
        // The figure box starts where the label's width ends and is always 1500 wide.
        text(x + labelWidth, m_y, 1500, info, value, ReportFont::InfoBold, TextAlign::Left, color);
    };
    switch (m_options.kind) {
    case ReportKind::SingleProject: {
        text(kLeft, m_y, right - kLeft, info, QLatin1Char('"') + m_options.projectName + QLatin1Char('"'),
             ReportFont::InfoBold);
        m_y += info + 30;
        quint32 open = kDesignCountColor;
        quint32 done = kDesignCountColor;
        // When only incomplete or only completed tasks are shown, the shown count turns red and
        // the other black. Otherwise both use kDesignCountColor.
        if (m_options.tasksToShow == kShowIncomplete) {
            open = kRed;
            done = kBlack;
        } else if (m_options.tasksToShow == kShowCompleted) {
            open = kBlack;
            done = kRed;
        }
        pair(kLeft, 2100, QStringLiteral("Incomplete Tasks:"), QString::number(m_data.projectOpenTasks), open);
        pair(4000, 2100, QStringLiteral("Completed Tasks:"), QString::number(m_data.projectCompletedTasks), done);
        m_y += info;
        break;
    }
    case ReportKind::Completed:
        text(kLeft, m_y, right - kLeft, info,
             QLocale().toString(m_options.completedFrom, QLocale::ShortFormat) + QStringLiteral(" to ") +
                 QLocale().toString(m_options.completedTo, QLocale::ShortFormat),
             ReportFont::Info);
        m_y += info;
        break;
    case ReportKind::ProjectList:
        pair(kLeft, 2700, QStringLiteral("Total Projects:"), QString::number(m_totals.projects), kBlack);
        m_y += info;
        pair(kLeft, 2700, QStringLiteral("Total Incomplete Tasks:"), QString::number(m_totals.openTasks), kBlack);
        m_y += info;
        pair(kLeft, 2700, QStringLiteral("Total Completed Tasks:"), QString::number(m_totals.completedTasks), kBlack);
        m_y += info;
        break;
    default:
        break;
    }
    m_y += 90;
    // A 30-high black bar with a gap of 90 above and 150 below.
    box(kLeft, m_y, right - kLeft, 30, kBlack);
    m_y += 30 + 150;
    if (m_options.kind == ReportKind::ProjectList)
        columnHeaders();
}

int ReportLayout::groupHeaderHeight() const {
    if (m_options.kind == ReportKind::ProjectList)
        return 0;
    const int columns = m_measure.lineHeight(ReportFont::ColumnHeader) + 2 * kHeaderPad;
    if (m_grouping == Grouping::None)
        return columns;
    // The grouped height adds the band with its padding to the column header row.
    return m_measure.lineHeight(ReportFont::GroupTitle) + 2 * kBandPad + columns;
}

void ReportLayout::groupHeader(const ReportRow* titleRow, int printing) {
    // With no title row, only the column headers are drawn.
    if (titleRow) {
        const int height = m_measure.lineHeight(ReportFont::GroupTitle) + 2 * kBandPad;
        box(kLeft, m_y, kColumnsRight - kLeft, height, kBandColor);
        text(kLeft, m_y + kBandPad, kColumnsRight - kLeft, height - 2 * kBandPad,
             GroupTitle(m_options, *titleRow, printing), ReportFont::GroupTitle);
        m_y += height;
    }
    columnHeaders();
}

void ReportLayout::columnHeaders() {
    const int height = m_measure.lineHeight(ReportFont::ColumnHeader) + 2 * kHeaderPad;
    box(kLeft, m_y, kColumnsRight - kLeft, height, kHeaderRowColor);
    for (const ReportColumn& column : std::as_const(m_columns.columns)) {
        const int inset = column.align == TextAlign::Left ? kTextInset : 0;
        text(column.headerX + inset, m_y + kHeaderPad, column.headerWidth - inset, height - 2 * kHeaderPad,
             column.header, ReportFont::ColumnHeader, column.align);
    }
    for (int x : std::as_const(m_columns.headerLines))
        line(x, m_y, x, m_y + height, kSeparatorColor);
    line(kLeft, m_y + height, kColumnsRight, m_y + height, kSeparatorColor);
    m_y += height;
    m_separatorAt.clear(); // the rows' separators start below the headers
}

void ReportLayout::detail(const ReportRow& row, const PreparedRow& prepared) {
    const int top = m_y;
    const int bottom = m_y + prepared.height;
    const int lineHeight = m_measure.lineHeight(ReportFont::Body);
    // The grey box goes in first, so this row's text and lines are drawn over it.
    if (m_options.kind == ReportKind::ProjectList && row.archived) {
        box(kLeft, top, kColumnsRight - kLeft, prepared.height, kArchivedRowColor);
        m_separatorAt.clear(); // the lines above lie under the box: this row's own go on top of it
    }
    if (m_columns.markLine >= 0 && row.completed)
        place(PageItem::CheckMark, kLeft + (m_columns.markLine - kLeft - kMarkWidth) / 2, top + kCellPad, kMarkWidth,
              lineHeight, kBlack);
    for (int c = 0; c < m_columns.columns.size(); ++c) {
        const ReportColumn& column = m_columns.columns.at(c);
        const QStringList& lines = prepared.cells.at(c);
        int y = top + kCellPad;
        for (const QString& piece : lines) {
            // An empty wrapped line draws nothing but still takes a line of height.
            if (!piece.isEmpty())
                text(column.fieldX + kTextInset, y, column.fieldWidth - kTextInset - kTextInsetRight, lineHeight, piece,
                     ReportFont::Body, column.align);
            y += lineHeight;
        }
    }
    // The mark's separator is drawn on every row, whatever the row holds.
    if (m_columns.markLine >= 0)
        separator(m_columns.markLine, top, bottom);
    for (int x : std::as_const(m_columns.detailLines))
        separator(x, top, bottom);
    m_y = bottom;
    ++m_rowsOnPage;
}

void ReportLayout::closeGroup() {
    // The closing rule is drawn only under rows on the current page. The 180 gap is added even so.
    if (m_page && m_rowsOnPage > 0)
        line(kLeft, m_y, kColumnsRight, m_y, kSeparatorColor);
    m_y += kGroupGap;
    m_separatorAt.clear();
}

PageItem& ReportLayout::place(PageItem::Kind kind, int x, int y, int width, int height, quint32 color) {
    PageItem item;
    item.kind = kind;
    item.color = color;
    // x is shifted by the left margin, while y already includes the top margin through m_y. The
    // returned reference lasts only until the next item is appended.
    item.x = m_doc.setup.left() + x;
    item.y = y;
    item.width = width;
    item.height = height;
    m_page->items.append(std::move(item));
    return m_page->items.last();
}

void ReportLayout::text(int x, int y, int width, int height, const QString& value, ReportFont font, TextAlign align,
                        quint32 color) {
    PageItem& item = place(PageItem::Text, x, y, width, height, color);
    item.font = font;
    item.align = align;
    item.text = value;
}

void ReportLayout::line(int x1, int y1, int x2, int y2, quint32 color) {
    place(PageItem::Line, x1, y1, x2 - x1, y2 - y1, color);
}

void ReportLayout::separator(int x, int y1, int y2) {
    auto it = m_separatorAt.constFind(x);
    if (it != m_separatorAt.constEnd()) {
        PageItem& above = m_page->items[*it];
        // A segment that ends exactly where this one starts is lengthened, so adjacent rows share
        // one line per x. Otherwise a new line is started and its index is stored.
        if (above.y + above.height == y1) {
            above.height = y2 - above.y;
            return;
        }
    }
    line(x, y1, x, y2, kSeparatorColor);
    m_separatorAt.insert(x, int(m_page->items.size()) - 1);
}

void ReportLayout::box(int x, int y, int width, int height, quint32 color) {
    place(PageItem::Box, x, y, width, height, color);
}

ReportDocument LayOutReport(const ReportOptions& options, const ReportData& data, const TextMeasure& measure,
                            PageSetup setup) {
    ReportLayout layout(options, data, measure, setup);
    // Runs batches of 1000 pages until layOutMore reports nothing left.
    while (layout.layOutMore(1000)) {
    }
    return layout.document();
}
