#pragma once
// The two small questions of the data file's start: "Include Sample Data?" and
// "Data file not found...". Both use the program's framed dialog look and have no close box.
#include "app/ui/DialogBase.h"

struct AppContext;

// A question on the framed panel whose F1 opens the help contents.
class DataFileQuestion : public DialogBase {
    Q_OBJECT
protected:
    DataFileQuestion(const AppContext& ctx, QWidget* parent) : DialogBase(ctx, kContentsTopic, parent) {}

private:
    static constexpr int kContentsTopic = 0;
};

// Answered only with Yes or No: Escape and closing the window do nothing.
class frmSampleData : public DataFileQuestion {
    Q_OBJECT
public:
    explicit frmSampleData(AppContext& ctx, QWidget* parent = nullptr);
    void reject() override;

private:
    AppContext& m_ctx;
    bool m_answered = false;
};

// "Data file not found...": "Browse for Data File" sets StartupMarker to "¤OPEN¤", "Open Default
// Data File" to "¤NEW¤". When the data file is there but cannot be used, the same choices carry a
// text of their own and a third, "Exit", which ends the program (exitChosen()).
class frmDataFileNotFound : public DataFileQuestion {
    Q_OBJECT
public:
    enum Reason { NotFound, CannotBeUsed };
    explicit frmDataFileNotFound(AppContext& ctx, QWidget* parent = nullptr, Reason reason = NotFound);
    bool exitChosen() const { return m_exitChosen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& m_ctx;
    bool m_exitChosen = false;
};
