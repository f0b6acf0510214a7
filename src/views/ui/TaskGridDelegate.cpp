#include "views/ui/TaskGridDelegate.h"

#include "app/Seams.h"
#include "app/ui/DatePicker.h"
#include "app/ui/LengthLimit.h"
#include "views/ui/TaskGridHost.h"
#include "views/ui/TaskGridModel.h"
#include "views/ui/TaskGridShownRows.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWheelEvent>

namespace {

// Date editor whose value may be empty: the minimum date stands for "no date" and shows as blank.
// It opens on the cell's date, or on today for a cell without one. Delete (or Backspace over the
// whole text) empties it; whatever the user does next in the empty editor (a step, a digit, a
// click) starts again from today, never from the minimum date behind the blank.
class TaskGridDateEdit : public QDateEdit {
public:
    TaskGridDateEdit(QWidget* parent, const Clock& clock) : QDateEdit(parent), m_clock(clock) {
        setCalendarPopup(true);
        setMinimumDate(QDate(1900, 1, 1));
        setSpecialValueText(QStringLiteral(" "));
        QString format = QLocale().dateFormat(QLocale::ShortFormat);
        if (!format.contains(QLatin1String("yyyy")))
            format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        setDisplayFormat(format);
    }

    bool isEmpty() const { return date() == minimumDate(); }
    QVariant value() const { return isEmpty() ? QVariant() : QVariant(date()); }
    void setValue(const QVariant& value) {
        const QDate d = value.toDate();
        setDate(d.isValid() && d > minimumDate() ? d : m_clock.today());
    }

    // Up, Down, Page Up, Page Down and the wheel: from an empty editor the first step shows today.
    void stepBy(int steps) override {
        if (isEmpty()) {
            startFromToday();
            return;
        }
        QDateEdit::stepBy(steps);
    }

protected:
    // The empty editor sits at the minimum date, where Qt would refuse a step down.
    StepEnabled stepEnabled() const override {
        return isEmpty() ? (StepUpEnabled | StepDownEnabled) : QDateEdit::stepEnabled();
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool wholeSelected = lineEdit()->selectedText() == lineEdit()->text();
        if (event->key() == Qt::Key_Delete || (event->key() == Qt::Key_Backspace && wholeSelected)) {
            setDate(minimumDate());
            event->accept();
            return;
        }
        if (OpensCalendar(event)) {
            OpenCalendar(this);
            event->accept();
            return;
        }
        // A digit typed into the empty editor starts today's date and types over its first part.
        const bool digit = event->text().size() == 1 && event->text().at(0).isDigit();
        if (isEmpty() && digit)
            startFromToday();
        QDateEdit::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (isEmpty())
            setDate(m_clock.today());
        QDateEdit::mousePressEvent(event);
    }

private:
    void startFromToday() {
        setDate(m_clock.today());
        setCurrentSectionIndex(0);
        setSelectedSection(currentSection());
    }

    const Clock& m_clock;
};

// Drop-down editor: choosing an entry from its list commits it at once; the arrow keys and the
// wheel on the closed box only move through the entries, and Enter commits the one shown.
class TaskGridComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    bool isBrowsing() const { return m_browsing; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QScopedValueRollback browsing(m_browsing, !(event->modifiers() & Qt::AltModifier));
        QComboBox::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        const QScopedValueRollback browsing(m_browsing, true);
        QComboBox::wheelEvent(event);
    }

private:
    bool m_browsing = false;
};

const Clock* systemClock() {
    static const SystemClock clock;
    return &clock;
}

QColor textColor(const QStyleOptionViewItem& option, const TaskGridCellStyle& style, bool selected) {
    const QPalette::ColorGroup group = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    if (selected)
        return option.palette.color(group, QPalette::HighlightedText);
    if (style.has(TaskGridCellStyle::HasFore))
        return QColor::fromRgb(style.fore);
    return option.palette.color(group, QPalette::Text);
}

// The keyboard's cell: a frame inside the current cell while the grid has the focus.
void drawFocusFrame(QPainter* painter, const QStyleOptionViewItem& option, bool selected) {
    if (!(option.state & QStyle::State_HasFocus))
        return;
    const QPalette::ColorGroup group = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    painter->setPen(
        QPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Highlight), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
}

QFont cellFont(const QFont& base, const TaskGridCellStyle& style) {
    QFont font = base;
    if (style.has(TaskGridCellStyle::Bold))
        font.setBold(true);
    if (style.has(TaskGridCellStyle::StrikeThrough))
        font.setStrikeOut(true);
    if (style.pointSize > 0)
        font.setPointSize(style.pointSize);
    return font;
}

} // namespace

TaskGridDelegate::TaskGridDelegate(TaskGridHost* grid, QObject* parent, TaskGridModel* model, TaskGridShownRows* shown)
    : QStyledItemDelegate(parent), m_grid(grid), m_model(model), m_shown(shown), m_clock(systemClock()) {}

