/*
 * Builds the main window's four work areas, each stacked on the same rectangle, and fills areas 0,
 * 1 and 3 with panels, bold title labels, task grids and holders for the one shared preview pane.
 * It then keeps their insides laid out by filtering the panels' resize and move events. The
 * constructor only creates widgets; createSplitters() must run afterwards to bind panel pairs to
 * cSplitter bars using the stored preview share. showArea() decides which area shows and empties
 * the grids of hidden areas, and placePreviewPane() moves the single pane into the visible area's
 * holder. Layout work goes out as previewHolderResized and picture2Moved for the window to handle.
 */
#include "views/ui/WorkAreas.h"

#include "app/AppContext.h"
#include "app/SettingsStore.h"
#include "views/WorkAreaGeometry.h"
#include "app/ui/cSplitter.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/TaskGrid.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>

namespace {
// The bar size given to every splitter through setSplitterSize.
constexpr int kBarSize = 3;
// Background for the title labels when setTitleColours(true); the next-actions title never takes
// it, and the text on it turns white.
const QColor kArchivedTitle(192, 0, 0);
} // namespace

WorkAreas::WorkAreas(QWidget* window, AppContext& ctx) : QObject(nullptr), m_window(window), m_settings(*ctx.settings) {
    // Every area starts hidden, so visibleArea() returns -1 until showArea() is called.
    for (int i = 0; i < 4; ++i) {
        m_area[i] = new QWidget(window);
        m_area[i]->setObjectName(QStringLiteral("picWorkArea%1").arg(i));
        m_area[i]->hide();
    }
    // Area 0: the project list on the left, the tasks with the preview below on the right.
    Picture1 = makePanel(m_area[0], "Picture1");
    // No geometry is set here; every header and body gets its rectangle in layOutInside() on the
    // first resize of its panel.
    lblProjects = makeTitle(Picture1, "lblProjects", QStringLiteral("Groups/Projects"));
    DList1 = new QListWidget(Picture1);
    DList1->setObjectName(QStringLiteral("DList1"));
    DList1->setFrameShape(QFrame::StyledPanel);
    // Picture2 holds the task grid panel and preview holder 0, the pair m_cSplitRight divides;
    // Picture1 and Picture2 are the pair m_cSplitMain divides.
    Picture2 = makePanel(m_area[0], "Picture2");
    picGrid0 = makePanel(Picture2, "picGrid0");
    lblTasks = makeTitle(picGrid0, "lblTasks", QStringLiteral("Tasks"));
    grdSplitView = new TaskGrid(picGrid0);
    grdSplitView->setObjectName(QStringLiteral("grdSplitView"));
    picPPHolder0 = makePanel(Picture2, "picPPHolder0");

    picGrid1 = makePanel(m_area[1], "picGrid1");
    lblNATasksTitle = makeTitle(picGrid1, "lblNATasksTitle", QStringLiteral("Next Actions"));
    grdNA = new TaskGrid(picGrid1);
    grdNA->setObjectName(QStringLiteral("grdNA"));
    picPPHolder1 = makePanel(m_area[1], "picPPHolder1");

    picGrid3 = makePanel(m_area[3], "picGrid3");
    lblAllTasksTitle = makeTitle(picGrid3, "lblAllTasksTitle", QStringLiteral("All Tasks"));
    grdAllTasksATUG = new TaskGrid(picGrid3);
    grdAllTasksATUG->setObjectName(QStringLiteral("grdAllTasksATUG"));
    picPPHolder3 = makePanel(m_area[3], "picPPHolder3");
    // An empty date cell's editor starts from the program's today.
    for (TaskGrid* grid : {grdSplitView, grdNA, grdAllTasksATUG})
        grid->setClock(ctx.clock);

    // The pane starts in holder 0; placePreviewPane() reparents it when another area shows.
    picPreviewPane = new PreviewPane(ctx, picPPHolder0);

    // Resize events of these panels drive layOutInside(), and Picture2's move events also raise
    // picture2Moved; the areas and the pane itself are not filtered.
    for (QWidget* w : {Picture1, Picture2, picGrid0, picGrid1, picGrid3, picPPHolder0, picPPHolder1, picPPHolder3})
        w->installEventFilter(this);
    // Needs all four title labels to exist, so it runs after they are made.
    setTitleColours(false);
    // Joined to the window last, so the window deletes it after the areas: filters that look up
    // these widgets while the areas are torn down still find them.
    setParent(window);
}

