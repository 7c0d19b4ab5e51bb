/*
 * Keeps the full list of records and, beside it, the ascending indexes of those on show, so
 * filtering leaves the records untouched. Names are folded when the records or the name field
 * change; filter compares with those folded copies and showRows turns the difference between the
 * old and new indexes into row removals and insertions. A view's row number is a position in
 * m_shown, which leads on to the record.
 */
#include "directory/DirectoryListModel.h"

#include "content/ContentRecord.h"
#include "directory/DirectoryRules.h"

#include <algorithm>
#include <numeric>
#include <vector>

void DirectoryListModel::setRecords(const QVariantList &records)
{
    // The old rows go while their records are still in place, so that the rows being removed stay
    // readable until they are gone.
    const int before = count();
    removeShown();
    m_records = records;
    foldNames();
    QList<int> all(m_records.size());
    std::iota(all.begin(), all.end(), 0);
    insertShown(std::move(all));
    // Replacing five shown rows by five others leaves the count alone, so only recordsChanged
    // tells of it.
    if (count() != before)
        emit countChanged();
    emit recordsChanged();
}

void DirectoryListModel::setNameField(const QString &field)
{
    if (m_nameField == field)
        return;
    m_nameField = field;
    foldNames();
    emit labelRuleChanged();
    // Both roles are read through nameOf, so the new field changes the label and the bare name
    // alike.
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
    // An empty text is contained in every name, so it brings all the rows back.
    const QString wanted = DirectoryRules::folded(text);
    QList<int> rows;
    rows.reserve(m_folded.size());
    for (int i = 0; i < m_folded.size(); ++i)
        if (m_folded.at(i).contains(wanted))
            rows.append(i);
    showRows(rows);
}

void DirectoryListModel::foldNames()
{
    m_folded.clear();
    m_folded.reserve(m_records.size());
    for (const QVariant &record : std::as_const(m_records))
        m_folded.append(DirectoryRules::folded(nameOf(record)));
}

void DirectoryListModel::showRows(const QList<int> &rows)
{
    // Both lists ascend: the rows that leave the match go in runs from the last (so that the row
    // numbers of the runs still to go stay true), then the rows that join it come in runs from the
    // first. A view keeps every row that stays, with its delegate.
    const int before = count();
    // One flag per record makes each membership test a single look-up. With 0, 1, 2, 4 shown and
    // 1, 3, 4 wanted, row 2 goes, then row 0, leaving 1, 4; index 3 then goes in at row 1.
    std::vector<bool> wanted(m_records.size(), false);
    for (int r : rows)
        wanted[r] = true;
    for (int end = int(m_shown.size()) - 1; end >= 0;) {
        if (wanted[m_shown.at(end)]) {
            --end;
            continue;
        }
        int first = end;
        while (first > 0 && !wanted[m_shown.at(first - 1)])
            --first;
        // Row numbers here are positions in m_shown, and the list may change only between the
        // begin and end calls, or views lose step with the model.
        beginRemoveRows({}, first, end);
        m_shown.remove(first, end - first + 1);
        endRemoveRows();
        end = first - 1;
    }
    // What is left is a part of rows, in its order.
    for (int at = 0; at < rows.size();) {
        if (at < m_shown.size() && m_shown.at(at) == rows.at(at)) {
            ++at;
            continue;
        }
        int last = at;
        // The run of new rows stops before the next row that stays; -1 matches no index, so past
        // the end all the remaining rows go in at once.
        const int next = at < m_shown.size() ? m_shown.at(at) : -1;
        while (last + 1 < rows.size() && rows.at(last + 1) != next)
            ++last;
        beginInsertRows({}, at, last);
        // The zeros only make room: the copy overwrites them before endInsertRows lets a view read
        // the rows.
        m_shown.insert(at, last - at + 1, 0);
        std::copy(rows.begin() + at, rows.begin() + last + 1, m_shown.begin() + at);
        endInsertRows();
        at = last + 1;
    }
    if (count() != before)
        emit countChanged();
}

void DirectoryListModel::removeShown()
{
    // With nothing shown the last row would be -1, which is no valid range to announce.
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
    // A row out of range gives an invalid index, for which data returns nothing, so the label is
    // empty.
    return data(index(row), LabelRole).toString();
}

int DirectoryListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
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
