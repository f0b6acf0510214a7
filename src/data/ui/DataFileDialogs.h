#pragma once
// The two small questions of the data file's start: "Include Sample Data?" and
// "Data file not found...". Both use the program's framed dialog look and have no close box.
#include <QDialog>
#include <functional>

struct AppContext;

class frmSampleData : public QDialog {
    Q_OBJECT
public:
    explicit frmSampleData(AppContext& ctx, QWidget* parent = nullptr);
    void setHelpHandler(std::function<void(int)> handler) { m_showHelp = std::move(handler); }

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& m_ctx;
    std::function<void(int)> m_showHelp;
    bool m_answered = false;
};

class frmDataFileNotFound : public QDialog {
    Q_OBJECT
public:
    explicit frmDataFileNotFound(AppContext& ctx, QWidget* parent = nullptr);
    void setHelpHandler(std::function<void(int)> handler) { m_showHelp = std::move(handler); }

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    AppContext& m_ctx;
    std::function<void(int)> m_showHelp;
};
