/*
 * Lays two panel widgets out beside or above each other inside a container, split by a bar
 * m_splitterSize pixels thick at m_position, with the rectangles worked out by SplitterMath. Mouse
 * input arrives through the event filter that installOn puts on the container, or through the
 * SplitterHandle child covering the grab area; both feed mouseDown, mouseMove and mouseUp, which
 * clamp the position to the panels' limits. With full drag each move lays the panels out at once;
 * otherwise a dotted XOR bar follows the mouse and the panels move only on release. When
 * m_keepProportion is set, every layout turns the stored percentage back into a position, so
 * resizes keep the split's share. The validating setters record failures in m_lastError and return
 * false.
 */
#include "app/ui/cSplitter.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The bar drawn while dragging without full drag: a dotted pattern that inverts whatever lies
// beneath it, so it shows on any background. It takes no mouse input.
class DottedDragBar : public QWidget {
public:
    explicit DottedDragBar(QWidget* parent) : QWidget(parent) {
        // The bar sits under the pointer during a drag; letting mouse events pass through keeps it
        // from taking them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // No background is filled first, so the XOR in paintEvent works on the pixels already
        // there.
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("cSplitterDragBar"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // XOR with white inverts every pixel it touches, and the checkered Dense4 pattern touches
        // only every other one, giving the dotted look.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(rect(), QBrush(Qt::white, Qt::Dense4Pattern));
    }
};

// The handle over a bar. It takes the mouse over the whole grab area (the bar and the free margins
// of the panels beside it) with the resize pointer, and draws a grip on the bar itself; the rest of
// its area stays unpainted, so the panels' margins beneath it look as they did.
class SplitterHandle : public QWidget {
public:
    SplitterHandle(cSplitter* splitter, QWidget* container) : QWidget(container), m_splitter(splitter) {
        setObjectName(QStringLiteral("cSplitterHandle"));
        setFocusPolicy(Qt::NoFocus);
    }

    // The bar inside the handle, in the handle's coordinates.
    void setBar(const QRect& bar, int orientation) {
        m_bar = bar;
        m_orientation = orientation;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // An empty bar paints nothing, while the handle still takes the mouse over its grab area.
        if (m_bar.isEmpty())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool vertical = m_orientation == SplitterMath::kVerticalBar;
        const QRectF bar(m_bar);
        // A quiet line along the whole bar, and a grip of dots in its middle.
        QColor line = palette().color(QPalette::Mid);
        line.setAlpha(120);
        // The line is at most one pixel thick, and thinner when the bar itself is.
        const qreal thickness = std::min<qreal>(1.0, vertical ? bar.width() : bar.height());
        if (vertical)
            p.fillRect(QRectF(bar.center().x() - thickness / 2, bar.top(), thickness, bar.height()), line);
        else
            p.fillRect(QRectF(bar.left(), bar.center().y() - thickness / 2, bar.width(), thickness), line);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::Dark));
        // The dot diameter follows the bar's thickness, held between 1 and 3 pixels: a 6-pixel bar
        // gets 3-pixel dots, a 2-pixel bar 2-pixel dots.
        const qreal dot = std::clamp<qreal>(vertical ? bar.width() : bar.height(), 1.0, 3.0);
        constexpr int kDots = 5;
        constexpr qreal kDotSpacing = 5.0;
        for (int i = 0; i < kDots; ++i) {
            // With five dots 5 apart the offsets run -10, -5, 0, 5, 10, centring the grip on the
            // bar's middle.
            const qreal along = (i - (kDots - 1) / 2.0) * kDotSpacing;
            const QPointF centre = vertical ? QPointF(bar.center().x(), bar.center().y() + along)
                                            : QPointF(bar.center().x() + along, bar.center().y());
            p.drawEllipse(centre, dot / 2, dot / 2);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        // A press the splitter refuses (another button, a drag already running, or one vetoed by
        // beforeDrag) is ignored, so Qt offers it to the parent widget.
        if (!m_splitter->mouseDown(event->button(), inContainer(event)))
            event->ignore();
    }
    void mouseMoveEvent(QMouseEvent* event) override { m_splitter->mouseMove(event->buttons(), inContainer(event)); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_splitter->mouseUp(event->button(), inContainer(event)); }

private:
    // Events arrive in handle coordinates; mapping to the parent gives the container coordinates
    // that grabRect and the drag maths use.
    QPoint inContainer(const QMouseEvent* event) const { return mapToParent(event->position().toPoint()); }

