/*
 * Resolves a screen id to its type and then to the URL of that type's QML file, and looks
 * operations up by name in a screen's meta-object.
 */
#include "ScreenCatalog.h"

#include "navigation/ScreenRegistry.h"

#include <QFile>
#include <QMetaMethod>
#include <QQuickItem>

namespace {
const QString MODULE_DIR = QStringLiteral(":/qt/qml/Vendolo/");
}

QString ScreenCatalog::sourceOf(const QString &type)
{
    const QString file = type + QStringLiteral(".qml");
    // QFile reads the ":/" form of a resource path and QML the "qrc:/" form, so "qrc" goes in
    // front of MODULE_DIR's colon only in the result.
    return QFile::exists(MODULE_DIR + file) ? QStringLiteral("qrc") + MODULE_DIR + file
                                            : QStringLiteral("qrc") + MODULE_DIR + QStringLiteral("ScaffoldScreen.qml");
}

QString ScreenCatalog::sourceFor(const QString &id)
{
    const QString type = ScreenRegistry::typeOf(id);
    return type.isEmpty() ? QString() : sourceOf(type);
}

bool ScreenCatalog::declaresOperation(QObject *screen, const QString &operation)
{
    if (!screen)
        return false;
    const QByteArray name = operation.toUtf8();
    const QMetaObject *meta = screen->metaObject();
    // Method indexes run from the base class down, so starting at QQuickItem's count skips all
    // that it and QObject declare.
    for (int i = QQuickItem::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if ((method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot)
            && method.name() == name)
            return true;
    }
    return false;
}
