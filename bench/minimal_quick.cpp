// The baseline of the start-up benchmark: the least a Qt Quick app draws, one window with a
// background and a line of text, to its first frame.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include "foundation/FirstFrame.h"

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 360; height: 640; visible: true;"
                    " Rectangle { anchors.fill: parent; color: 'white' }"
                    " Text { anchors.centerIn: parent; text: 'Vendolo' } }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    // Says when the first frame was swapped and leaves, without tearing down, as the app does under
    // --quit-after-first-frame.
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] { FirstFrame::sayAndLeave(); },
                     Qt::DirectConnection);
    return app.exec();
}