QWidget* WorkAreas::makePanel(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Auto-fill is needed so the Window colour set by setTitleColours() actually paints the label's
// background.
QLabel* WorkAreas::makeTitle(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAutoFillBackground(true);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setIndent(8);
    return label;
}

void WorkAreas::setTitleColours(bool archived) {
    for (QLabel* label : {lblProjects, lblTasks, lblAllTasksTitle, lblNATasksTitle}) {
        QPalette pal = label->palette();
        const bool red = archived && label != lblNATasksTitle;
        // Colours come from the window's palette at call time, so a later palette change shows
        // only after another call.
        pal.setColor(QPalette::Window, red ? kArchivedTitle : m_window->palette().color(QPalette::Highlight));
        pal.setColor(QPalette::WindowText, red ? Qt::white : m_window->palette().color(QPalette::HighlightedText));
        label->setPalette(pal);
    }
}

int WorkAreas::storedPreviewShare() const {
    return m_settings.read(Key::SplitterHProportion);
}

void WorkAreas::createSplitters() {
    const double share = storedPreviewShare();
    // Orientation 1 is used for the three grid-over-preview pairs and 2 for the list-beside-tasks
    // pair; min1 and min2 are the minimum sizes of the first and second pane.
    const auto make = [&](int orientation, QWidget* container, QWidget* p1, QWidget* p2, int min1, int min2) {
        auto* s = new cSplitter(this);
        s->setOrientation(orientation);
        s->setFullDrag(true);
        s->setSplitterSize(kBarSize);
        s->setKeepProportion(true);
        s->setMinimumSize(1, min1);
        s->setMinimumSize(2, min2);
        s->setContainer(container);
        s->installOn(container);
        s->bind(p1, p2);
        return s;
    };
    // The bars take the mouse over the whole gap between the panels' contents: the free margin
    // under the grid (or beside the project list) and above the preview pane.
    const QSize probe(1000, 1000);
    // QRect::bottom() is top + height - 1, so the gap below is height - bottom - 1: a body ending
    // at y = 979 leaves 1000 - 979 - 1 = 20.
    const auto freeBelow = [&](const WorkAreaGeometry::PanelRects& r) { return probe.height() - r.body.bottom() - 1; };
    // Holder 0 and the other holders place the preview pane at different tops, so each takes its
    // own upper margin.
    const int aboveTheHolder0Pane = WorkAreaGeometry::PreviewPane(0, probe).top();
    const int aboveTheOtherPanes = WorkAreaGeometry::PreviewPane(1, probe).top();

    m_cSplitRight = make(1, Picture2, picGrid0, picPPHolder0, 120, 245);
    m_cSplitRight->setGrabMargins(freeBelow(WorkAreaGeometry::ProjectGridPanel(probe)), aboveTheHolder0Pane);
    m_cSplitRight->setProportion(share);
    // The list starts at its minimum width of 150; only the space right of the list's body widens
    // the grab zone.
    m_cSplitMain = make(2, m_area[0], Picture1, Picture2, 150, 408);
    m_cSplitMain->setGrabMargins(probe.width() - WorkAreaGeometry::ProjectListPanel(probe).body.right() - 1, 0);
    m_cSplitMain->setPosition(150);
    m_cSplitATUG = make(1, m_area[3], picGrid3, picPPHolder3, 120, 245);
    m_cSplitATUG->setGrabMargins(freeBelow(WorkAreaGeometry::GridPanel(probe)), aboveTheOtherPanes);
    m_cSplitATUG->setProportion(share);
    m_cSplitNA = make(1, m_area[1], picGrid1, picPPHolder1, 120, 245);
    m_cSplitNA->setGrabMargins(freeBelow(WorkAreaGeometry::GridPanel(probe)), aboveTheOtherPanes);
    m_cSplitNA->setProportion(share);
    // picture2Moved thus fires on a bar drag as well as on Picture2's own move and resize events.
    connect(m_cSplitMain, &cSplitter::positionChanged, this, &WorkAreas::picture2Moved);
}

// isVisibleTo() ignores the window's own visibility, so the answer holds while the window is
// hidden; the first visible area wins.
int WorkAreas::visibleArea() const {
    for (int i = 0; i < 4; ++i) {
        if (m_area[i]->isVisibleTo(m_window))
            return i;
    }
    return -1;
}

// An index outside 0 to 3 hides every area; grdSplitView is never cleared here.
void WorkAreas::showArea(int index) {
    for (int i = 0; i < 4; ++i)
        m_area[i]->setVisible(i == index);
    // Every view loads its grid when it is shown: a grid out of sight holds no rows (the grouped
    // and ungrouped views can hold every task of the file).
    if (index != 1 && grdNA->rowCount() > 0)
        grdNA->clear();
    if (index != 3 && grdAllTasksATUG->rowCount() > 0)
        grdAllTasksATUG->clear();
}

void WorkAreas::setGeometry(const QRect& rect) {
    for (QWidget* a : m_area)
        a->setGeometry(rect);
}

// Area 2 and no visible area give null.
cSplitter* WorkAreas::previewSplitter() const {
    switch (visibleArea()) {
    case 0:
        return m_cSplitRight;
    case 1:
        return m_cSplitNA;
    case 3:
        return m_cSplitATUG;
    default:
        return nullptr;
    }
}

// Any index other than 0 or 1 picks holder 3.
void WorkAreas::placePreviewPane(int areaIndex) {
    QWidget* holder = areaIndex == 0 ? picPPHolder0 : areaIndex == 1 ? picPPHolder1 : picPPHolder3;
    // QWidget::setParent() hides the widget, so it runs only when the holder changes, and show()
    // below makes the pane visible again.
    if (picPreviewPane->parentWidget() != holder)
        picPreviewPane->setParent(holder);
    picPreviewPane->setGeometry(WorkAreaGeometry::PreviewPane(areaIndex == 0 ? 0 : areaIndex, holder->size()));
    picPreviewPane->show();
}

int WorkAreas::picture2Left() const {
    // Area 0 is a direct child of the window, so its x plus Picture2's x gives window coordinates:
    // an area at 4 and Picture2 at 155 give 159.
    return m_area[0]->x() + Picture2->x();
}

void WorkAreas::layOutInside(QWidget* panel) {
    if (panel == Picture1) {
        const auto r = WorkAreaGeometry::ProjectListPanel(panel->size());
        lblProjects->setGeometry(r.header);
        DList1->setGeometry(r.body);
    } else if (panel == picGrid0) {
        const auto r = WorkAreaGeometry::ProjectGridPanel(panel->size());
        lblTasks->setGeometry(r.header);
        grdSplitView->setGeometry(r.body);
    } else if (panel == picGrid1 || panel == picGrid3) {
        const auto r = WorkAreaGeometry::GridPanel(panel->size());
        (panel == picGrid1 ? lblNATasksTitle : lblAllTasksTitle)->setGeometry(r.header);
        (panel == picGrid1 ? static_cast<QWidget*>(grdNA) : grdAllTasksATUG)->setGeometry(r.body);
    } else if (panel == picPPHolder0 || panel == picPPHolder1 || panel == picPPHolder3) {
        const int index = panel == picPPHolder0 ? 0 : panel == picPPHolder1 ? 1 : 3;
        // A holder without the pane gets no layout, only the signal below.
        if (picPreviewPane->parentWidget() == panel)
            placePreviewPane(index);
        Q_EMIT previewHolderResized(panel);
    } else if (panel == Picture2) {
        // The splitters lay their containers out themselves (cSplitter::installOn).
        Q_EMIT picture2Moved();
    }
}

// Never consumes an event: the base call returns false, so each panel still gets its own resize
// and move.
bool WorkAreas::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        layOutInside(static_cast<QWidget*>(watched));
    // A Picture2 move that comes with a resize emits picture2Moved twice, once here and once from
    // layOutInside().
    if (event->type() == QEvent::Move && watched == Picture2)
        Q_EMIT picture2Moved();
    return QObject::eventFilter(watched, event);
}
