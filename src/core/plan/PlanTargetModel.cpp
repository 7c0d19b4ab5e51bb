/*
 * Serves one flat list of tap targets to item views. setTargets alone writes it, signalling a
 * reset, a row range or nothing. data and get read it under different names, such as squareSide
 * and size.
 */
#include "plan/PlanTargetModel.h"

void PlanTargetModel::setTargets(const QList<Target> &targets)
{
    if (targets.size() != m_targets.size()) {
        beginResetModel();
        m_targets = targets;
        endResetModel();
        // After the reset, so that listeners read the new count.
        emit countChanged();
        return;
    }
    // One signal spans the first to the last changed row: changes in rows 1 and 4 report 1 to 4,
    // the unchanged ones between included. A first still at -1 means nothing changed.
    int first = -1;
    int last = -1;
    for (int row = 0; row < targets.size(); ++row) {
        if (m_targets.at(row) == targets.at(row))
            continue;
        m_targets[row] = targets.at(row);
        if (first < 0)
            first = row;
        last = row;
    }
    if (first >= 0)
        emit dataChanged(index(first), index(last));
}

QVariantMap PlanTargetModel::get(int row) const
{
    if (row < 0 || row >= m_targets.size())
        return {};
    const Target &t = m_targets.at(row);
    return {{QStringLiteral("code"), t.code},
            {QStringLiteral("x"), t.rect.x()},
            {QStringLiteral("y"), t.rect.y()},
            {QStringLiteral("size"), t.rect.width()},
            {QStringLiteral("skin"), t.skin}};
}

int PlanTargetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PlanTargetModel::data(const QModelIndex &index, int role) const
{
    // Also rejects another model's index and a row past the end, so at() below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Target &t = m_targets.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case CodeRole:
        return t.code;
    case SquareXRole:
        return t.rect.x();
    case SquareYRole:
        return t.rect.y();
    case SquareSideRole:
        return t.rect.width();
    case SkinRole:
        return t.skin;
    default:
        return {};
    }
}

QHash<int, QByteArray> PlanTargetModel::roleNames() const
{
    return {{CodeRole, "code"},
            {SquareXRole, "squareX"},
            {SquareYRole, "squareY"},
            {SquareSideRole, "squareSide"},
            {SkinRole, "skin"}};
}