    cSplitter* m_splitter;
    QRect m_bar;
    int m_orientation = SplitterMath::kHorizontalBar;
};

} // namespace

cSplitter::cSplitter(QObject* parent) : QObject(parent) {}

cSplitter::~cSplitter() {
    // A drag still under way holds an application override cursor; popping it here keeps it from
    // outliving the splitter.
    if (m_overrideCursor)
        QApplication::restoreOverrideCursor();
    if (m_filtered)
        m_filtered->removeEventFilter(this);
    // The filters were installed on both panels by watchPanel; the null check covers a panel that
    // is gone or was never bound.
    for (QWidget* panel : {m_panel1.data(), m_panel2.data()})
        if (panel)
            panel->removeEventFilter(this);
    // Deleting a null pointer does nothing, so this holds when no bar or handle was ever made.
    delete m_dragBar.data();
    delete m_handle.data();
}

// Only kInvalidPropertyValue has a text; every other number, kNoError included, gives an empty
// string.
QString cSplitter::errorText(int number) {
    if (number == kInvalidPropertyValue)
        return QStringLiteral("Invalid property value");
    return QString();
}

// Lets each validating setter record the error and refuse in one statement, as in return fail().
bool cSplitter::fail() {
    m_lastError = kInvalidPropertyValue;
    return false;
}

// Clears the error, so a successful call wipes out one left by an earlier failed call.
bool cSplitter::succeed() {
    m_lastError = kNoError;
    return true;
}

bool cSplitter::setOrientation(int orientation) {
    // Any value other than the two bar kinds leaves the orientation and the layout untouched.
    if (orientation != SplitterMath::kHorizontalBar && orientation != SplitterMath::kVerticalBar)
        return fail();
    m_orientation = orientation;
    layOut();
    return succeed();
}

// Never records an error: an out-of-range position is clamped in applyPosition instead.
void cSplitter::setPosition(int position) {
    applyPosition(position);
}

double cSplitter::proportion() const {
    return SplitterMath::ReadablePercent(m_percent);
}

bool cSplitter::setProportion(double percent) {
    if (!(percent >= 0.0 && percent <= 100.0)) // also refuses NaN
        return fail();
    // The ends 0 and 100 are both accepted; when the proportion is kept, layOut clamps the
    // position derived from them to the panel limits.
    m_percent = percent;
    layOut();
    return succeed();
}

bool cSplitter::setSplitterSize(int size) {
    // Zero is allowed and leaves no room between the panels; only negative sizes are refused.
    if (size < 0)
        return fail();
    m_splitterSize = size;
    layOut();
    return succeed();
}

int cSplitter::minimumSize(int panel) const {
    // Panels are numbered 1 and 2; any other number reads as 0.
    return panel == 1 || panel == 2 ? m_minimum[panel - 1] : 0;
}

bool cSplitter::setMinimumSize(int panel, int size) {
    if ((panel != 1 && panel != 2) || size < 0)
        return fail();
    m_minimum[panel - 1] = size;
    layOut();
    return succeed();
}

int cSplitter::maximumSize(int panel) const {
    return panel == 1 || panel == 2 ? m_maximum[panel - 1] : 0;
}

bool cSplitter::setMaximumSize(int panel, int size) {
    // Unlike setMinimumSize this does not lay out again, so a new maximum takes effect at the next
    // layout or position change.
    if ((panel != 1 && panel != 2) || size < 0)
        return fail();
    m_maximum[panel - 1] = size;
    return succeed();
}

