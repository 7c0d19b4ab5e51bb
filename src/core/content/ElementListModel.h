#pragma once

#include "content/ContentElement.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVariantList>

// Content records as list rows: one role per named child text (trimmed by the reader), and "item",
// the record itself, for the payload a row raises. A new set of records replaces the old rows.
class ElementListModel : public QAbstractListModel
{
    Q_OBJECT
    // The child names read as roles, in role order; set before the first records.
    Q_PROPERTY(QStringList fields READ fields WRITE setFields NOTIFY fieldsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static constexpr int ITEM_ROLE = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QStringList fields() const { return m_fields; }
    void setFields(const QStringList &fields);
    [[nodiscard]] int count() const { return static_cast<int>(m_items.size()); }

    // A list of ContentElement values (DataManager's results); anything else is skipped.
    Q_INVOKABLE void setItems(const QVariantList &items);
    Q_INVOKABLE void clear() { setItems({}); }
    // The record of a row, or a null record outside the rows.
    Q_INVOKABLE [[nodiscard]] ContentElement itemAt(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void fieldsChanged();
    void countChanged();

private:
    QStringList m_fields;
    QList<ContentElement> m_items;
};
