/*
 * Dims an item view's selection while the view lacks focus: a filter object parented to the view
 * watches focus and palette changes and rewrites the view's Highlight and HighlightedText colours.
 * Unfocused, the highlight is 70% of the base colour mixed with 30% of the highlight, and selected
 * text takes the plain text colour.
 */
#include "views/ui/SelectionTint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>

namespace {
class SelectionTint : public QObject {
public:
    explicit SelectionTint(QAbstractItemView* view) : QObject(view), m_view(view) {
        view->installEventFilter(this);
        apply(view->hasFocus());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            apply(true);
        } else if (event->type() == QEvent::FocusOut) {
            // An editor inside the view keeps the selection in full colour.
            const QWidget* now = QApplication::focusWidget();
            // Focus moving to a widget outside the view, or to none, dims the selection.
            apply(now && m_view->isAncestorOf(now));
        } else if (event->type() == QEvent::PaletteChange && !m_applying) {
            apply(m_view->hasFocus());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void apply(bool focused) {
        // Colours are read from the application palette, so a highlight already dimmed is never
        // mixed again.
        const QPalette base = QApplication::palette(m_view);
        QPalette pal = m_view->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor highlight = base.color(group, QPalette::Highlight);
            const QColor field = base.color(group, QPalette::Base);
            // A white field with a pure blue highlight gives (0.7, 0.7, 1.0).
            const QColor quiet = QColor::fromRgbF(field.redF() * 0.7 + highlight.redF() * 0.3,
                                                  field.greenF() * 0.7 + highlight.greenF() * 0.3,
                                                  field.blueF() * 0.7 + highlight.blueF() * 0.3);
            pal.setColor(group, QPalette::Highlight, focused ? highlight : quiet);
            pal.setColor(group, QPalette::HighlightedText,
                         focused ? base.color(group, QPalette::HighlightedText) : base.color(group, QPalette::Text));
        }
        // Setting an equal palette is skipped, so no needless PaletteChange follows.
        if (pal == m_view->palette())
            return;
        // The flag stops the PaletteChange from this setPalette re-entering apply.
        m_applying = true;
        m_view->setPalette(pal);
        m_applying = false;
    }

    QAbstractItemView* m_view;
    bool m_applying = false;
};
} // namespace

void TintSelectionWhileUnfocused(QAbstractItemView* view) {
    // The view owns the tint as its child, so nothing else keeps or frees it.
    new SelectionTint(view);
}
