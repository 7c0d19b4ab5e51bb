#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QRectF>
#include <QString>
#include <QVariantMap>

// The invisible tap targets over a floor plan's units, in number order, as the plan's view shows
// them: the roles code, squareX, squareY and squareSide (the square in the viewport at zoom 1) and
// skin (the picture's name). A new set of the same length moves the squares in place; another length
// replaces them.
class PlanTargetModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    struct Target
    {
        QString code;
        QRectF rect;
        QString skin;

        friend bool operator==(const Target &a, const Target &b)
        {
            return a.code == b.code && a.rect == b.rect && a.skin == b.skin;
        }
    };
    enum Role { CodeRole = Qt::UserRole + 1, SquareXRole, SquareYRole, SquareSideRole, SkinRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] const QList<Target> &targets() const { return m_targets; }
    void setTargets(const QList<Target> &targets);
    [[nodiscard]] int count() const { return int(m_targets.size()); }
    // A target as {code, x, y, size, skin}; empty for a row out of range.
    Q_INVOKABLE [[nodiscard]] QVariantMap get(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<Target> m_targets;
};