void cSplitter::setContainer(QWidget* container) {
    // The cursor is dropped before switching, since showResizeCursor could never again reach the
    // old container to unset it.
    if (m_container != container)
        showResizeCursor(false);
    m_container = container;
    layOut();
}

void cSplitter::bind(QWidget* panel1, QWidget* panel2) {
    // With no container yet, the first panel's parent becomes the container.
    if (!m_container && panel1)
        m_container = panel1->parentWidget();
    for (QWidget* panel : {panel1, panel2}) {
        // Skips null panels, panels already in the container, and every panel while there is still
        // no container.
        if (!panel || !m_container || panel->parentWidget() == m_container)
            continue;
        // Reparenting hides a widget; keep it visible unless someone hid it on purpose.
        const bool hiddenOnPurpose = panel->isHidden() && panel->testAttribute(Qt::WA_WState_ExplicitShowHide);
        panel->setParent(m_container);
        if (!hiddenOnPurpose)
            panel->show();
    }
    // Filters come off only panels that are being replaced; a panel bound again keeps its filter.
    for (QWidget* old : {m_panel1.data(), m_panel2.data()})
        if (old && old != panel1 && old != panel2)
            old->removeEventFilter(this);
    m_panel1 = panel1;
    m_panel2 = panel2;
    // Panels are filtered only once installOn has run; installOn watches the bound panels itself
    // when it runs later.
    if (m_filtered) {
        watchPanel(panel1);
        watchPanel(panel2);
    }
    layOut();
}

void cSplitter::relayout() {
    layOut();
}

SplitterMath::PanelLimits cSplitter::limits() const {
    return {m_minimum[0], m_minimum[1], m_maximum[0], m_maximum[1]};
}

int cSplitter::extent() const {
    // Length of the client area along the split axis, 0 without a container; clamp and the percent
    // conversions measure against it.
    return m_container ? SplitterMath::Extent(m_orientation, m_container->contentsRect().size()) : 0;
}

int cSplitter::clamp(int position) const {
    return SplitterMath::ClampPosition(position, extent(), m_splitterSize, limits());
}

void cSplitter::applyPosition(int position) {
    if (!m_container) {
        m_position = position; // nothing to measure against yet
        return;
    }
    // The percentage follows the clamped position, so a later layout that keeps the proportion
    // puts the bar back in the same share.
    m_position = clamp(position);
    m_percent = SplitterMath::PercentFromPosition(m_position, extent(), m_percent);
    layOut();
}

void cSplitter::layOut() {
    // Until a container and both panels are set, the setters only store their values.
    if (!m_container || !m_panel1 || !m_panel2)
        return;
    // When keeping the proportion, the stored percentage wins over the stored position, and the
    // result is clamped to the limits on every layout.
    if (m_keepProportion)
        m_position = clamp(SplitterMath::PositionFromPercent(m_percent, extent()));
    const QRect client = m_container->contentsRect();
    const SplitterMath::PanelRects rects =
        SplitterMath::LayOutPanels(m_orientation, client.size(), m_position, m_splitterSize, client.topLeft());
    m_panel1->setGeometry(rects.panel1);
    m_panel2->setGeometry(rects.panel2);
    placeHandle();
    // Emitted on every layout, including those from container resizes, not only on drags.
    Q_EMIT positionChanged();
}

QRect cSplitter::barRect() const {
    if (!m_container)
        return QRect();
    const QRect client = m_container->contentsRect();
    // The same maths as layOut without moving anything, so the bar lands between the panels as
    // they were placed.
    return SplitterMath::LayOutPanels(m_orientation, client.size(), m_position, m_splitterSize, client.topLeft()).bar;
}

void cSplitter::setGrabMargins(int before, int after) {
    // Negative margins count as zero.
    m_grabBefore = std::max(0, before);
    m_grabAfter = std::max(0, after);
    placeHandle();
}

