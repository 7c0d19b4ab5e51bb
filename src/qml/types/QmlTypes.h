#pragma once

// QML registration of the core services, kept out of the service headers so that the core builds
// and tests without Qt Quick. Each singleton's create() hands QML the one existing instance.

#include "navigation/Main.h"
#include "app/Vendolo.h"
#include "content/ContentElement.h"
#include "session/SessionManager.h"

#include <QJSEngine>
#include <QQmlEngine>

template<typename T>
T *cppOwned(T *object)
{
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

// Main's route table and back logic, seen from QML as "Router" (the drawn root is Main.qml).
struct RouterForeign
{
    Q_GADGET
    QML_FOREIGN(Main)
    QML_NAMED_ELEMENT(Router)
    QML_SINGLETON
public:
    static Main *create(QQmlEngine *, QJSEngine *) { return cppOwned(Main::instance()); }
};

struct SessionManagerForeign
{
    Q_GADGET
    QML_FOREIGN(SessionManager)
    QML_NAMED_ELEMENT(SessionManager)
    QML_SINGLETON
public:
    // The engine's translated bindings follow the session language.
    static SessionManager *create(QQmlEngine *engine, QJSEngine *)
    {
        SessionManager *session = SessionManager::instance();
        QObject::connect(session, &SessionManager::languageChanged, engine, &QQmlEngine::retranslate);
        return cppOwned(session);
    }
};

struct VendoloForeign
{
    Q_GADGET
    QML_FOREIGN(Vendolo)
    QML_NAMED_ELEMENT(Vendolo)
    QML_SINGLETON
public:
    static Vendolo *create(QQmlEngine *, QJSEngine *) { return cppOwned(Vendolo::instance()); }
};

struct ContentElementForeign
{
    Q_GADGET
    QML_FOREIGN(ContentElement)
    QML_VALUE_TYPE(contentElement)
};
