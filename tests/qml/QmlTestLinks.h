#pragma once

#include "platform/LinkOpener.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

// The links the app's link opener let through during the Qt Quick tests, recorded instead of
// being handed to the system.
class QmlTestLinks : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList opened READ opened NOTIFY openedChanged)
public:
    using QObject::QObject;

    void install()
    {
        LinkOpener::instance()->setHandler([this](const QUrl &url) {
            m_opened.append(url.toString());
            emit openedChanged();
        });
    }

    [[nodiscard]] QStringList opened() const { return m_opened; }
    Q_INVOKABLE void clear()
    {
        m_opened.clear();
        emit openedChanged();
    }

signals:
    void openedChanged();

private:
    QStringList m_opened;
};