void TaskGridDelegate::setClock(const Clock* clock) {
    m_clock = clock ? clock : systemClock();
}

QRect TaskGridDelegate::checkBoxRect(const QRect& cell) {
    const int size = 13;
    return QRect(cell.left() + qRound(cell.width() / 2.0) - 7, cell.top() + (cell.height() - size) / 2, size, size);
}

bool TaskGridDelegate::hitsCheckBox(const QRect& cell, const QPoint& pos) {
    const int d = cell.left() + qRound(cell.width() / 2.0) - 8;
    return cell.contains(pos) && pos.x() > d && pos.x() < d + 14;
}

void TaskGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int r = m_shown->toSource(index.row());
    const int c = index.column();
    if (m_model->row(r).group)
        return; // painted across the whole row by the view
    const TaskGridColumn& column = m_model->column(c);
    const TaskGridCellStyle style = m_model->style(r, c);
    const bool selected = option.state & QStyle::State_Selected;
    const QRect rect = option.rect;

    painter->save();
    if (selected) {
        const QPalette::ColorGroup group =
            (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        painter->fillRect(rect, option.palette.brush(group, QPalette::Highlight));
    } else if (style.has(TaskGridCellStyle::HasBack)) {
        painter->fillRect(rect, QColor::fromRgb(style.back));
    } else if (column.backColor.isValid()) {
        painter->fillRect(rect, column.backColor);
    }

    if (column.kind == TaskGridCellKind::CheckBox) {
        QStyleOptionViewItem box(option);
        box.rect = checkBoxRect(rect);
        box.state &= ~QStyle::State_HasFocus;
        box.state |= m_model->value(r, c).toBool() ? QStyle::State_On : QStyle::State_Off;
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
        drawFocusFrame(painter, option, selected);
        painter->restore();
        return;
    }

    int x = rect.left() + 1;
    for (int slot = 0; slot < 2; ++slot) {
        const int icon = style.icons[slot];
        if (icon < 0 || icon >= m_grid->iconCount())
            continue;
        const QRect place(x + 1, rect.top() + (rect.height() - kIconSize) / 2, kIconSize, kIconSize);
        m_grid->iconAt(icon).paint(painter, place);
        x += kIconSlotWidth;
    }

    QString text = m_model->displayText(r, c);
    if (!text.isEmpty()) {
        if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
            text = text.simplified();
        const QFont font = cellFont(option.font, style);
        painter->setFont(font);
        painter->setPen(textColor(option, style, selected));
        QRect textRect(x + 2, rect.top(), rect.right() - x - 3, rect.height());
        const QFontMetrics metrics(font);
        // Centred text of a narrow column ("100" in the `#` column) may use the cell's margins.
        if ((column.alignment & Qt::AlignHCenter) && x == rect.left() + 1 &&
            metrics.horizontalAdvance(text) <= rect.width() - 2)
            textRect = rect.adjusted(1, 0, -1, 0);
        const QString shown = metrics.elidedText(text, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, int(column.alignment | Qt::AlignVCenter) & ~Qt::AlignTop & ~Qt::AlignBottom, shown);
    }
    drawFocusFrame(painter, option, selected);
    painter->restore();
}

QSize TaskGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int r = m_shown->toSource(index.row());
    const int c = index.column();
    const int height = m_grid->defaultRowHeight();
    if (m_model->row(r).group)
        return QSize(0, height);
    if (m_model->column(c).kind == TaskGridCellKind::CheckBox)
        return QSize(24, height);
    const TaskGridCellStyle style = m_model->style(r, c);
    int width = 6;
    for (int slot = 0; slot < 2; ++slot)
        if (style.icons[slot] >= 0 && style.icons[slot] < m_grid->iconCount())
            width += kIconSlotWidth;
    const QString text = m_model->displayText(r, c).simplified();
    if (!text.isEmpty())
        width += QFontMetrics(cellFont(option.font, style)).horizontalAdvance(text);
    return QSize(width, height);
}

int TaskGridDelegate::textWidth(const QStyleOptionViewItem& option, const QString& text) const {
    return 6 + QFontMetrics(option.font).horizontalAdvance(text);
}

QWidget* TaskGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    QWidget* editor = newEditor(parent, index);
    if (editor) {
        m_editorCells.insert(editor, QPersistentModelIndex(index));
        connect(editor, &QObject::destroyed, this, [this](QObject* gone) {
            m_editorCells.remove(gone);
            m_refusedValues.remove(gone);
            m_shownValues.remove(gone);
        });
    }
    return editor;
}

