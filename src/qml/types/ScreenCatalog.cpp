#include "ScreenCatalog.h"

#include "QmlTypes.h"
#include "navigation/ScreenRegistry.h"

#include <QFile>

namespace {
const QString MODULE_DIR = QStringLiteral(":/qt/qml/Vendolo/");
Main *s_main = nullptr;
}

Main *AppMain::instance()
{
    if (!s_main)
        s_main = new Main();
    return s_main;
}

void AppMain::setInstance(Main *main)
{
    s_main = main;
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
