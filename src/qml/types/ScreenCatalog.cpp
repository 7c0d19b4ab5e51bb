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
    return QFile::exists(MODULE_DIR + file) ? QStringLiteral("qrc") + MODULE_DIR + file
                                            : QStringLiteral("qrc") + MODULE_DIR + QStringLiteral("ScaffoldScreen.qml");
}

QVariantList ScreenCatalog::screens() const
{
    QVariantList list;
    for (const ScreenRegistry::Entry &e : ScreenRegistry::screens())
        list.append(QVariantMap{{QStringLiteral("id"), e.id},
                                {QStringLiteral("type"), e.type},
                                {QStringLiteral("source"), sourceOf(e.type)}});
    return list;
}

bool ScreenCatalog::declaresOperation(QObject *screen, const QString &operation)
{
    if (!screen)
        return false;
    const QByteArray name = operation.toUtf8();
    const QMetaObject *meta = screen->metaObject();
    for (int i = QQuickItem::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if ((method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot)
            && method.name() == name)
            return true;
    }
    return false;
}