QRect cSplitter::grabRect() const {
    const QRect bar = barRect();
    if (bar.isNull())
        return bar;
    // Never further than the panels reach.
    const int before = std::min(m_grabBefore, std::max(0, m_position));
    const int after = std::min(m_grabAfter, std::max(0, extent() - m_position - m_splitterSize));
    return m_orientation == SplitterMath::kVerticalBar ? bar.adjusted(-before, 0, after, 0)
                                                       : bar.adjusted(0, -before, 0, after);
}

void cSplitter::placeHandle() {
    if (!m_handle)
        return;
    // A hidden panel (the preview pane switched off) leaves no bar to drag.
    if (!m_container || !m_panel1 || !m_panel2 || m_panel1->isHidden() || m_panel2->isHidden()) {
        // Whenever the handle is not placed it is hidden, so it cannot keep taking clicks at a
        // stale spot.
        m_handle->hide();
        return;
    }
    const QRect grab = grabRect();
    m_handle->setGeometry(grab);
    // The handle paints in its own coordinates, so the bar is shifted by the grab area's top-left
    // corner.
    static_cast<SplitterHandle*>(m_handle.data())->setBar(barRect().translated(-grab.topLeft()), m_orientation);
    m_handle->setCursor(m_orientation == SplitterMath::kVerticalBar ? Qt::SplitHCursor : Qt::SplitVCursor);
    // Raised above the panels, which would otherwise cover the grab area and take its clicks.
    m_handle->raise();
    m_handle->show();
}

int cSplitter::axisOf(QPoint pos) const {
    return m_orientation == SplitterMath::kVerticalBar ? pos.x() : pos.y();
}

// The cursor cannot be held inside a window on every platform (X11 pointer confinement is not
// offered by Qt), so a drag reads the cursor as if it had been held in the container's client area.
QPoint cSplitter::confined(QPoint pos) const {
    const QRect client = m_container->contentsRect();
    if (client.isEmpty())
        return client.topLeft();
    return QPoint(std::clamp(pos.x(), client.left(), client.right()),
                  std::clamp(pos.y(), client.top(), client.bottom()));
}

int cSplitter::dragTarget(QPoint pos) const {
    // Moves the position by how far the confined pointer has travelled along the axis since the
    // press: pressed at 120 with position 100, pointer now at 150, target 130 before clamping.
    return clamp(m_dragStartPosition + axisOf(confined(pos)) - m_dragStartAxis);
}

bool cSplitter::mouseDown(Qt::MouseButton button, QPoint pos) {
    if (button != Qt::LeftButton || m_dragging || !m_container || !m_panel1 || !m_panel2)
        return false;
    // Only presses inside the grab area start a drag; returning false lets the container handle
    // the rest.
    if (!grabRect().contains(pos))
        return false;
    bool cancel = false;
    // A listener may veto by setting cancel, and may also have cleared the container, hence the
    // second check.
    Q_EMIT beforeDrag(&cancel);
    if (cancel || !m_container)
        return false;
    m_dragging = true;
    // The press point and the position are recorded so dragTarget can work from the distance moved
    // rather than the absolute pointer spot.
    m_dragStartAxis = axisOf(confined(pos));
    m_dragStartPosition = m_position;
    QApplication::setOverrideCursor(m_orientation == SplitterMath::kVerticalBar ? Qt::SplitHCursor : Qt::SplitVCursor);
    m_overrideCursor = true;
    // Without full drag the dotted bar appears at the current position before the mouse has moved.
    if (!m_fullDrag)
        showDragBar(m_position);
    return true;
}

bool cSplitter::mouseMove(Qt::MouseButtons buttons, QPoint pos) {
    Q_UNUSED(buttons);
    if (!m_container)
        return false;
    // Not dragging: only the container's cursor changes, to show whether a press here would grab
    // the bar.
    if (!m_dragging) {
        showResizeCursor(m_panel1 && m_panel2 && grabRect().contains(pos));
        return false;
    }
    const int target = dragTarget(pos);
    if (m_fullDrag)
        applyPosition(target);
    else
        showDragBar(target);
    return true;
}

