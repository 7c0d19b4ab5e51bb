#pragma once

#include <QAbstractListModel>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

// The rows of the gift screens: the gift lists (showLists) or the items of one list (showItems),
// each with the values its row shows derived from its element.
class GiftListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The list whose items are shown: its name as written and its current cost.
    Q_PROPERTY(QString listName READ listName NOTIFY listChanged)
    Q_PROPERTY(QString listCost READ listCost NOTIFY listChanged)
public:
    enum Role {
        NameRole = Qt::UserRole + 1, // a list's or an item's name, as written
        CountRole,                   // a list's number of products
        CostRole,                    // a list's current cost
        BudgetRole,                  // an item's budget
        PictureRole,                 // an item's product picture, inside the packaged directory
        ElementRole,                 // the row's element (ContentElement)
    };
    Q_ENUM(Role)

    explicit GiftListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return rowCount(); }
    [[nodiscard]] QString listName() const;
    [[nodiscard]] QString listCost() const;

    // Shows gift lists (ContentElement values, as DataManager's giftLists gives them), in order.
    Q_INVOKABLE void showLists(const QVariantList &lists);
    // Shows the items of a gift list (a ContentElement); anything else shows no rows.
    Q_INVOKABLE void showItems(const QVariant &list);
    // The element of a row (a ContentElement), or an undefined value outside the rows.
    Q_INVOKABLE [[nodiscard]] QVariant elementAt(int row) const;

    // The number of products of a list: its item elements.
    [[nodiscard]] static int productCount(const QDomElement &list);
    // The current cost of a list from its items' product prices.
    [[nodiscard]] static QString costOf(const QDomElement &list);
    // An item's budget text.
    [[nodiscard]] static QString budgetOf(const QDomElement &item);
    // Where an item's product picture is read from.
    [[nodiscard]] static QUrl pictureOf(const QDomElement &item);

signals:
    void countChanged();
    void listChanged();

private:
    void setRows(const QList<QDomElement> &rows);

    QList<QDomElement> m_rows;
    QDomElement m_list; // the list whose items are shown; null while lists are shown
};
