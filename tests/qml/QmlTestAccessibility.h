#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// What assistive technology gets of the Qt Quick tests' items, read through QAccessible as a
// screen reader reads it: the controls under an item with their roles and names, the items that
// take a tap but are no accessible control, and the press action.
class QmlTestAccessibility : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Turns the accessibility of the application on, as a screen reader does; before any item.
    static void activate() { QAccessible::setActive(true); }

    // The shown, enabled controls under root, in the accessibility tree's order:
    // [{role: name of the role, name, objectName}].
    Q_INVOKABLE QVariantList controls(QQuickItem *root) const
    {
        QVariantList found;
        if (root && root->window())
            collect(QAccessible::queryAccessibleInterface(root->window()), root, found);
        return found;
    }

    // The objectName (or class) and place of every shown, enabled item under root that takes a tap
    // (a TapHandler or a MouseArea) without being, or lying inside, an accessible control that has
    // a name. Items marked Accessible.ignored (layers that only stop touches) are left out.
    Q_INVOKABLE QStringList tapsWithoutControl(QQuickItem *root) const
    {
        QStringList missing;
        if (root)
            checkTaps(root, missing);
        return missing;
    }

    // Runs the press action of the item's accessible interface, as a screen reader's activation.
    Q_INVOKABLE bool press(QQuickItem *item) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
        if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            return false;
        actions->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }

    // The accessible name of an item ("" when it has no interface).
    Q_INVOKABLE QString name(QQuickItem *item) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return iface ? iface->text(QAccessible::Name) : QString();
    }

private:
    static bool interactive(QAccessibleInterface *iface)
    {
        switch (iface->role()) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::ListItem:
        case QAccessible::Link:
        case QAccessible::PageTab:
        case QAccessible::MenuItem:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
            return true;
        default:
            break;
        }
        QAccessibleActionInterface *actions = iface->actionInterface();
        return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
    }

    static bool shown(QQuickItem *item) { return item && item->isVisible() && item->isEnabled(); }

    static void collect(QAccessibleInterface *iface, QQuickItem *root, QVariantList &found)
    {
        if (!iface)
            return;
        auto *item = qobject_cast<QQuickItem *>(iface->object());
        if (item && !shown(item))
            return;
        if (item && (item == root || root->isAncestorOf(item)) && interactive(iface)) {
            const QString role = QString::fromLatin1(
                QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role()));
            found.append(QVariantMap{{QStringLiteral("role"), role},
                                     {QStringLiteral("name"), iface->text(QAccessible::Name)},
                                     {QStringLiteral("objectName"), item->objectName()}});
        }
        for (int i = 0; i < iface->childCount(); ++i)
            collect(iface->child(i), root, found);
    }

    static bool ignored(QQuickItem *item)
    {
        for (QObject *child : item->children()) {
            if (child->inherits("QQuickAccessibleAttached"))
                return child->property("ignored").toBool();
        }
        return false;
    }

    static bool takesTaps(QQuickItem *item)
    {
        if (item->inherits("QQuickMouseArea"))
            return true;
        for (QObject *child : item->children()) {
            if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
                return true;
        }
        return false;
    }

    static bool insideNamedControl(QQuickItem *item)
    {
        for (QQuickItem *at = item; at; at = at->parentItem()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(at);
            if (iface && interactive(iface))
                return !iface->text(QAccessible::Name).isEmpty();
        }
        return false;
    }

    static void checkTaps(QQuickItem *item, QStringList &missing)
    {
        if (!shown(item) || ignored(item))
            return;
        if (takesTaps(item) && !insideNamedControl(item)) {
            const QRectF place = item->mapRectToScene(item->boundingRect());
            missing.append(QStringLiteral("%1 (%2) at %3,%4 %5x%6")
                               .arg(item->objectName(), QString::fromLatin1(item->metaObject()->className()))
                               .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()));
        }
        for (QQuickItem *child : item->childItems())
            checkTaps(child, missing);
    }
};
