#include "directory/DirectoryListModel.h"

#include "content/ContentRecord.h"
#include "directory/DirectoryRules.h"

#include <numeric>

void DirectoryListModel::setRecords(const QVariantList &records)
{
    // The old rows go while their records are still in place, so that the rows being removed stay
    // readable until they are gone.
    const int before = count();
    removeShown();
    m_records = records;
    QList<int> all(m_records.size());
    std::iota(all.begin(), all.end(), 0);
    insertShown(std::move(all));
    if (count() != before)
        emit countChanged();
    emit recordsChanged();
}

void DirectoryListModel::setNameField(const QString &field)
{
    if (m_nameField == field)
        return;
    m_nameField = field;
    emit labelRuleChanged();
    if (!m_shown.isEmpty())
        emit dataChanged(index(0), index(int(m_shown.size()) - 1), {LabelRole, NameRole});
}

void DirectoryListModel::setReplaceReference(bool replace)
{
    if (m_replaceReference == replace)
        return;
    m_replaceReference = replace;
    emit labelRuleChanged();
    if (!m_shown.isEmpty())
        emit dataChanged(index(0), index(int(m_shown.size()) - 1), {LabelRole});
}

void DirectoryListModel::filter(const QString &text)
{
    QList<int> rows;
    for (int i = 0; i < m_records.size(); ++i)
        if (DirectoryRules::nameMatches(nameOf(m_records.at(i)), text))
            rows.append(i);
    showRows(std::move(rows));
}

void DirectoryListModel::showRows(QList<int> rows)
{
    // Removal then insertion rather than a reset: a view that is still building rows of the old
    // set in the background learns exactly which of them are gone.
    const int before = count();
    removeShown();
    insertShown(std::move(rows));
    if (count() != before)
        emit countChanged();
}

void DirectoryListModel::removeShown()
{
    if (m_shown.isEmpty())
        return;
    beginRemoveRows({}, 0, int(m_shown.size()) - 1);
    m_shown.clear();
    endRemoveRows();
}

void DirectoryListModel::insertShown(QList<int> rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, 0, int(rows.size()) - 1);
    m_shown = std::move(rows);
    endInsertRows();
}

QString DirectoryListModel::nameOf(const QVariant &record) const
{
    return ContentRecord::field(record, m_nameField);
}

QVariant DirectoryListModel::recordAt(int row) const
{
    if (row < 0 || row >= m_shown.size())
        return {};
    return m_records.at(m_shown.at(row));
}

QString DirectoryListModel::labelAt(int row) const
{
    return data(index(row), LabelRole).toString();
}

int DirectoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant DirectoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const QVariant &record = m_records.at(m_shown.at(index.row()));
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return DirectoryRules::rowLabel(nameOf(record), m_replaceReference);
    case NameRole:
        return nameOf(record);
    case RecordRole:
        return record;
    default:
        return {};
    }
}

QHash<int, QByteArray> DirectoryListModel::roleNames() const
{
    return {{LabelRole, "label"}, {RecordRole, "record"}, {NameRole, "name"}};
}
