#pragma once
// The main window's work areas (`picWorkArea` 0 to 3), the panels inside them, the three task grids,
// the project list, the preview pane holders and the four splitter bars between them. One area is
// visible at a time.
#include <QWidget>

class QLabel;
class QListWidget;
class TaskGrid;
class cSplitter;
class SettingsStore;
class PreviewPane;
struct AppContext;

class WorkAreas : public QObject {
    Q_OBJECT
public:
    WorkAreas(QWidget* window, AppContext& ctx);

    QWidget* area(int index) const { return m_area[index]; }
    // The visible work area, -1 when none is.
    int visibleArea() const;
    // Shows one area; the next-actions and ungrouped grids of the hidden areas are emptied.
    void showArea(int index);
    void setGeometry(const QRect& rect); // every area takes this rectangle

    // Area 0: project view.
    QWidget* Picture1 = nullptr;
    QLabel* lblProjects = nullptr;
    QListWidget* DList1 = nullptr;
    QWidget* Picture2 = nullptr;
    QWidget* picGrid0 = nullptr;
    QLabel* lblTasks = nullptr;
    TaskGrid* grdSplitView = nullptr;
    QWidget* picPPHolder0 = nullptr;
    // Area 1: next actions and grouped views.
    QWidget* picGrid1 = nullptr;
    QLabel* lblNATasksTitle = nullptr;
    TaskGrid* grdNA = nullptr;
    QWidget* picPPHolder1 = nullptr;
    // Area 3: ungrouped view.
    QWidget* picGrid3 = nullptr;
    QLabel* lblAllTasksTitle = nullptr;
    TaskGrid* grdAllTasksATUG = nullptr;
    QWidget* picPPHolder3 = nullptr;
    // The preview pane, placed into the holder of the visible area.
    PreviewPane* picPreviewPane = nullptr;

    cSplitter* m_cSplitRight = nullptr; // project view: grid and preview
    cSplitter* m_cSplitMain = nullptr;  // project view: list and tasks
    cSplitter* m_cSplitATUG = nullptr;  // ungrouped view
    cSplitter* m_cSplitNA = nullptr;    // next actions and grouped views

    // Creates the four splitters in their order, reading the preview share from the settings.
    void createSplitters();
    // The stored share of the grid above the preview pane in percent ("SplitterHProportion"); a
    // value that is no share gives the default, 70.
    int storedPreviewShare() const;
    // The splitter whose proportion is the preview height of the visible area, or null.
    cSplitter* previewSplitter() const;
    // Moves the preview pane into the holder of the area and places it there.
    void placePreviewPane(int areaIndex);
    // The x of Picture2's left edge in window coordinates.
    int picture2Left() const;
    // The title labels take the archived colour (dark red) or the highlight colour.
    void setTitleColours(bool archived);

Q_SIGNALS:
    // A preview holder was resized (the window saves the preview height after a pause).
    void previewHolderResized(QWidget* holder);
    void picture2Moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makePanel(QWidget* parent, const char* name);
    QLabel* makeTitle(QWidget* parent, const char* name, const QString& text);
    void layOutInside(QWidget* panel);

    QWidget* m_window;
    SettingsStore& m_settings;
    QWidget* m_area[4] = {};
};
