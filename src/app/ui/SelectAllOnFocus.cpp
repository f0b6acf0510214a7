/*
 * Selects the whole text of a line edit each time it takes the focus, through an event filter
 * parented to the edit, so the filter goes away with the edit.
 */
#include "app/ui/SelectAllOnFocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace {
class SelectAllFilter : public QObject {
public:
    explicit SelectAllFilter(QLineEdit* edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_edit && event->type() == QEvent::FocusIn) {
            m_edit->selectAll();
            // A click places the cursor after the focus arrived: select again once it has.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, m_edit, [edit = m_edit] { edit->selectAll(); });
        }
        // Returning false still passes the focus event on to the edit itself.
        return false;
    }

private:
    QLineEdit* m_edit;
};
} // namespace

void SelectAllOnFocus(QLineEdit* edit) {
    edit->installEventFilter(new SelectAllFilter(edit));
}