bool cSplitter::mouseUp(Qt::MouseButton button, QPoint pos) {
    if (!m_dragging || button != Qt::LeftButton)
        return false;
    // A container gone during the drag leaves the position as it was.
    const int target = m_container ? dragTarget(pos) : m_position;
    // endDrag comes first, so the override cursor and the dotted bar are gone before the final
    // layout emits positionChanged.
    endDrag();
    applyPosition(target);
    // After release the cursor is set as hovering would, since the pointer may still be over the
    // bar.
    if (m_container)
        showResizeCursor(grabRect().contains(pos));
    return true;
}

void cSplitter::endDrag() {
    m_dragging = false;
    if (m_overrideCursor) {
        QApplication::restoreOverrideCursor();
        m_overrideCursor = false;
    }
    hideDragBar();
}

void cSplitter::showResizeCursor(bool show) {
    // m_cursorShown keeps the cursor from being set again on every mouse move; it changes only
    // when showing really switches.
    if (!m_container || show == m_cursorShown)
        return;
    m_cursorShown = show;
    if (show)
        m_container->setCursor(m_orientation == SplitterMath::kVerticalBar ? Qt::SplitHCursor : Qt::SplitVCursor);
    else
        m_container->unsetCursor();
}

void cSplitter::showDragBar(int position) {
    if (!m_container)
        return;
    // The bar must be a child of the current container to cover its client area, so it is rebuilt
    // after the container changes.
    if (!m_dragBar || m_dragBar->parentWidget() != m_container.data()) {
        delete m_dragBar.data();
        m_dragBar = new DottedDragBar(m_container);
    }
    const QRect client = m_container->contentsRect();
    m_dragBar->setGeometry(
        SplitterMath::LayOutPanels(m_orientation, client.size(), position, m_splitterSize, client.topLeft()).bar);
    m_dragBar->raise();
    m_dragBar->show();
}

void cSplitter::hideDragBar() {
    if (m_dragBar)
        m_dragBar->hide();
}

// Panels are watched for Enter, which drops the bar cursor, and for showing or hiding, which
// places the handle; see eventFilter.
void cSplitter::watchPanel(QWidget* panel) {
    if (!panel)
        return;
    panel->removeEventFilter(this); // never twice
    panel->installEventFilter(this);
}

void cSplitter::installOn(QWidget* container) {
    // Only the previous container loses the filter; installing on the same container again keeps
    // it.
    if (m_filtered && m_filtered != container)
        m_filtered->removeEventFilter(this);
    m_filtered = container;
    if (container) {
        // Removing first keeps a second installOn on the same container from filtering every event
        // twice.
        container->removeEventFilter(this);
        container->installEventFilter(this);
        // Mouse tracking delivers moves with no button down, which is how hovering sets the resize
        // cursor.
        container->setMouseTracking(true);
        watchPanel(m_panel1);
        watchPanel(m_panel2);
    }
    // A handle made for another container is deleted and made again as a child of the new one.
    if (m_handle && m_handle->parentWidget() != container)
        delete m_handle.data();
    if (container && !m_handle)
        m_handle = new SplitterHandle(this, container);
    setContainer(container);
    placeHandle();
}

bool cSplitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_filtered.data()) {
        // A panel: the mouse left the bar for the panel, so the bar's cursor goes; a panel shown or
        // hidden shows or hides the handle.
        if (event->type() == QEvent::Enter && !m_dragging)
            showResizeCursor(false);
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            placeHandle();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Returning the handler's result consumes a press that starts a drag, so the container
        // does not also act on it.
        return mouseDown(mouse->button(), mouse->position().toPoint());
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        return mouseMove(mouse->buttons(), mouse->position().toPoint());
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        return mouseUp(mouse->button(), mouse->position().toPoint());
    }
    case QEvent::Resize:
        // A resized container lays the panels out again, which keeps the proportion when that is
        // set.
        relayout();
        break;
    case QEvent::Leave:
        // During a drag the pointer may leave the container, so the cursor is left alone until the
        // drag ends.
        if (!m_dragging)
            showResizeCursor(false);
        break;
    default:
        break;
    }
    return false;
}
