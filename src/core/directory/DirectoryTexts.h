#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The directory rules as the screens call them: the map's floor rows and a picker's rows.
class DirectoryTexts : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The map's floors in order, [{id, name}], named in the session language ("Ground Floor", ...).
    Q_INVOKABLE [[nodiscard]] static QVariantList floorRows();
    // A picker's category: its stores, then its restaurants.
    Q_INVOKABLE [[nodiscard]] static QVariantList pickerRows(const QVariant &category);
    // The category's children of one record kind ("shop" or "restaurant"), in document order.
    Q_INVOKABLE [[nodiscard]] static QVariantList recordsOf(const QVariant &category, const QString &tag);
    // A category's name as the sub-title of its list: upper-cased, "&#038;" read as "&" (the
    // sub-title is plain text).
    Q_INVOKABLE [[nodiscard]] static QString categoryTitle(const QVariant &category);
    // A location code with every blank removed.
    Q_INVOKABLE [[nodiscard]] static QString codeWithoutBlanks(const QString &placeholder);
};
