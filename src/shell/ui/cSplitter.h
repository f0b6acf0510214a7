#pragma once
// cSplitter: one draggable bar dividing a container's client area between two panels, either
// stacked (orientation 1, a horizontal bar) or side by side (orientation 2, a vertical bar).
//
// The owner binds the two panels and forwards the container's mouse events and resizes, either by
// calling MouseDown/MouseMove/MouseUp/Resize itself or by letting installOn() do it through an event
// filter. Installed, the splitter also lays a handle over the bar: it draws a grip so the bar can be
// seen, shows the resize pointer, and takes the mouse over the whole gap between the panels'
// contents (the bar and the free margins the panels keep beside it, see setGrabMargins).
// Property setters that can fail return false, change nothing and leave the error number
// in LastError() (380, "Invalid property value"); no exception leaves the class.
#include "shell/SplitterMath.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;

class cSplitter : public QObject {
    Q_OBJECT
public:
    static constexpr int kNoError = 0;
    static constexpr int kInvalidPropertyValue = 380;

    explicit cSplitter(QObject* parent = nullptr);
    ~cSplitter() override;

    // The text of an error number ("Invalid property value" for 380, empty for 0).
    static QString ErrorText(int number);
    int LastError() const { return m_lastError; }

    // 1 = horizontal bar (upper/lower panels), 2 = vertical bar (left/right). Other values fail.
    int Orientation() const { return m_orientation; }
    bool setOrientation(int orientation);

    // Offset of the bar from the container's top (1) or left (2) edge, in pixels. Setting it clamps
    // it against the panel limits, recomputes Proportion and lays the panels out.
    int Position() const { return m_position; }
    void setPosition(int position);

    // The position as a share of the container's client height (1) or width (2), in percent. Reading
    // never gives more than 100; setting a value outside 0..100 fails. Setting lays out, which takes
    // the new share only when KeepProportion is on.
    double Proportion() const;
    bool setProportion(double percent);

    // When on, every layout (and so every resize) recomputes Position from Proportion.
    bool KeepProportion() const { return m_keepProportion; }
    void setKeepProportion(bool keep) { m_keepProportion = keep; }

    // Thickness of the bar in pixels; below 0 fails.
    int SplitterSize() const { return m_splitterSize; }
    bool setSplitterSize(int size);

    // Size limits of panel 1 (upper or left) and panel 2 (lower or right) in pixels; 0 means none.
    // A panel number other than 1 or 2, or a negative size, fails. Setting a minimum lays out;
    // maximums are unset unless someone sets one.
    int MinimumSize(int panel) const;
    bool setMinimumSize(int panel, int size);
    int MaximumSize(int panel) const;
    bool setMaximumSize(int panel, int size);

    // true: the panels follow the mouse while dragging; false: a dotted inverted bar follows the
    // mouse and the panels move when the button is released.
    bool FullDrag() const { return m_fullDrag; }
    void setFullDrag(bool fullDrag) { m_fullDrag = fullDrag; }

    // The widget whose client area (contentsRect) is divided.
    QWidget* Container() const { return m_container; }
    void setContainer(QWidget* container);

    QWidget* Panel1() const { return m_panel1; }
    QWidget* Panel2() const { return m_panel2; }

    // Makes both panels children of the container and lays them out. With no container set, the
    // first panel's parent becomes the container.
    void Bind(QWidget* panel1, QWidget* panel2);

    // Lays the panels out again after the container changed size.
    void Resize();

    // The container's mouse events, positions in the container's coordinates. A left-button press
    // on the bar starts a drag unless a beforeDrag receiver cancels it. MouseDown and MouseUp return
    // whether they started or ended a drag; MouseMove whether it moved a drag.
    bool MouseDown(Qt::MouseButton button, QPoint pos);
    bool MouseMove(Qt::MouseButtons buttons, QPoint pos);
    bool MouseUp(Qt::MouseButton button, QPoint pos);

    bool IsDragging() const { return m_dragging; }

    // The bar's rectangle in the container's coordinates, at the current Position.
    QRect BarRect() const;

    // How far the bar answers the mouse beyond its own thickness: `before` pixels into panel 1 and
    // `after` pixels into panel 2, where the panels leave that much free beside the bar. The bar's
    // thickness, and so the layout, stays as it is. Negative values count as 0.
    void setGrabMargins(int before, int after);
    // The bar with those margins: where a press starts a drag.
    QRect GrabRect() const;
    // The handle laid over the bar once installed (null before).
    QWidget* Handle() const { return m_handle; }

    // Makes `container` the Container and forwards its mouse events and resizes to this splitter
    // through an event filter (turning on mouse tracking for the resize cursor). Calling it again
    // with another widget moves the filter.
    void installOn(QWidget* container);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // Raised when a drag is about to start; a receiver sets *cancel = true to refuse it.
    void beforeDrag(bool* cancel);
    // Emitted after every layout of the panels (a drag, a resize, a property change).
    void positionChanged();

private:
    SplitterMath::PanelLimits limits() const;
    int extent() const;
    int clamp(int position) const;
    void applyPosition(int position); // clamp, recompute the share, lay out
    void layOut();
    int axisOf(QPoint pos) const;
    QPoint confined(QPoint pos) const;
    int dragTarget(QPoint pos) const;
    void showResizeCursor(bool show);
    void showDragBar(int position);
    void placeHandle();
    void hideDragBar();
    void endDrag();
    bool fail();
    bool succeed();
    void watchPanel(QWidget* panel);

    int m_orientation = SplitterMath::kHorizontalBar;
    int m_position = 128;
    double m_percent = 50.0; // may pass 100 when panel 1's minimum outgrows the container
    bool m_keepProportion = false;
    int m_splitterSize = 4;
    int m_minimum[2] = {8, 8};
    int m_maximum[2] = {0, 0};
    bool m_fullDrag = true;
    QPointer<QWidget> m_container;
    QPointer<QWidget> m_panel1;
    QPointer<QWidget> m_panel2;
    QPointer<QWidget> m_filtered; // the container installOn() watches
    QPointer<QWidget> m_dragBar;  // the dotted bar of a drag without full drag
    QPointer<QWidget> m_handle;   // the grip over the bar, once installed
    int m_grabBefore = 0;
    int m_grabAfter = 0;
    int m_lastError = kNoError;

    bool m_dragging = false;
    bool m_overrideCursor = false; // the resize cursor is forced for the whole drag
    bool m_cursorShown = false;    // the container shows the resize cursor because the mouse is on the bar
    int m_dragStartAxis = 0;       // cursor coordinate along the axis when the drag started
    int m_dragStartPosition = 0;   // Position when the drag started
};
