/*
 * Serves the menu tiles to a view from a list built at construction. When the session language
 * changes, relabel() fetches the tiles again and copies over only the labels, so rows are never
 * added, removed or reset.
 */
#include "shell/MenuItemsModel.h"

#include "session/SessionManager.h"

MenuItemsModel::MenuItemsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_items(MenuItems::items())
{
    connect(SessionManager::instance(), &SessionManager::languageChanged, this, &MenuItemsModel::relabel);
}

QVariantMap MenuItemsModel::get(int row) const
{
    if (row < 0 || row >= m_items.size())
        return {};
    const MenuItems::Item &item = m_items.at(row);
    return {{QStringLiteral("id"), item.id},
            {QStringLiteral("label"), item.label},
            {QStringLiteral("texture"), item.texture}};
}

void MenuItemsModel::relabel()
{
    // Compared by row number, which holds because items() returns the same tiles in the same order
    // in any language.
    const QList<MenuItems::Item> items = MenuItems::items();
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).label == items.at(row).label)
            continue;
        m_items[row].label = items.at(row).label;
        if (first < 0)
            first = row;
        last = row;
    }
    // One signal spans the first to the last changed row: if rows 1 and 5 differ, it covers 1 to
    // 5. With no difference, none is sent.
    if (first >= 0)
        emit dataChanged(index(first), index(last), {LabelRole});
}

int MenuItemsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a tile has no children.
    return parent.isValid() ? 0 : count();
}

QVariant MenuItemsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MenuItems::Item &item = m_items.at(index.row());
    switch (role) {
    case EntryRole:
        return item.id;
    case Qt::DisplayRole:
    case LabelRole:
        return item.label;
    case TextureRole:
        return item.texture;
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuItemsModel::roleNames() const
{
    // The id is exposed as "entry" because id has its own meaning in QML; get() returns a plain
    // map and can use "id".
    return {{EntryRole, "entry"}, {LabelRole, "label"}, {TextureRole, "texture"}};
}
