#pragma once
// The two small questions of the data file's start: "Include Sample Data?" and
// "Data file not found...". Both use the program's framed dialog look and have no close box.
#include <QDialog>
#include <functional>

struct AppContext;

// A question on the framed panel whose F1 opens the help contents.
class DataFileQuestion : public QDialog {
    Q_OBJECT
public:
    void setHelpHandler(std::function<void(int)> handler) { m_showHelp = std::move(handler); }

protected:
    using QDialog::QDialog;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    std::function<void(int)> m_showHelp;
};

class frmSampleData : public DataFileQuestion {
    Q_OBJECT
public:
    explicit frmSampleData(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& m_ctx;
    bool m_answered = false;
};

class frmDataFileNotFound : public DataFileQuestion {
    Q_OBJECT
public:
    explicit frmDataFileNotFound(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& m_ctx;
};