QWidget* TaskGridDelegate::newEditor(QWidget* parent, const QModelIndex& index) const {
    if (m_model->row(m_shown->toSource(index.row())).group)
        return nullptr;
    const TaskGridColumn& column = m_model->column(index.column());
    switch (column.kind) {
    case TaskGridCellKind::CheckBox:
        return nullptr;
    case TaskGridCellKind::DropDown: {
        auto* combo = new TaskGridComboBox(parent);
        combo->addItems(m_grid->offeredDropDownList(column.dropDownList));
        combo->setMaxVisibleItems(20);
        // Picking an entry from the list commits it at once, as the user expects from a drop-down cell.
        connect(combo, &QComboBox::activated, this, [this, combo](int) {
            if (!combo->isBrowsing())
                const_cast<TaskGridDelegate*>(this)->commitAndClose(combo, NoHint, true);
        });
        return combo;
    }
    case TaskGridCellKind::Date: {
        auto* date = new TaskGridDateEdit(parent, *m_clock);
        date->setObjectName(m_grid->dateEditorName());
        // A day chosen in the calendar commits it, once the calendar has closed.
        const auto chosen = [this, editor = QPointer<TaskGridDateEdit>(date)](QDate day) {
            if (!editor || !editor->isVisible())
                return;
            editor->setDate(day);
            const_cast<TaskGridDelegate*>(this)->commitAndClose(editor, NoHint, true);
        };
        connect(date->calendarWidget(), &QCalendarWidget::clicked, this, chosen, Qt::QueuedConnection);
        connect(date->calendarWidget(), &QCalendarWidget::activated, this, chosen, Qt::QueuedConnection);
        return date;
    }
    case TaskGridCellKind::Text:
        break;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    if (column.maxLength > 0)
        LimitLength(edit, column.maxLength);
    return edit;
}

void TaskGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QVariant value = m_model->value(m_shown->toSource(index.row()), index.column());
    if (auto* date = dynamic_cast<TaskGridDateEdit*>(editor)) {
        date->setValue(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // The stored text exactly as it is: a value the list does not hold (or holds in other
        // letter case) is added to the list for this edit, so that it shows and stays.
        const QString text = TaskGridModel::formatValue(value);
        int index = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index < 0 && !text.isEmpty()) {
            combo->addItem(text);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(TaskGridModel::formatValue(value));
    }
    m_shownValues.insert(editor, editorValue(editor));
}

QVariant TaskGridDelegate::editorValue(QWidget* editor) const {
    if (auto* date = dynamic_cast<TaskGridDateEdit*>(editor))
        return date->value();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        return edit->text();
    return {};
}

void TaskGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    const QVariant value = editorValue(editor);
    // An editor left (by a click elsewhere or a focus loss, not Enter, Tab or a chosen entry)
    // still showing what it opened with: nothing was chosen, so nothing is committed.
    const auto shown = m_shownValues.constFind(editor);
    if (!m_committingChoice && shown != m_shownValues.constEnd() && *shown == value) {
        m_refused = false;
        return;
    }
    // A value refused a moment ago is not offered again by the focus loss or the move to another
    // cell that follows its message: the user was told once.
    const auto refused = m_refusedValues.constFind(editor);
    if (refused != m_refusedValues.constEnd() && *refused == value) {
        m_refused = true;
        return;
    }
    m_refused = !m_grid->commitEdit(m_shown->toSource(index.row()), index.column(), value);
    if (m_refused)
        m_refusedValues.insert(editor, value);
    else
        m_refusedValues.remove(editor);
}

void TaskGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    QRect rect = option.rect;
    // The date editor stands over its cell with room for its button beside the text.
    if (dynamic_cast<TaskGridDateEdit*>(editor))
        rect.setWidth(qMax(rect.width() + kDateButtonRoom, editor->sizeHint().width()));
    else if (qobject_cast<QComboBox*>(editor))
        rect.setWidth(qMax(rect.width(), editor->sizeHint().width()));
    editor->setGeometry(rect);
}

void TaskGridDelegate::commitAndClose(QWidget* editor, EndEditHint hint, bool byUser) {
    // Enter, Tab or a chosen entry offers the value again even when it was refused before.
    if (byUser)
        m_refusedValues.remove(editor);
    m_refused = false;
    // The view takes this delegate off the editor while the value is committed: a message shown
    // then, which takes the focus from the editor, starts no second commit.
    {
        const QScopedValueRollback chosen(m_committingChoice, byUser);
        Q_EMIT commitData(editor);
    }
    // A handler that rebuilt the grid or removed the row has already cost the view this editor.
    if (!m_refused && m_editorCells.value(editor).isValid())
        Q_EMIT closeEditor(editor, hint);
}

bool TaskGridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (!editor)
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            commitAndClose(editor, SubmitModelCache, true);
            return true;
        case Qt::Key_Tab:
            commitAndClose(editor, EditNextItem, true);
            return true;
        case Qt::Key_Backtab:
            commitAndClose(editor, EditPreviousItem, true);
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Focus moving within the editor or into its pop-up (list, calendar) ends nothing.
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == editor)
                return false;
        if (QApplication::activePopupWidget())
            return false;
        if (editor->isVisible())
            commitAndClose(editor, NoHint, false);
        return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
