#pragma once
// The toolbar across the top of the main window (`picToolbar`): the project buttons, the task
// buttons that follow the project view's task panel, the "Tasks To Show" box, print and the
// preview-pane toggle. The right-hand controls hide themselves on a narrow window.
#include <QWidget>

class PictureButton;
class QComboBox;
class QLabel;

class MainToolbar : public QWidget {
    Q_OBJECT
public:
    explicit MainToolbar(QWidget* parent = nullptr);

    PictureButton* cmdNewProject = nullptr;
    PictureButton* cmdEditProject = nullptr;
    PictureButton* cmdDeleteProject = nullptr;
    PictureButton* cmdNewTask = nullptr;
    PictureButton* cmdEditTask = nullptr;
    PictureButton* cmdDeleteTask = nullptr;
    PictureButton* cmdMoveUp = nullptr;
    PictureButton* cmdMoveDown = nullptr;
    PictureButton* cmdSearch = nullptr;
    PictureButton* cmdAlarms = nullptr;
    QLabel* lblWhichTasks = nullptr;
    QComboBox* cboWhichTasks = nullptr;
    PictureButton* cmdPrint = nullptr;
    PictureButton* cmdPreviewPane = nullptr;

    // Places the controls; `picture2Left` is the x of the project view's task panel in the toolbar's
    // coordinates.
    void layOut(int picture2Left);
    QList<PictureButton*> buttons() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureButton* makeButton(const char* name, const char* icon, const QString& caption);
    int m_picture2Left = 0;
};
