/*
 * Keeps content records as flat rows and reads each role's text from the record on demand. The
 * field order fixes the role numbers, so roleNames() and data() must use the same offset from
 * ITEM_ROLE.
 */
#include "content/ElementListModel.h"

void ElementListModel::setFields(const QStringList &fields)
{
    if (fields == m_fields)
        return;
    // A model reset makes attached views ask for roleNames() again, which a plain data change
    // would not.
    beginResetModel();
    m_fields = fields;
    endResetModel();
    emit fieldsChanged();
}

void ElementListModel::setItems(const QVariantList &items)
{
    QList<ContentElement> fresh;
    fresh.reserve(items.size());
    for (const QVariant &v : items) {
        const ContentElement e = ContentElement::fromVariant(v);
        if (!e.isNull())
            fresh.append(e);
    }
    const int before = count();
    // Announcing rows 0 to -1 is invalid, so removal and insertion are each skipped when empty.
    if (!m_items.isEmpty()) {
        beginRemoveRows({}, 0, before - 1);
        m_items.clear();
        endRemoveRows();
    }
    if (!fresh.isEmpty()) {
        beginInsertRows({}, 0, static_cast<int>(fresh.size()) - 1);
        m_items = std::move(fresh);
        endInsertRows();
    }
    // Three records replaced by three others change the rows but emit no countChanged.
    if (count() != before)
        emit countChanged();
}

ContentElement ElementListModel::itemAt(int row) const
{
    return row >= 0 && row < count() ? m_items.at(row) : ContentElement();
}

int ElementListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ElementListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ContentElement &e = m_items.at(index.row());
    if (role == ITEM_ROLE)
        return QVariant::fromValue(e);
    // ITEM_ROLE is 256, so role 258 gives 1, the second field; DisplayRole (0) goes negative and
    // yields nothing.
    const int field = role - ITEM_ROLE - 1;
    if (field >= 0 && field < m_fields.size())
        return e.text(m_fields.at(field));
    return {};
}

QHash<int, QByteArray> ElementListModel::roleNames() const
{
    QHash<int, QByteArray> names{{ITEM_ROLE, "item"}};
    for (int i = 0; i < m_fields.size(); ++i)
        names.insert(ITEM_ROLE + 1 + i, m_fields.at(i).toUtf8());
    return names;
}
