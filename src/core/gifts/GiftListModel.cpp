/*
 * Serves two kinds of rows through one list model: gift lists after showLists(), or the items of
 * one list after showItems(). Both end in setRows(), which swaps the rows under a model reset.
 * m_list is the list whose items are shown and is null while lists are shown. Texts, costs and
 * pictures are read from the XML elements on each request, so no derived value is cached.
 */
#include "gifts/GiftListModel.h"

#include "content/ContentElement.h"
#include "content/ContentReader.h"
#include "content/ImageRule.h"
#include "gifts/GiftRules.h"

namespace {

const QString ITEM = QStringLiteral("item");
const QString NAME = QStringLiteral("name");
const QString PRODUCT = QStringLiteral("product");

} // namespace

GiftListModel::GiftListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int GiftListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant GiftListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QDomElement &e = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return ContentReader::text(e, NAME);
    case CountRole:
        // Every role is answered whichever kind the rows are. The count and cost roles look for
        // "item" children, so they suit lists; the budget and picture roles suit items.
        return productCount(e);
    case CostRole:
        return costOf(e);
    case BudgetRole:
        return budgetOf(e);
    case PictureRole:
        return pictureOf(e);
    case ElementRole:
        return QVariant::fromValue(ContentElement(e));
    default:
        return {};
    }
}

QHash<int, QByteArray> GiftListModel::roleNames() const
{
    return {{NameRole, "name"},     {CountRole, "productCount"}, {CostRole, "cost"},
            {BudgetRole, "budget"}, {PictureRole, "picture"},    {ElementRole, "element"}};
}

QString GiftListModel::listName() const
{
    return m_list.isNull() ? QString() : ContentReader::text(m_list, NAME);
}

QString GiftListModel::listCost() const
{
    return m_list.isNull() ? QString() : costOf(m_list);
}

void GiftListModel::showLists(const QVariantList &lists)
{
    // Leaving the items of a list: the name and cost fall back to empty, and listChanged is sent
    // only if there was a list.
    if (!m_list.isNull()) {
        m_list = QDomElement();
        emit listChanged();
    }
    QList<QDomElement> rows;
    // Entries that hold no element are skipped, so a row number can be lower than the entry's
    // place in the given lists.
    for (const QVariant &v : lists)
        if (const ContentElement e = ContentElement::fromVariant(v); !e.isNull())
            rows.append(e.element());
    setRows(rows);
}

void GiftListModel::showItems(const QVariant &list)
{
    const ContentElement element = ContentElement::fromVariant(list);
    m_list = element.isNull() ? QDomElement() : element.element();
    // Sent before the rows change: a handler sees the new name and cost while the model still
    // holds the old rows.
    emit listChanged();
    setRows(ContentReader::children(m_list, ITEM));
}

QVariant GiftListModel::elementAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return QVariant::fromValue(ContentElement(m_rows.at(row)));
}

void GiftListModel::setRows(const QList<QDomElement> &rows)
{
    // From empty to empty nothing changes, so views are spared a reset. Otherwise countChanged
    // follows even when the number of rows is the same.
    if (rows.isEmpty() && m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
    emit countChanged();
}

int GiftListModel::productCount(const QDomElement &list)
{
    return static_cast<int>(ContentReader::children(list, ITEM).size());
}

QString GiftListModel::costOf(const QDomElement &list)
{
    // One entry for each item, in document order; the price sits in the item's "product" child.
    // Turning the texts into a total is left to GiftRules.
    QStringList prices;
    for (const QDomElement &item : ContentReader::children(list, ITEM))
        prices.append(ContentReader::text(item.firstChildElement(PRODUCT), QStringLiteral("price")));
    return GiftRules::costText(prices);
}

QString GiftListModel::budgetOf(const QDomElement &item)
{
    return GiftRules::budgetText(ContentReader::text(item, QStringLiteral("budget_min")),
                                 ContentReader::text(item, QStringLiteral("budget_max")));
}

QUrl GiftListModel::pictureOf(const QDomElement &item)
{
    return ImageRule::packagedSource(ContentReader::text(item.firstChildElement(PRODUCT), QStringLiteral("picture")));
}
