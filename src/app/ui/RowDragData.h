#pragma once
// What a row drag inside Orvane carries: the name of the control it started in and the row, as
// "name\nrow" under the control kind's own MIME type.
#include <QMimeData>
#include <QString>
#include <QStringList>

#include <optional>

struct RowDragSource {
    QString control; // objectName of the control the drag started in
    int row = 0;
};

inline QMimeData* MakeRowDragData(const QString& mimeType, const QString& control, int row) {
    auto* data = new QMimeData;
    data->setData(mimeType, (control + QLatin1Char('\n') + QString::number(row)).toUtf8());
    return data;
}

// The source of a drag of this MIME type; none for other data or a row that is not a number.
inline std::optional<RowDragSource> ReadRowDragData(const QMimeData* data, const QString& mimeType) {
    if (!data || !data->hasFormat(mimeType))
        return std::nullopt;
    const QStringList parts = QString::fromUtf8(data->data(mimeType)).split(QLatin1Char('\n'));
    bool isNumber = false;
    const int row = parts.value(1).toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return RowDragSource{parts.first(), row};
}
