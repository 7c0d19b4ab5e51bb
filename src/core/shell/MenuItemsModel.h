#pragma once

#include "shell/MenuItems.h"

#include <QAbstractListModel>
#include <QVariantMap>

// The menu's tiles as the grid shows them, with the roles entry (the id Main takes), label and
// texture. The labels follow the session language: a change of language relabels the tiles in
// place.
class MenuItemsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)
public:
    enum Role { EntryRole = Qt::UserRole + 1, LabelRole, TextureRole };

    explicit MenuItemsModel(QObject *parent = nullptr);

    [[nodiscard]] int count() const { return int(m_items.size()); }
    // A tile as the menu's event carries it, {id, label, texture}; empty for a row out of range.
    Q_INVOKABLE [[nodiscard]] QVariantMap get(int row) const;
    // Reads the labels again in the session language.
    Q_INVOKABLE void relabel();

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<MenuItems::Item> m_items;
};
