#pragma once

#include <QAbstractListModel>
#include <QVariantList>

// The rows of a directory list: categories, stores or restaurants, labelled by the directory's row
// rules. The search lists also filter it by name; a new set of records always shows them all. A
// change of filter removes and inserts only the rows that leave or join the match.
class DirectoryListModel : public QAbstractListModel
{
    Q_OBJECT
    // The records shown, in their order (directory elements or search records).
    Q_PROPERTY(QVariantList records READ records WRITE setRecords NOTIFY recordsChanged)
    // The record field that names a row: the category's attribute or the record's child "name".
    Q_PROPERTY(QString nameField READ nameField WRITE setNameField NOTIFY labelRuleChanged)
    // Whether "&#038;" becomes "&" in the labels.
    Q_PROPERTY(bool replaceReference READ replaceReference WRITE setReplaceReference NOTIFY labelRuleChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { LabelRole = Qt::UserRole + 1, RecordRole, NameRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QVariantList records() const { return m_records; }
    void setRecords(const QVariantList &records);
    [[nodiscard]] QString nameField() const { return m_nameField; }
    void setNameField(const QString &field);
    [[nodiscard]] bool replaceReference() const { return m_replaceReference; }
    void setReplaceReference(bool replace);
    [[nodiscard]] int count() const { return int(m_shown.size()); }

    // Shows the records whose stored name holds the text, in any mix of capitals.
    Q_INVOKABLE void filter(const QString &text);
    Q_INVOKABLE [[nodiscard]] QVariant recordAt(int row) const;
    Q_INVOKABLE [[nodiscard]] QString labelAt(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void recordsChanged();
    void labelRuleChanged();
    void countChanged();

private:
    [[nodiscard]] QString nameOf(const QVariant &record) const;
    void foldNames();
    void showRows(const QList<int> &rows);
    void removeShown();
    void insertShown(QList<int> rows);

    QVariantList m_records;
    QStringList m_folded; // the records' names as the filter compares them, folded once per list
    QList<int> m_shown; // indexes into m_records, ascending
    QString m_nameField = QStringLiteral("name");
    bool m_replaceReference = true;
};
